/*
 * Builds the props of a fairground. The still ones are returned as plain meshes for the caller to
 * place. The Ferris wheel and the balloon move, so they are added to a parent as objects with
 * looping animations, and their models cast no shadows. Lit colours come from glowing.
 */
#include "content/art/fairground.h"

#include "engine/motion/animation.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace wf::art {
namespace {

constexpr Color kRubber = rgb(0x33353c);

Object& addShadowless(Object& parent, std::string_view name, MeshPtr mesh, Vec3 position) {
  Object& model = addModel(parent, name, std::move(mesh), position);
  model.get<MeshRenderer>().casting = Casting::kNone;
  return model;
}

}  // namespace

MeshPtr tyreStack(Color top) {
  MeshBuilder b;
  // Each tyre is 0.4 high and sits on the one below. Only the last takes the caller's colour.
  for (int tyre = 0; tyre < 3; ++tyre) {
    b.lathe(kUp * (0.4f * tyre), {{0.55f, 0}, {0.72f, 0.2f}, {0.55f, 0.4f}, {0.3f, 0.3f}},
            tyre == 2 ? top : kRubber, 7);
  }
  return b.build();
}

MeshPtr floodlight() {
  MeshBuilder b;
  b.frustum({}, kUp * 15.f, 0.45f, 0.22f, kStone, 6);
  const auto head = b.at(kUp * 15.5f, {20, 0, 0});
  b.box({}, {4.6f, 3, 0.5f}, kIron);
  for (int lamp = 0; lamp < 6; ++lamp) {
    // The remainder gives the columns -1, 0 and 1, and the first three lamps form the upper row.
    b.box({(lamp % 3 - 1) * 1.45f, lamp < 3 ? 0.7f : -0.7f, 0.25f}, {1.15f, 1.1f, 0.2f},
          glowing(rgb(0xfff6cf)));
  }
  return b.build();
}

MeshPtr chequers(Vec2 size, float square) {
  // Rounds to whole squares, so they stretch a little to fill the size: 1 wide with squares of 0.3
  // gives 3 cells of 0.333. The minimum of 1 keeps the division below from dividing by zero.
  const glm::ivec2 count = glm::max(glm::round(size / square), 1.f);
  const Vec2 cell = size / Vec2(count);
  MeshBuilder b;
  for (int i = 0; i < count.x * count.y; ++i) {
    const glm::ivec2 at(i % count.x, i / count.x);
    const Vec2 low = Vec2(at) * cell - size / 2.f, high = low + cell;
    b.sheet({{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}},
            glowing((at.x + at.y) % 2 ? kRubber : kWhite, 0.4f));
  }
  return b.build();
}

// Three levels turn together: the frame stands still, the wheel turns on it, and the cabins hang
// on the wheel. Moving the returned frame moves them all.
Object& addFerrisWheel(Object& parent, Vec3 position, float heading) {
  constexpr int kCabins = 12;
  constexpr float kHub = 20, kRadius = 16, kTurn = 6;
  MeshBuilder legs, rim;
  for (const float z : {-2.f, 2.f}) {
    legs.mirrored([&] { legs.beam({9, 0, 2 * z}, {0, kHub, z}, Vec2(0.8f), kCloth); });
  }
  Object& frame = addShadowless(parent, "FerrisWheel", legs.build(), position);
  frame.setLocalEuler({0, heading, 0});
  rim.cylinder({0, 0, -2.2f}, {0, 0, 2.2f}, 1.6f, glowing(kSaffron, 0.6f), 10);
  for (const float radius : {kRadius, kRadius * 0.6f}) {
    rim.at({}, {90, 0, 0})->torus({}, radius, 0.3f, glowing(kScarlet, 0.5f), 2 * kCabins, 4);
  }
  // Uses the same kCabins as the loop below, so a spoke leads to each cabin.
  rim.around(
      kCabins, [&](int) { rim.beam({}, kUp * kRadius, Vec2(0.3f), glowing(kCloth, 0.5f)); },
      kForward);
  Object& wheel = addShadowless(frame, "Wheel", rim.build(), kUp * kHub);
  wheel.add<Animation>().add(spinClip({0, 0, kTurn}));

  for (int i = 0; i < kCabins; ++i) {
    MeshBuilder b;
    const Coat paint = glowing(cycled(kDyes, i), 0.4f);
    b.lathe({}, {{0.9f, -3}, {1.4f, -1.9f}, {0.1f, -1.9f}, {0.1f, -0.9f}, {1.6f, -0.9f}, {0, 0}},
            paint, 6);
    // The rotation is applied to the position only, so a cabin starts upright wherever it hangs.
    // Its own spin then cancels the wheel's turn; the two speeds must stay opposite and equal or
    // the cabins tip over.
    addShadowless(wheel, "Cabin", b.build(), fromEuler({0, 0, 360.f * i / kCabins}) * kUp * kRadius)
        .add<Animation>()
        .add(spinClip({0, 0, -kTurn}));
  }
  return frame;
}

Object& addHotAirBalloon(Object& parent, Vec3 position, int variant) {
  MeshBuilder b;
  b.lathe({}, {{1, 3}, {4.4f, 7.5f}, {5.6f, 10.5f}, {5, 13.5f}, {2.8f, 15.5f}, {0, 16}},
          striped(cycled(kDyes, variant), kCloth), 12);
  b.block({}, {1.6f, 1.2f, 1.6f}, kWood);
  b.around(4, [&](int) { b.beam({0.7f, 1.2f, 0.7f}, {0.7f, 3.1f, 0.7f}, Vec2(0.08f), kIron); });
  Object& balloon = addShadowless(parent, "HotAirBalloon", b.build(), position);
  // The period grows with variant, from 13 seconds at 0 to 15 at 2, so different balloons don't
  // rise in step.
  balloon.add<Animation>().add(
      {.name = "drift", .tracks = {swingTrack("", Channel::kMove, {}, {2, 4, 0}, 13.f + variant)}});
  return balloon;
}

}  // namespace wf::art
