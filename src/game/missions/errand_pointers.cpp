/*
 * Serves an errand's two pointers once per frame, from the state in the game manager. The arrow
 * finds its target by level, control set and progress code, and turns toward that entry of
 * `point`. The button waits for a touch to begin, casts a ray through it at its own collider and,
 * if the press counts, moves away.
 */
#include "game/missions/errand_pointers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr int kAnyCode = -1;
constexpr float kPressReach = 100;

/// A run of progress codes, which count through the targets from `target` on.
struct ArrowRow {
  int level, controlSet, firstCode, lastCode, target;
};
constexpr ArrowRow kArrowRows[] = {
    {1, 1, kAnyCode, kAnyCode, 0},
    {3, 1, kAnyCode, kAnyCode, 1},
    {4, 1, kAnyCode, kAnyCode, 2},
    {5, 1, 0, 0, 3},
    {7, 1, 0, 0, 4},
    {10, 1, 0, 0, 5},
    {11, 1, 0, 0, 1},
    {11, 1, 1, 1, 0},
    {11, 2, 2, 9, 41},
    {11, 2, 10, 10, 1},
    {12, 1, 0, 0, 1},
    {12, 1, 1, 1, 0},
    {12, 2, 2, 11, 49},
    {12, 2, 12, 12, 1},
};

}  // namespace

std::optional<int> ArrowLookAt::targetFor(int level, int controlSet, int code) {
  for (const ArrowRow& row : kArrowRows) {
    if (row.level != level || row.controlSet != controlSet) continue;
    // A row for any code has to answer before the range test, which with -1 at both ends would
    // accept code -1 alone.
    if (row.firstCode == kAnyCode) return row.target;
    // On level 11 with control set 2, code 5 falls in the row 2 to 9 and gives 41 + 5 - 2 = 44.
    if (code >= row.firstCode && code <= row.lastCode) return row.target + code - row.firstCode;
  }
  return {};
}

void ArrowLookAt::onFrame() {
  if (const auto target = targetFor(game().i_CurrentLevel, game().i, game().arrowcount)) {
    object().lookAt(point[*target]->position());
  }
}

void buttoncode::onFrame() {
  const auto touches = input().touches();
  if (!touches.empty() && touches[0].phase == TouchPhase::kBegan) pressAt(touches[0].position);
}

void buttoncode::pressAt(Vec2 pixel) {
  const Ray ray = Camera::main()->rayThrough(pixel);
  const std::string& tag = col->object().tag();
  logDebug("{}", tag);
  if (!raycast(ray, *col, kPressReach) || tag != "Ok" || !game().pointstop) return;
  logDebug("jjj");
  btnok();
  object().setPosition(ray.at(kPressReach));
}

}  // namespace wf
