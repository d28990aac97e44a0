/*
 * Turns the position of a slider into throttle and brake for a vessel, and swaps the ship's panel
 * for the cannon's. `settingFor` and `drive` map in opposite directions about `kStop`, so a slider
 * set by the first asks the second for the same speed, up to the vessel's limits.
 */
#include "game/vehicles/ship_controls.h"

#include "engine/physics/rigid_body.h"
#include "engine/widgets/slider.h"
#include "game/combat/gun_fittings.h"
#include "game/state/game_manager.h"
#include "game/vehicles/driving_controls.h"

namespace wf {
namespace {

constexpr float kSlack = 0.025f;  ///< So near to the stop mark, a finger means stop.

}  // namespace

void setShipPanelShown(const Refs<Object>& controls, bool shown) {
  for (int entry = 0; entry < kShipControlCount; ++entry) {
    // This relies on the order of ShipControl: `kThrottleFace` and what follows it are doubled, so
    // a new entry of plain size belongs before it.
    controls[entry]->setLocalScale(!shown ? 0 : entry < kThrottleFace ? 1 : 2);
  }
}

float shipconrols::settingFor(const Handling& handling, float speed) {
  const float share = std::abs(speed) / (speed < 0 ? handling.reverseSpeed : handling.topSpeed);
  // Half the top speed gives 0.35 + 0.5 * 0.4 = 0.55, half the reverse speed 0.35 - 0.5 * 0.25 =
  // 0.225.
  return glm::mix(kStop, speed < 0 ? kAstern : kAhead, clamp01(share));
}

void shipconrols::drive(CarController& vessel) const {
  const float order = slid->get<Slider>().value - kStop;
  const bool stops = !isShown(*slid) || std::abs(order) < kSlack;
  const float speed = order < 0 ? vessel.handling.reverseSpeed * order / (kStop - kAstern)
                                : vessel.handling.topSpeed * order / (kAhead - kStop);
  // The throttle is the speed still lacking, held to 1 either way, so it eases off over the last
  // unit and turns negative when the vessel is too fast.
  vessel.throttle = stops ? 0 : glm::clamp(speed - vessel.speed(), -1.f, 1.f);
  vessel.brake = stops ? 1 : 0;
}

Handlers shipconrols::handlers() const {
  static const Handler kTable[] = {{"Forwad", &shipconrols::Forwad}};
  return kTable;
}

void shipconrols::onStart() { slid->get<Slider>().value = kStop; }

void shipconrols::Forwad() {
  float& value = slid->get<Slider>().value;
  value = glm::clamp(value, kAstern, kAhead);
}

Handlers controlshift::handlers() const {
  static const Handler kTable[] = {{"toop1", &controlshift::toop1},
                                   {"ship1", &controlshift::ship1}};
  return kTable;
}

void controlshift::take(bool cannon) {
  game().i = cannon ? kSecondControls : kFirstControls;
  for (Ref<Object> part : {toopcontrol, cam1, shipbtn}) part->setActive(cannon);
  for (Ref<Object> part : {toopbtn, top1, boatsaver, cam}) part->setActive(!cannon);
  if (cannon || game().cars == 0) camer->setActive(!cannon);
  setShipPanelShown(truckcontrol, !cannon);
  boat->get<BarrelEffect>().setEnabled(!cannon);
  truck->get<RigidBody>().setKinematic(cannon);
  if (cannon) {
    // The slider goes back to the stop mark, so the ship does not sail off on an old order when
    // its panel returns.
    truckcontrol[kThrottle]->get<Slider>().value = shipconrols::kStop;
    too2->setPosition(canopoint->position());
  } else {
    too2->setLocalPosition(kOffDuty);
  }
}

}  // namespace wf
