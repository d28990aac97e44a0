/*
 * Sends objects on a single move or turn as they start, in some cases only on certain levels. The
 * level and the phase are read once, in onStart(), so a later change does not affect a move
 * already requested. The two lids form a chain, in which the end of the first turn starts the
 * second through a handler name.
 */
#include "game/scenery/one_shot_movers.h"

#include "engine/scene/world.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr std::string_view kFirstLid = "dhakan1", kSecondLid = "dhakan2";

bool levelIsOneOf(std::initializer_list<int> levels) {
  return std::ranges::count(levels, game().i_CurrentLevel) > 0;
}

// Lowers only the first argument, so the second must be in lower case already: "X" matches "x",
// but "x" would not match "X".
bool isWord(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
}

void turnLid(std::string_view name, float angle, float seconds, Completion next) {
  if (const Ref<Object> lid = findObject(name)) {
    rotateTo(*lid, {.x = angle, .time = seconds, .delay = 0.1f, .onComplete = std::move(next)});
  }
}

}  // namespace

void walk::onStart() {
  if (!levelIsOneOf({1, 6, 10})) return;
  if (levelIsOneOf({10})) lady->setActive(true);
  moveTo(object(), {.z = 610, .speed = 1});
}

void dogdown::onStart() {
  if (game().count == 2) {
    constexpr Vec3 kFacingDownhill{-1.5f, 180, 0};
    dog->setLocalPosition({2.63f, 2, -10}).setLocalEuler(kFacingDownhill);
    dog1->setLocalPosition({2.63f, 1.62f, -3.67f}).setLocalEuler(kFacingDownhill);
  }
  moveTo(object(), {.y = 0.07f, .z = -23, .speed = 1.5f});
}

void updown::onStart() {
  if (levelIsOneOf({2, 11})) moveTo(object(), {.y = 0.00034f, .speed = 0.003f});
}

void moveTOO::onStart() {
  Tween tween{.delay = delay};
  if (isWord(axis, "x")) tween.x = value;
  if (isWord(axis, "y")) tween.y = value;
  // A word other than the three axes sets no angle at all, whereas below any word but "speed"
  // counts as a time.
  if (isWord(axis, "z")) tween.z = value;
  (isWord(timeOrSpeed, "speed") ? tween.speed : tween.time) = ThatValueTime;
  rotateTo(object(), tween);
}

Handlers animation_drop_garbage::handlers() const {
  static const Handler kHandlers[] = {
      {"init_drop", &animation_drop_garbage::init_drop},
      {"drop2", &animation_drop_garbage::drop2},
  };
  return kHandlers;
}

void animation_drop_garbage::onStart() {
  if (const Ref<Object> lid = findObject(kFirstLid)) lid->setLocalEuler({-90, 0, 0});
  if (const Ref<Object> lid = findObject(kSecondLid)) lid->setLocalEuler({90, 0, 0});
  init_drop();
}

// The name "drop2" is resolved through handlers(), so the two must agree. Without a first lid no
// tween starts, and the second lid is not turned either.
void animation_drop_garbage::init_drop() { turnLid(kFirstLid, -103, 5, {object(), "drop2"}); }
void animation_drop_garbage::drop2() { turnLid(kSecondLid, -161, 6, {object(), "drop3"}); }

}  // namespace wf
