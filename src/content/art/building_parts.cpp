/*
 * Adds walls, openings, roofs, awnings and wheels to a mesh that the caller is still building. The
 * functions draw in whatever frame the builder has at that moment, so a window or a door fits a
 * side wall once onEachWall has turned and moved that frame. Flat fittings stand off the wall
 * along +z by whole numbers of kLayer, which keeps their surfaces apart where they overlap.
 */
#include "content/art/building_parts.h"

namespace wf::art {
namespace {
/// How far one flat layer stands off the one behind it.
constexpr float kLayer = 0.025f;
}  // namespace

// After the quarter turns, local +z points out of the wall, so the odd sides swap the two
// measures. On a block 6 wide and 4 deep, side 0 lies 2 out and is 6 wide, while side 1 lies 3 out
// and is 4 wide. The frame is kept in a variable so that it lasts through the call to fittings.
void onEachWall(MeshBuilder& b, Vec3 size, const std::function<void(int, float)>& fittings) {
  b.around(4, [&](int side) {
    const auto wall = b.at({0, 0, (side % 2 ? size.x : size.z) / 2});
    fittings(side, side % 2 ? size.z : size.x);
  });
}

void wallPanel(MeshBuilder& b, Vec3 centre, Vec2 size, const Coat& coat) {
  b.at(centre, {90, 0, 0})->patch({}, size, coat);
}

void archedPanel(MeshBuilder& b, Vec3 foot, Vec2 size, const Coat& coat) {
  const float radius = size.x / 2;
  MeshBuilder::Points outline{{-radius, 0, 0}, {radius, 0, 0}};
  // Six points lead from the +x side over the top to the -x side. A panel 1.35 by 2.25 has a
  // radius of 0.675, so its curve begins 1.575 up.
  for (float angle = 0; angle <= 180; angle += 36) {
    const Vec3 out = headingVector(angle) * radius;
    outline.emplace_back(out.z, size.y - radius + out.x, 0);
  }
  b.at(foot)->polygon(outline, coat);
}

void addWindow(MeshBuilder& b, Vec2 centre, Color frame, const Coat& glass) {
  const auto in = b.at({centre, 0});
  wallPanel(b, {0, 0, kLayer}, {0.95f, 1.1f}, frame);
  for (float x : {-0.2f, 0.2f}) {
    for (float y : {-0.235f, 0.235f}) wallPanel(b, {x, y, 2 * kLayer}, {0.33f, 0.4f}, glass);
  }
  b.box({0, -0.58f, 0.07f}, {1.1f, 0.1f, 0.2f}, frame);
}

void addShutters(MeshBuilder& b, Vec2 centre, Color color) {
  for (float side : {-0.68f, 0.68f})
    wallPanel(b, {centre.x + side, centre.y, 2 * kLayer}, {0.38f, 1.05f}, color);
}

void addDoor(MeshBuilder& b, float x, Color color, Color frame) {
  // The door starts at the third layer, in front of those that windows and shutters use.
  archedPanel(b, {x, 0, 3 * kLayer}, {1.35f, 2.25f}, frame);
  archedPanel(b, {x, 0, 4 * kLayer}, {1.05f, 2.1f}, color);
  wallPanel(b, {x + 0.33f, 1.05f, 5 * kLayer}, {0.1f, 0.1f}, kBrass);
  b.block({x, -0.3f, 0.3f}, {1.6f, 0.44f, 0.6f}, kStone);
}

void gableRoof(MeshBuilder& b, Vec3 size, float rise, const Coat& gables, Color tiles, bool snowy) {
  constexpr int kCourses = 4;
  constexpr float kEaves = 0.45f;
  const float half = size.x / 2, length = size.z + 2 * kEaves;
  b.extrudeZ({{-half, size.y}, {0, size.y + rise}, {half, size.y}}, -size.z / 2, size.z / 2,
             gables);
  const float slope = std::hypot(half, rise) + kEaves;
  b.mirrored([&] {
    // The origin moves to the ridge and x turns to run down the slope, so the eaves lie at x =
    // slope.
    const auto pitch = b.at({0, size.y + rise, 0}, {0, 0, -glm::degrees(std::atan2(rise, half))});
    if (snowy) {
      b.box({slope / 2, 0.05f, 0}, {slope, 0.18f, length}, tiles);
      return b.block({slope / 2 - 0.14f, 0.14f, 0}, {slope + 0.2f, 0.26f, length + 0.06f}, kSnow,
                     {0.97f, 0.95f});
    }
    for (int course = 0; course < kCourses; ++course) {
      // Each course is longer than its share of the slope and tilted by 5 degrees, so its lower
      // edge laps over the next one.
      b.at({slope * (course + 0.5f) / kCourses, 0.09f, 0}, {0, 0, 5})
          ->box({}, {slope / kCourses + 0.12f, 0.15f, length - 0.02f * (course % 2)},
                shade(tiles, course % 2 ? 0.92f : 1));
    }
  });
  b.cylinder({0, size.y + rise + 0.1f, -length / 2 - 0.04f},
             {0, size.y + rise + 0.1f, length / 2 + 0.04f}, snowy ? 0.36f : 0.17f,
             snowy ? kSnow : shade(tiles, 0.8f), 5);
}

void awning(MeshBuilder& b, Vec3 top, Vec3 size, Color stripe) {
  // Setting the lowest bit makes the count odd, so both ends get the same colour, and keeps it
  // from being zero. A width of 3.5 gives 8, which becomes 9.
  const int stripes = static_cast<int>(size.x / 0.42f) | 1;
  const Vec3 across{size.x / stripes, 0, 0}, down{0, -size.y, size.z};
  for (int i = 0; i < stripes; ++i) {
    const Vec3 back = top + across * (i - stripes / 2.f), front = back + down;
    const Coat cloth = glowing(i % 2 ? kCloth : stripe, 0.2f);
    b.sheet({back, front, front + across, back + across}, cloth);
    b.sheet({front, front - kUp * 0.17f, front + across / 2.f - kUp * 0.28f,
             front + across - kUp * 0.17f, front + across},
            cloth);
  }
}

void spokedWheel(MeshBuilder& b, float radius, float thickness, int spokes, Color color) {
  // The ring's middle line is drawn in by its thickness, so the wheel's outer edge comes out at
  // radius.
  b.at({}, {90, 0, 0})->torus({}, radius - thickness, thickness, color, 10, 3);
  b.around(
      spokes, [&](int) { b.cone({}, kUp * radius, thickness, shade(color, 1.25f), 3); }, kForward);
  b.cylinder({0, 0, -1.5f * thickness}, {0, 0, 1.5f * thickness}, 1.6f * thickness, kIron, 5);
}

}  // namespace wf::art
