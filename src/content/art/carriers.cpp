/*
 * Builds a market van, a quad bike and a cart, with the fruit crates that they carry. The van and
 * the cart share one kind of bed, and crateSlot gives places measured from the middle of its
 * floor, so a crate's position is the bed's point plus its slot. The two vehicles come back as a
 * body, one wheel and separate brake lights with the measures to place them, while the cart is a
 * body alone. Symmetrical parts are drawn for +x and mirrored.
 */
#include "content/art/carriers.h"

#include "content/art/building_parts.h"

namespace wf::art {
namespace {

constexpr Color kFrame = rgb(0x33373f), kSteel = rgb(0xd9dee4), kLamp = rgb(0xfff6cf);
constexpr Color kRearLamp = rgb(0xc42a22), kBrakeLight = rgb(0xff4a3a);

MeshPtr lampPair(Vec3 at, Vec3 size, Color color) {
  MeshBuilder b;
  b.mirrored([&] { b.box(at, size, glowing(color, 0.8f)); });
  return b.build();
}

/// A floor of planks with a low rail round it.
void addCrateBed(MeshBuilder& b, Vec3 top, Color paint) {
  constexpr Vec2 kHalf{0.68f, 0.86f};
  const auto in = b.at(top);
  // The floor is 0.12 thick and centred 0.06 down, so its upper face is exactly at top and crates
  // can stand there. Two crates take 1.16 of its 1.36 width, and three take 1.56 of its 1.72
  // length.
  b.box({0, -0.06f, 0}, {2 * kHalf.x, 0.12f, 2 * kHalf.y}, topped(paint, kPaleWood));
  b.mirrored([&] { b.box({kHalf.x, 0.02f, 0}, {0.07f, 0.26f, 2 * kHalf.y + 0.07f}, paint); });
  for (const float end : {-kHalf.y, kHalf.y})
    b.box({0, 0.02f, end}, {2 * kHalf.x, 0.25f, 0.06f}, paint);
}

}  // namespace

MeshPtr fruitCrate(Color fruit) {
  // The crate is a little smaller than its slot, which leaves gaps of 0.04 between neighbours.
  const Vec3 size = kFruitCrateSize - Vec3(0.04f, 0.08f, 0.04f);
  MeshBuilder b;
  b.block({}, size, topped(kDarkWood, kGloom));
  onEachWall(b, size, [&](int, float width) {
    // The slats cover heights 0 to 0.14 and 0.2 to 0.34, so the dark box shows between them.
    for (const float y : {0.07f, 0.27f})
      wallPanel(b, {0, y, 0.012f}, {width + 0.02f, 0.14f}, kPaleWood);
  });
  // An alpha of zero ends the work here, before the jitter is set. The jitter has to come after
  // the box and slats, so that it touches the fruit alone.
  if (fruit.a == 0) return b.build();
  b.jitter = 0.08f;
  b.around(4, [&](int) { b.ball({0.125f, size.y + 0.03f, 0.115f}, 0.14f, fruit); });
  return b.build();
}

Vec3 crateSlot(int number) {
  // The divisions are whole-number ones: x changes with every crate, z with every pair, and the
  // layer with every six. Number 7 is in the second layer at the front, at (0.29, 0.42, 0.52).
  // Numbers start at 0 and must not be negative.
  return kFruitCrateSize * Vec3(number % 2 - 0.5f, number / 6, 1 - number / 2 % 3);
}

VehicleModel marketVan(Color paint) {
  constexpr Vec3 kTailLamp{0.52f, 0.54f, -1.68f};
  constexpr float kRoof = 2.02f;
  MeshBuilder b;
  b.block({0, 0.28f, -0.05f}, {1.0f, 0.33f, 3.2f}, kFrame);
  addCrateBed(b, kVanBed, paint);
  b.extrudeX({{0.85f, 0.34f}, {0.85f, 1.15f}, {1.3f, 1.18f}, {1.6f, 0.9f}, {1.62f, 0.34f}}, -0.56f,
             0.56f, paint);
  b.block({0, 0.34f, 0.5f}, {1.36f, 0.12f, 0.8f}, shade(paint, 0.7f));
  b.bevelledBox({0, 0.68f, 0.4f}, {1.1f, 0.2f, 0.5f}, 0.05f, kDarkWood);
  b.block({0, 0.46f, 0.14f}, {1.36f, 0.85f, 0.1f}, paint);
  b.box({0, 0.42f, 1.64f}, {1.3f, 0.14f, 0.12f}, kSteel);
  b.at({0, 1.25f, 0.88f}, {-55, 0, 0})->torus({}, 0.17f, 0.025f, kFrame, 8, 3);
  b.mirrored([&] {
    // The mudguard is centred over the front axle, at half the wheelbase of 2.1, and clears the
    // top of the wheel by 0.02. Move it along with the wheelbase or the wheel radius.
    b.bevelledBox({0.66f, 0.66f, 1.05f}, {0.3f, 0.12f, 0.8f}, 0.05f, kCloth);
    b.cylinder({0.34f, 0.78f, 1.55f}, {0.34f, 0.78f, 1.66f}, 0.12f, glowing(kLamp));
    b.beam({0.53f, 1.15f, 1.28f}, {0.6f, kRoof, 1.15f}, Vec2(0.05f), kSteel);
    b.beam({0.63f, 1.3f, 0.14f}, {0.6f, kRoof, 0.14f}, Vec2(0.05f), kSteel);
    // Half of the windscreen, from the middle outward; its mirror image completes it.
    b.quad({0, 1.18f, 1.28f}, {0.53f, 1.18f, 1.28f}, {0.55f, 1.5f, 1.23f}, {0, 1.5f, 1.23f}, kPane);
  });
  for (int stripe = -2; stripe <= 2; ++stripe) {
    // The drop grows with the square of the distance from the middle, which arches the canopy: the
    // strips are centred at 2.08, 2.055 and 1.98. A negative odd stripe leaves -1, which still
    // counts as true, so both sides match.
    b.box({stripe * 0.28f, kRoof + 0.06f - 0.025f * stripe * stripe, 0.68f}, {0.28f, 0.12f, 1.3f},
          stripe % 2 ? kCloth : kScarlet);
  }
  // The brake lights use the same point and are larger on every axis, so they cover these lamps
  // when shown.
  b.append(lampPair(kTailLamp, {0.2f, 0.1f, 0.05f}, kRearLamp));
  return {.body = b.build(),
          .wheel = roadWheel(0.29f, 0.22f, kCloth),
          .brakeLights = lampPair(kTailLamp, {0.24f, 0.14f, 0.08f}, kBrakeLight),
          .size = {1.5f, kRoof, 3.3f},
          .wheelbase = 2.1f,
          .track = 1.34f,
          .wheelRadius = 0.29f};
}

VehicleModel quadBike(Color paint) {
  constexpr Vec3 kTailLamp{0.2f, 0.76f, -1.02f};
  MeshBuilder b;
  b.bevelledBox({0, 0.5f, 0}, {0.55f, 0.42f, 1.7f}, 0.08f, kFrame);
  b.bevelledBox({0, 0.9f, 0.3f}, {0.44f, 0.34f, 0.62f}, 0.12f, paint);
  b.bevelledBox({0, 0.87f, -0.35f}, {0.42f, 0.22f, 0.8f}, 0.08f, kGloom);
  b.extrudeX({{0.4f, 0.65f}, {0.5f, 0.95f}, {0.9f, 0.86f}, {1.08f, 0.68f}, {1.02f, 0.55f}}, -0.36f,
             0.36f, paint);
  b.bevelledBox({0, 0.76f, -0.72f}, {0.76f, 0.2f, 0.6f}, 0.06f, paint);
  b.box({0, 0.36f, 0}, {1.15f, 0.05f, 0.45f}, kFrame);
  b.cylinder({0, 0.9f, 0.55f}, {0, 1.28f, 0.4f}, 0.04f, kSteel, 5);
  // The hook is as high as kCartEye, so a hitched cart rides level.
  b.beam({0, kQuadHook.y, -0.8f}, kQuadHook, Vec2(0.07f), kSteel);
  b.cylinder({0.3f, 0.56f, -0.5f}, {0.3f, 0.6f, -1.08f}, 0.06f, kSteel, 6);
  b.mirrored([&] {
    // Two axles, mirrored, make four mudguards. The outline runs over the top and back underneath,
    // which leaves a thin shell 0.09 above the wheel.
    for (const float axle : {0.68f, -0.68f}) {
      b.at({0, 0, axle})
          ->extrudeX({{-0.48f, 0.55f},
                      {-0.3f, 0.88f},
                      {0.3f, 0.88f},
                      {0.46f, 0.7f},
                      {0.28f, 0.81f},
                      {-0.26f, 0.81f}},
                     0.3f, 0.7f, paint);
    }
    // This tube and the next two start at x = 0, so that they join their mirror images without a
    // gap.
    b.tube({{0, 1.28f, 0.4f}, {0.2f, 1.33f, 0.36f}, {0.42f, 1.33f, 0.26f}}, {0.03f}, kFrame, 4);
    b.tube({{0, 0.95f, -1.02f}, {0.4f, 0.95f, -1.02f}, {0.4f, 0.95f, -0.65f}}, {0.025f}, kSteel, 4);
    b.tube({{0, 0.7f, 1.14f}, {0.25f, 0.68f, 1.14f}, {0.2f, 0.38f, 1.02f}}, {0.03f}, kSteel, 4);
    b.box({0.22f, 0.78f, 0.98f}, {0.18f, 0.09f, 0.08f}, glowing(kLamp));
  });
  b.append(lampPair(kTailLamp, {0.16f, 0.08f, 0.05f}, kRearLamp));
  return {.body = b.build(),
          .wheel = roadWheel(0.36f, 0.34f, kSaffron),
          .brakeLights = lampPair(kTailLamp, {0.2f, 0.12f, 0.08f}, kBrakeLight),
          .size = {1.4f, 1.7f, 2.2f},
          .wheelbase = 1.4f,
          .track = 1.12f,
          .wheelRadius = 0.36f};
}

MeshPtr fruitCart(Color paint) {
  MeshBuilder b;
  addCrateBed(b, kCartBed, paint);
  b.mirrored([&] {
    // The two bars start under the bed's front corners and meet at the eye.
    b.beam({0.45f, 0.5f, 0.8f}, kCartEye, Vec2(0.07f), kFrame);
    // The axle ends at kCartHub, where a wheel belongs; the wheels are not part of this mesh.
    b.cylinder({0, kCartHub.y, kCartHub.z}, kCartHub, 0.05f, kFrame, 5);
    b.block({0.5f, kCartHub.y, kCartHub.z}, {0.08f, 0.2f, 0.6f}, kFrame);
    b.bevelledBox(kCartHub + kUp * 0.44f, {0.3f, 0.07f, 0.7f}, 0.03f, kCloth);
  });
  b.append(lampPair({0.5f, 0.6f, -0.9f}, {0.18f, 0.1f, 0.04f}, kRearLamp));
  return b.build();
}

}  // namespace wf::art
