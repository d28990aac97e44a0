#include "game/combat/missiles.h"

#include "engine/physics/physics.h"
#include "game/combat/wrecks.h"
#include "game/level/game_controller.h"

namespace wf {
namespace {

constexpr float kHomingRate = 20;  ///< Units, and degrees, a second.
constexpr float kArmingSeconds = 15, kRestSeconds = 20, kFlightSeconds = 3;

/// Rides on an enemy's missile, which thereby flies on when its launcher has been wrecked.
class Seeker : public Component {
 public:
  explicit Seeker(Ref<Object> target) : target_(target) {}

  void onFrame() override {
    if (game().enemymissile && target_) homeOn(object(), *target_, topmostOf(*target_));
  }

 private:
  Ref<Object> target_;
};

}  // namespace

void homeOn(Object& missile, const Object& seen, const Object& body) {
  const float step = kHomingRate * gameTime().delta;
  missile.lookAt(seen.position());
  const Vec3 gap = body.position() - missile.position();
  missile.setPosition(missile.position() + directionOf(gap) * std::min(step, glm::length(gap)));

  const float alike = std::abs(glm::dot(missile.rotation(), body.rotation()));
  const float angle = glm::degrees(2 * std::acos(clamp01(alike)));
  missile.setRotation(
      glm::slerp(missile.rotation(), body.rotation(), angle > step ? step / angle : 1));
}

void aiweaponsystem::onTriggerStay(Object& other) {
  if (other.tag() != "Player" || std::exchange(check, true)) return;
  player = other;
  callLater(kArmingSeconds, &aiweaponsystem::wait);
}

void aiweaponsystem::wait() {
  // A player who is being offered Continue must still have a car to continue with.
  if (game().time || game().gameover) {
    return levelController().whenContinued(*this, [this] { wait(); });
  }
  game().enemymissile = true;
  proj = storedTemplate("Aimissile");
  proj1 = spawn(proj, object().findChild("AiRocket")->position(), object().localRotation());
  ignoreContacts(*proj1, object());
  proj1->add<Seeker>(player);
  proj1->destroy(kFlightSeconds);
  callLater(kRestSeconds, &aiweaponsystem::ok);
}

}  // namespace wf
