/*
 * Builds a bicycle's body and wheel meshes, and seats a jointed rider whose legs are worked out
 * from the crank. The measures at the top are shared by the frame, the crank and the rider, so
 * moving the crank or the hips moves the pipes and the feet together. The crank is an object of
 * its own, and its rotation alone drives the legs.
 */
#include "content/art/bicycle.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/bicycle_pedals.h"

namespace wf::art {
namespace {

constexpr float kWheelRadius = 0.36f, kWheelbase = 1.24f;
constexpr Vec3 kCrank{0, 0.32f, -0.1f}, kHips{0, 0.97f, -0.28f};
constexpr float kCrankLength = 0.13f;
constexpr float kLegBone = 0.385f;  ///< Both the thigh and the shin.
constexpr Color kRubber = rgb(0x25262b), kChrome = rgb(0xd9dee4);

MeshPtr wheel() {
  MeshBuilder b;
  const auto upright = b.at({}, {0, 0, 90});
  // The tube's radius is taken off the ring's, so the tyre's outer edge is at kWheelRadius
  // exactly.
  b.torus({}, kWheelRadius - 0.045f, 0.045f, kRubber, 14, 4);
  b.torus({}, kWheelRadius - 0.1f, 0.025f, kChrome, 14, 3);
  b.around(5, [&](int) { b.cone({}, kForward * (kWheelRadius - 0.06f), 0.025f, kChrome, 3); });
  return b.build();
}

MeshPtr crank() {
  MeshBuilder b;
  b.cylinder({0.05f, 0, 0}, {0.07f, 0, 0}, 0.11f, kChrome);
  for (const float side : {-1.f, 1.f}) {
    // `side` sets both the side and the height, which puts the pedals half a turn apart: the right
    // one starts at the top. Pedalling relies on this when it adds the arm for the right foot and
    // subtracts it for the left.
    const Vec3 pedal{side * 0.09f, side * kCrankLength, 0};
    b.cylinder(flat(pedal), pedal, 0.02f, kIron, 4);
    b.cylinder(pedal, pedal + kRight * (side * 0.12f), 0.03f, kSaffron, 4);
  }
  return b.build();
}

/// Bends a figure's knees so that its feet stay on the pedals.
class Pedalling : public Component {
 public:
  explicit Pedalling(Object& crank) : crank_(crank) {}

  void onLateFrame() override {
    const Vec3 arm = crank_->localRotation() * kUp * kCrankLength;
    reach("thighR", "shinR", kCrank + arm);
    reach("thighL", "shinL", kCrank - arm);
  }

 private:
  // Thigh and shin are equally long, so hip, knee and pedal make an isosceles triangle: the thigh
  // leads the line to the pedal by `bend`, and the knee folds back by twice that. With the right
  // pedal at the top, the gap is (0, -0.47, 0.18), 0.503 long; swing is 21 degrees and bend 49, so
  // the thigh turns by -70 and the shin by 98.
  void reach(std::string_view thigh, std::string_view shin, Vec3 pedal) {
    const Vec3 gap = pedal - (kHips - kUp * 0.05f);
    const float swing = glm::degrees(std::atan2(gap.z, -gap.y));
    // Past the leg's full 0.77 the ratio would exceed 1 and acos give NaN; clamped, the leg just
    // stays straight.
    const float bend = glm::degrees(std::acos(clamp01(glm::length(gap) / (2 * kLegBone))));
    object().findChild(thigh)->setLocalEuler({-swing - bend, 0, 0});
    object().findChild(shin)->setLocalEuler({2 * bend, 0, 0});
  }

  Ref<Object> crank_;
};

}  // namespace

VehicleModel bicycle(Color paint) {
  constexpr Vec3 kSeat{0, 0.8f, -0.28f}, kHead{0, 0.88f, 0.42f}, kStem{0, 1.05f, 0.36f};
  constexpr Vec3 kRearHub{0.06f, kWheelRadius, -kWheelbase / 2};
  constexpr Vec3 kFrontHub{0.06f, kWheelRadius, kWheelbase / 2};
  MeshBuilder b;
  const auto pipe = [&](Vec3 from, Vec3 to, float radius, Color color) {
    b.cylinder(from, to, radius, color, 5);
  };
  pipe(kCrank, kSeat, 0.035f, paint);
  pipe(kCrank, kHead, 0.045f, paint);
  pipe(kSeat - kUp * 0.06f, kHead, 0.035f, paint);
  pipe(kHead, kStem, 0.03f, kChrome);
  b.mirrored([&] {
    pipe(kRearHub, kSeat, 0.022f, paint);
    pipe(kRearHub, kCrank, 0.022f, paint);
    pipe(kFrontHub, kHead, 0.026f, paint);
    pipe(kStem, kStem + kRight * 0.2f, 0.022f, kChrome);
    pipe(kStem + kRight * 0.2f, kStem + kRight * 0.34f, 0.032f, kRubber);
  });
  b.ellipsoid(kSeat + kUp * 0.04f, {0.11f, 0.045f, 0.17f}, kRubber, 6);
  b.box(kSeat - Vec3(0, 0.04f, 0.16f), {0.08f, 0.06f, 0.03f}, glowing(kScarlet));
  // Built at the first call and shared by every bicycle, as it has no paint on it; the body is
  // built afresh for each.
  static const MeshPtr kWheel = wheel();
  return {.body = b.build(),
          .wheel = kWheel,
          .size = {0.7f, 1.7f, 1.95f},
          .wheelbase = kWheelbase,
          .track = 0,
          .wheelRadius = kWheelRadius};
}

Object& addCyclist(Object& body, const Outfit& outfit) {
  Object& pedal = addModel(body, "Crank", crank(), kCrank);
  body.add<bicycle_p_control>().pedal = pedal;
  body.add<pedal_straight>();

  // Lowered by the height of a figure's hips, so that they land on kHips. The pose below leaves
  // out the legs, which Pedalling sets.
  Object& cyclist = body.addChild("Cyclist", kHips - kUp * kHipHeight);
  addFigure(cyclist, outfit,
            {{"chest", {36, 0, 0}},
             {"head", {-26, 0, 0}},
             {"armL", {-68, 0, 0}},
             {"forearmL", {-40, 0, 0}},
             {"armR", {-68, 0, 0}},
             {"forearmR", {-40, 0, 0}}})
      .setEnabled(false);
  cyclist.add<Pedalling>(pedal);
  return cyclist;
}

}  // namespace wf::art
