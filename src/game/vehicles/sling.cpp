/*
 * Swings a point after the tip on a damped spring, looks for the floor beneath that point, and
 * from the two places the object, the plumb and the rope.
 */
#include "game/vehicles/sling.h"

#include "engine/physics/physics.h"

namespace wf {
namespace {

constexpr float kStiffness = 14, kDamping = 4, kLongestStep = 0.05f;
constexpr float kShortestRope = 1, kRopeSpeed = 12;
constexpr float kLookFrom = 20, kPlumbLift = 0.08f;

}  // namespace

void Sling::onLateFrame() {
  const Vec3 top = tip->position();
  // A long frame counts as 0.05 s, since the spring would overshoot wildly on a big step.
  const float seconds = std::min(gameTime().delta, kLongestStep);
  velocity_ += ((top - swung_) * kStiffness - velocity_ * kDamping) * seconds;
  swung_ = length > 0 ? swung_ + velocity_ * seconds : top;

  const auto below =
      raycast({flat(swung_) + kUp * kLookFrom, -kUp}, 2 * kLookFrom, {.bodies = false});
  const float floor = below ? below->point.y : 0;
  float height = top.y;
  if (length > 0) {
    // With the tip at 10, a length of 6, the floor at 3 and a clearance of 2, this is max(4, 5) =
    // 5.
    const float wanted = std::max(top.y - length, floor + clearance);
    // The cap below the tip comes last, so it wins over the clearance.
    height = std::min(moveToward(object().position().y, wanted, kRopeSpeed * seconds),
                      top.y - kShortestRope);
  }
  object().setPosition(flat(swung_) + kUp * height).setEuler({0, headingOf(tip->right()) - 90, 0});
  plumb->setPosition(flat(swung_) + kUp * (floor + kPlumbLift));
  if (!rope) return;
  const Vec3 reach = top - object().position();
  rope->setRotation(lookRotation(reach, kRight)).setLocalScale({1, 1, glm::length(reach)});
}

}  // namespace wf
