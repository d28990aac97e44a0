/*
 * Builds the farm and village buildings. Still buildings are returned as one mesh, usually walls
 * first, then a roof, then details placed by onEachWall, which calls back with a side number and
 * that wall's width. Side 0 is the front, and odd sides are those at right angles to it. The two
 * mills are objects instead: addMill pairs a fixed house with a separate rotor mesh so that the
 * rotor can spin by itself.
 */
#include "content/art/building_parts.h"
#include "content/art/buildings.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh_renderer.h"

namespace wf::art {
namespace {

// The silo, the well and the windmill take entry 0 directly, so a change there recolours them as
// well as the houses.
constexpr std::array kRoofs{rgb(0xd1583c), rgb(0x55759e), rgb(0xdba647), rgb(0x9c4a3c)};
constexpr std::array kWashes{kPlaster, rgb(0xf6cf7d), rgb(0xf0ab98), rgb(0xb5d6df), rgb(0xc6dca4)};

/// Walls on a footing that goes deep enough for a slope.
void walls(MeshBuilder& b, Vec3 size, Color color) {
  b.block({}, size, color);
  // Reaches from 1 below the ground to 0.5 above it and stands 0.05 proud of the walls, which
  // keeps the two surfaces apart.
  b.block({0, -1, 0}, {size.x + 0.1f, 1.5f, size.z + 0.1f}, kStone);
}

/// A building that stays put, with one part that turns about its own z axis.
Object& addMill(Object& parent, std::string_view name, MeshPtr house, MeshPtr rotor, Vec3 hub,
                float hubHeading) {
  // House and rotor are separate models because one mesh could not turn in part. The hub and its
  // heading are in the house's frame, so callers may place the returned mill afterwards and the
  // rotor follows.
  Object& mill = addModel(parent, name, std::move(house));
  mill.get<MeshRenderer>().casting = Casting::kStatic;
  addModel(mill, "Rotor", std::move(rotor), hub, {0, hubHeading, 0})
      .add<Animation>()
      .add(spinClip({0, 0, 22}));
  return mill;
}

}  // namespace

MeshPtr cottage(int variant) {
  MeshBuilder b;
  constexpr Vec3 kSize{6.5f, 3, 5};
  walls(b, kSize, kPlaster);
  onEachWall(b, kSize, [&](int side, float width) {
    b.block({width / 2 - 0.08f, 0.5f, -0.08f}, {0.24f, 2.5f, 0.24f}, kDarkWood);
    wallPanel(b, {0, 2.85f, 0.03f}, {width, 0.22f}, kDarkWood);
    if (side == 0) addDoor(b, 0, cycled(kDyes, variant + 1), kDarkWood);
    // The long walls have two windows, which on the front leaves the middle free for the door; the
    // short ones have one. Both branches are vectors because a conditional needs one type for
    // lists of different length.
    for (float x : side % 2 ? std::vector{0.f} : std::vector{-1.9f, 1.9f}) {
      addWindow(b, {x, 1.65f}, kCloth);
      addShutters(b, {x, 1.65f}, cycled(kDyes, variant + 1));
      if (side == 0) b.box({x, 1.16f, 0.14f}, {0.9f, 0.14f, 0.14f}, rgb(0xf0688a));
    }
  });
  // kCottageChimney is the top of the chimney: the shaft ends 0.2 below it and the cap fills the
  // rest. Moving the constant moves both.
  b.block(kCottageChimney - kUp * 2.2f, {0.7f, 2, 0.7f}, kStone);
  b.block(kCottageChimney - kUp * 0.2f, {0.9f, 0.2f, 0.9f}, kDarkStone);
  // The roof is built in a turned frame to bring its ridge along the longer x side, so width and
  // depth are swapped in the size passed on.
  const auto ridgeAlongX = b.at({}, {0, 90, 0});
  gableRoof(b, {kSize.z, kSize.y, kSize.x}, 2.1f, kPlaster, cycled(kRoofs, variant));
  return b.build();
}

// Each storey is 3 high, so roof, gable windows and chimney all follow from size.y. The variant
// picks wash, dye and roof from lists of different lengths, which keeps repeats rare.
MeshPtr townHouse(int variant, int storeys) {
  MeshBuilder b;
  const Vec3 size{6, 3.f * storeys, 7};
  const Color wash = cycled(kWashes, variant), dye = cycled(kDyes, variant);
  walls(b, size, wash);
  gableRoof(b, size, 2.5f, wash, cycled(kRoofs, variant));
  b.block({-1.6f, size.y + 0.8f, -1.5f}, {0.7f, 1.9f, 0.7f}, kClay);
  onEachWall(b, size, [&](int side, float width) {
    for (int storey = 0; storey < storeys; ++storey) {
      wallPanel(b, {0, 3.f * storey + 2.95f, 0.03f}, {width, 0.2f}, kDarkWood);
      for (float x : {-1.45f, 1.45f}) {
        // Leaves out the left window on the ground floor of the front, where the door goes.
        if (side == 0 && storey == 0 && x < 0) continue;
        addWindow(b, {x, 3.f * storey + 1.6f}, kCloth);
        if (side == 0 && storey > 0) addShutters(b, {x, 3.f * storey + 1.6f}, dye);
      }
    }
    if (side % 2 == 0) archedPanel(b, {0, size.y + 0.5f, 0.03f}, {0.7f, 1}, kPane);
    if (side == 0) addDoor(b, -1.45f, kDarkWood, kStone);
    if (side == 0 && variant % 2 == 0) awning(b, {1.3f, 2.85f, 0}, {2.8f, 0.5f, 1.1f}, dye);
  });
  return b.build();
}

MeshPtr barn() {
  MeshBuilder b;
  constexpr Vec3 kSize{9, 4.2f, 12};
  constexpr Color kBoards = rgb(0xc2402f);
  walls(b, kSize, kBoards);
  b.extrudeZ({{-4.5f, 4.2f}, {-3, 6.8f}, {0, 8.1f}, {3, 6.8f}, {4.5f, 4.2f}}, -6, 6, kBoards);
  b.mirrored([&] {
    // Half of the bent roof as a closed outline, with its upper edge 0.3 above the lower one at
    // the ridge. It starts at x = 0 so that the mirrored half joins it without a gap.
    b.extrudeZ({{0, 8.05f}, {0, 8.35f}, {3.15f, 7}, {5.05f, 3.8f}, {4.8f, 3.7f}, {2.95f, 6.78f}},
               -6.45f, 6.45f, [](Vec3, Vec3 normal) {
                 // Faces that look along z are the cut ends of the roof and get the pale trim; the
                 // rest get the roof colour.
                 return std::abs(normal.z) > 0.9f ? kCloth : rgb(0x626b7c);
               });
  });
  onEachWall(b, kSize, [&](int side, float width) {
    b.block({width / 2 - 0.1f, 0.5f, -0.1f}, {0.3f, 3.7f, 0.3f}, kCloth);
    // Draws the gaps between boards. A wall 9 wide gets eleven, from -3.75 to 3.75. At 0.012 they
    // lie behind all the other panels, so doors and windows cover them.
    for (float x = 0.75f - width / 2; x < width / 2; x += 0.75f)
      wallPanel(b, {x, 2.35f, 0.012f}, {0.05f, 3.7f}, shade(kBoards, 0.8f));
    // The long sides are done after their windows. What follows is for both gable ends, which have
    // the same doors and hay loft.
    if (side % 2) {
      for (float x : {-3.6f, 0.f, 3.6f}) addWindow(b, {x, 2.3f}, kCloth);
      return;
    }
    wallPanel(b, {0, 1.85f, 0.07f}, {4.5f, 3.7f}, kCloth);
    b.mirrored([&] {
      wallPanel(b, {1.07f, 1.8f, 0.1f}, {1.9f, 3.3f}, shade(kBoards, 0.82f));
      b.beam({0.15f, 0.2f, 0.1f}, {2, 3.4f, 0.1f}, {0.06f, 0.2f}, kCloth);
      // The crossing planks differ in their first dimension, 0.06 and 0.08, so that their faces
      // don't coincide where they meet.
      b.beam({2, 0.2f, 0.1f}, {0.15f, 3.4f, 0.1f}, {0.08f, 0.2f}, kCloth);
    });
    wallPanel(b, {0, 5.7f, 0.03f}, {1.9f, 1.9f}, kCloth);
    wallPanel(b, {0, 5.7f, 0.06f}, {1.55f, 1.55f}, kGloom);
    b.block({0, 4.9f, 0.1f}, {1.5f, 0.55f, 0.3f}, kStraw, {0.6f, 0.6f});
  });
  return b.build();
}

MeshPtr silo() {
  MeshBuilder b;
  b.cylinder({0, -1, 0}, {0, 9, 0}, 2, striped(rgb(0xcfd5da), rgb(0xbfc7cf)), 12);
  for (float y : {2.2f, 4.6f, 7.f}) b.cylinder({0, y, 0}, {0, y + 0.16f, 0}, 2.05f, kDarkStone, 12);
  b.lathe({0, 9, 0}, {{2.2f, 0}, {1.8f, 1}, {1, 1.7f}, {0, 2}}, kRoofs[0], 12);
  return b.build();
}

MeshPtr well() {
  MeshBuilder b;
  b.jitter = 0.1f;
  b.lathe({}, {{1, -0.2f}, {1, 0.42f}, {1.03f, 0.85f}, {0.72f, 0.85f}, {0.72f, 0.5f}}, kStone, 10);
  // The roughness applies to parts added after it is set, so it is cleared here to keep the water
  // and the woodwork straight.
  b.jitter = 0;
  // Slightly wider than the inner wall's 0.72, so no gap shows round the water. It lies above 0.5,
  // where the inner wall ends, and so hides that edge.
  b.disc({0, 0.55f, 0}, 0.74f, kAzure, 10);
  b.mirrored([&] { b.block({0.87f, 0.85f, 0}, {0.14f, 1.5f, 0.14f}, kDarkWood); });
  b.cylinder({-1.1f, 1.8f, 0}, {1.1f, 1.8f, 0}, 0.07f, kWood, 5);
  b.cylinder({0, 1.3f, 0}, {0, 1.8f, 0}, 0.02f, kStraw, 3);
  b.frustum({0, 1.05f, 0}, {0, 1.32f, 0}, 0.13f, 0.18f, kWood, 6);
  // The roof is designed larger and shrunk to 0.55, which makes it about 1.3 by 1.9. Its height is
  // 0 in the size below because this frame already lifts it.
  const auto roof = b.at({0, 2.3f, 0}, {0, 90, 0}, 0.55f);
  gableRoof(b, {2.4f, 0, 3.4f}, 1, kWood, kRoofs[0]);
  return b.build();
}

Object& addWindmill(Object& parent, Vec3 position, float heading) {
  MeshBuilder tower, sails;
  tower.lathe({}, {{2.85f, -1}, {2.75f, 1}}, kStone);
  tower.lathe({}, {{2.65f, 1}, {1.8f, 8.2f}}, kPlaster);
  tower.lathe({}, {{2.2f, 8.1f}, {2.05f, 9.4f}, {1.2f, 10.7f}, {0, 11.5f}}, kRoofs[0]);
  tower.lathe({}, {{2.4f, 3.1f}, {3, 3.5f}, {3, 3.65f}}, kDarkWood);
  tower.cylinder({0, 9, 1}, {0, 9, 2.9f}, 0.25f, kDarkWood, 6);
  tower.around(4, [&](int side) {
    const auto wall = tower.at({0, 0, side == 0 ? 2.55f : 2.42f});
    if (side == 0) addDoor(tower, 0, kAzure, kDarkWood);
    // This frame is nested in the one for the wall, so the depths add up: 2.55 - 0.59 and 2.42 -
    // 0.46 both give 1.96. The tilt follows the tower's taper.
    const auto leaning = tower.at({0, 5.6f, side == 0 ? -0.59f : -0.46f}, {-6, 0, 0});
    addWindow(tower, {}, kDarkWood);
  });
  sails.around(
      4,
      [&](int) {
        sails.block({}, {0.2f, 6, 0.16f}, kDarkWood);
        sails.block({0.75f, 1.3f, -0.04f}, {1.35f, 4.6f, 0.04f}, glowing(kCloth, 0.3f));
        // Five slats, from 1.3 to 5.86, which cover the height of the cloth.
        for (float y = 1.3f; y < 6; y += 1.14f) sails.box({0.7f, y, 0}, {1.5f, 0.08f, 0.1f}, kWood);
      },
      kForward);
  sails.ball({}, 0.42f, kRoofs[0]);
  // The hub must match the axle above, which runs at height 9 and ends at 2.9, so that the sails
  // turn just in front of it.
  return addMill(parent, "Windmill", tower.build(), sails.build(), {0, 9, 2.95f}, 0)
      .setLocalPosition(position)
      .setLocalEuler({0, heading, 0});
}

Object& addWatermill(Object& parent, Vec3 position, float heading) {
  MeshBuilder wheel;
  for (float z : {-0.4f, 0.4f}) {
    const auto side = wheel.at({0, 0, z});
    spokedWheel(wheel, 1.9f, 0.12f, 6, kDarkWood);
  }
  wheel.around(
      10,
      [&](int) {
        wheel.box({0, 1.8f, 0}, {0.08f, 0.6f, 0.9f}, kWood);
      },
      kForward);
  wheel.cylinder({0, 0, -1}, {0, 0, 0.5f}, 0.14f, kDarkWood, 5);
  // The heading of 90 turns the wheel's axis toward x. At 4 its paddles, 0.9 wide, start at 3.55
  // and clear the cottage wall at 3.25, while the longer end of the axle reaches into it. A change
  // to the cottage's width needs a new hub.
  return addMill(parent, "Watermill", cottage(1), wheel.build(), {4, 1.3f, 0}, 90)
      .setLocalPosition(position)
      .setLocalEuler({0, heading, 0});
}

}  // namespace wf::art
