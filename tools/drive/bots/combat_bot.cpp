#include "drive/bots/combat_bot.h"

#include "drive/bots/driving_bot.h"
#include "drive/screen.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/opponents.h"
#include "game/combat/pickups.h"
#include "game/combat/weapons.h"
#include "game/combat/wrecks.h"
#include "game/scenery/tween_loops.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

constexpr int kTriggerFinger = 20;
constexpr float kGunPause = 0.5f, kMissilePause = 1.5f;
constexpr float kMissileRange = 22, kHurt = 0.65f;
constexpr float kOnTop = 2, kRetrySeconds = 10;

/// The object with one of the tags that the car can reach soonest, beaten cars aside.
Ref<Object> handiest(const Object& car, const std::vector<std::string>& tags) {
  Refs<Object> all;
  for (const std::string& tag : tags)
    std::ranges::copy(findAllTagged(tag), std::back_inserter(all));
  std::erase_if(all, [](Ref<Object> it) {
    const RigidBody* body = it->tryGet<RigidBody>();
    return body && body->kinematic();
  });
  if (all.empty()) return {};
  return std::ranges::min(all, {}, [&](Ref<Object> it) {
    const Vec3 gap = it->position() - car.position();
    return glm::length(gap) - 10 * glm::dot(directionOf(gap), car.forward());
  });
}

/// Runs into things, by heading for where they will be when the car gets there.
class Interceptor {
 public:
  explicit Interceptor(Chauffeur& chauffeur) : chauffeur_(chauffeur) {}

  void pursue(Object& car, Ref<Object> target) {
    constexpr float kSpeed = 17, kTouching = 5, kPatience = 2, kPause = 1.5f;
    Vec3 point = target ? target->position() : car.position();
    const float gap = glm::distance(point, car.position());
    // Shoving does no damage, so it lets a car that it is stuck to get away.
    close_ = gap < kTouching && close_ < kPatience + kPause ? close_ + gameTime().delta : 0;
    if (!target || close_ > kPatience) return chauffeur_.halt();
    if (const RigidBody* body = target->tryGet<RigidBody>()) {
      point += body->velocity * clamp01((gap - kTouching) / kSpeed);
    }
    chauffeur_.chase(wayAround(car, point, target), kSpeed);
  }

 private:
  Chauffeur& chauffeur_;
  float close_ = 0;  ///< Seconds spent against the target.
};

/// Repairs come first, and a gun before a ram, which hurts both cars.
Ref<Object> wantedPickup(const Object& car) {
  const Ref<Object> repair = handiest(car, {"Playerhealth"});
  if (repair && playerBar().fill() < kHurt) return repair;
  if (game().shoot > 0 || game().missile > 0) return {};
  return handiest(car, {"collectbullet", "collectmissile"});
}

Ref<Object> handiestEnemy(const Object& car) {
  std::vector<std::string> tags;
  for (const EnemySlot& slot : kEnemySlots) tags.emplace_back(slot.tag);
  return handiest(car, tags);
}

/// Whether the car would meet a lorry if it drove on across that lorry's lane.
bool mustGiveWay(const Object& car) {
  constexpr float kCommitted = 6, kLookAhead = 19, kCarRoom = 4.5f, kLorryRoom = 5.5f;
  const float pace = std::max(car.get<CarController>().speed(), 6.f);
  return std::ranges::any_of(findAllTagged("TrafficCar"), [&](Ref<Object> lorry) {
    const Vec3 seen = lorry->toLocal(car.position());
    const float gap = std::abs(seen.x), speed = lorry->parent()->get<TweenLoop>().tween.speed;
    const bool nearing = glm::dot(car.forward(), lorry->right()) * seen.x < -0.7f * gap;
    if (!nearing || gap < kCommitted || gap > kLookAhead) return false;
    return (seen.z - kLorryRoom) / speed < (gap + kCarRoom) / pace &&
           (seen.z + kLorryRoom) / speed > (gap - kCarRoom) / pace;
  });
}

}  // namespace

Routine playArena(Hands& hands) {
  Chauffeur chauffeur(hands);
  Interceptor interceptor(chauffeur);
  const Ref<Object> car = DriverSeat::drivenVehicle();
  const Ref<ShootFromMouse> gun = car->findBelow<ShootFromMouse>()[0];
  const Ref<weaponcollect> stores = car->findBelow<weaponcollect>()[0];
  for (double ready = 0, shopping = 0;;) {
    const Ref<Object> pickup = gameTime().now > shopping ? wantedPickup(*car) : nullptr;
    // One that stays when it is driven over cannot be had yet.
    if (pickup && glm::distance(pickup->position(), car->position()) < kOnTop) {
      shopping = gameTime().now + kRetrySeconds;
    }
    interceptor.pursue(*car, pickup ? pickup : handiestEnemy(*car));
    hands.lift(kTriggerFinger);
    if (const Ref<Object> target = gun->locked(); target && gameTime().now > ready) {
      const bool missile =
          game().missile > 0 && glm::distance(target->position(), car->position()) < kMissileRange;
      const int reserve = findObject("Ration") ? 2 : 0;
      if (missile || game().shoot > reserve) {
        hands.hold(kTriggerFinger, *(missile ? stores->missilebtn : stores->shootbtn));
        ready = gameTime().now + (missile ? kMissilePause : kGunPause);
      }
    }
    co_await nextFrame();
  }
}

Routine playDerby(Hands& hands) {
  Chauffeur chauffeur(hands);
  Interceptor interceptor(chauffeur);
  const Ref<Object> car = DriverSeat::drivenVehicle();
  for (;;) {
    const Ref<Route> route = Route::current();
    if (route && route->legs.empty()) {
      interceptor.pursue(*car, handiest(*car, route->quarryTags));
    } else if (mustGiveWay(*car)) {
      chauffeur.halt();
    } else {
      chauffeur.followRoute();
    }
    co_await nextFrame();
  }
}

}  // namespace wf
