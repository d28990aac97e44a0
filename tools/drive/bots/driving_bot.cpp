/*
 * Turns what a Pilot advises, a speed and a steering amount, into fingers on the cockpit's
 * controls, one frame at a time. followRoute takes the scene's route leg by leg from legs_, then
 * heads for the nearest quarry; it and chase share pilot_, which is reset whenever a leg ends or a
 * route is taken up. All advice passes through work, which steers first and then sets either a
 * telegraph or a gear lever and pedals. Fingers stay down from frame to frame, so work looks at
 * where they are before it moves them.
 */
#include "drive/bots/driving_bot.h"

#include "drive/screen.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/slider.h"
#include "game/vehicles/cockpit.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

// Starts at 10 to keep clear of the low finger numbers that the sea and town bots use beside a
// Chauffeur.
enum Finger { kSteeringFinger = 10, kOtherSteeringFinger, kPedalFinger, kLeverFinger };

constexpr float kStraight = 4;  ///< Degrees off a bay's line that count as parked.
constexpr int kMostShuffles = 4;

const CarController* drivenCar() {
  const Ref<Object> vehicle = DriverSeat::drivenVehicle();
  return vehicle ? &vehicle->get<CarController>() : nullptr;
}

// The point is in the control's own units. It must be one that the interface camera can project,
// as the result is dereferenced at once.
Vec2 pixelOf(const Object& control, Vec2 point) {
  return *Camera::interface()->toScreen(control.toWorld({point, 0}));
}

/// Degrees between the way the car faces and the way it should at that distance along a course.
float misalignment(const CarController& car, const Course& course, float distance) {
  // On a reversing course the car should face against the line, hence the sign.
  const Vec3 facing = course.line.directionAt(distance) * (course.reverse ? -1.f : 1.f);
  return std::abs(angleBetween(headingOf(car.object().forward()), headingOf(facing)));
}

Ref<Object> nearestQuarry(const Route& route, Vec3 from) {
  Refs<Object> all;
  for (const std::string& tag : route.quarryTags) {
    for (Ref<Object> quarry : findAllTagged(tag)) all.push_back(quarry);
  }
  if (all.empty()) return {};
  return std::ranges::min(all, {},
                          [&](Ref<Object> it) { return glm::distance(it->position(), from); });
}

}  // namespace

bool Chauffeur::followRoute() {
  const CarController* car = drivenCar();
  const Ref<Route> route = Route::current();
  if (car && route) {
    // route_ still holds a route after its last leg, so a finished route is not begun again.
    if (route != route_) takeUp(*route, *car);
    if (!legs_.empty()) {
      work(pilot_.follow(*car, legs_.front(), gameTime().delta));
      if (pilot_.arrived()) finishLeg(*car);
      return false;
    }
    if (const Ref<Object> quarry = nearestQuarry(*route, car->object().position())) {
      chase(quarry->position());
      return false;
    }
  }
  halt();
  return true;
}

void Chauffeur::takeUp(Route& route, const CarController& car) {
  route_ = route;
  pilot_ = {};
  shuffles_ = 0;
  // After an interruption it may already be some legs along. Of two that fit alike, the earlier.
  const Vec3 here = car.object().position();
  // The score adds distance, a thirtieth of the degrees off, and the leg's index. Leg 0 at 6 units
  // and well aligned scores 6; leg 2 at 1 unit and 60 degrees off scores 1 + 2 + 2 = 5 and wins. A
  // route without legs leaves legs_ empty.
  const auto first = std::ranges::min_element(route.legs, {}, [&](const Course& leg) {
    const float along = leg.line.nearest(here);
    const auto order = static_cast<float>(&leg - route.legs.data());
    return glm::distance(leg.line.at(along), here) + misalignment(car, leg, along) / 30 + order;
  });
  legs_.assign(first, route.legs.end());
}

void Chauffeur::finishLeg(const CarController& car) {
  // A copy, because the erase destroys the leg.
  const Course done = legs_.front();
  legs_.erase(legs_.begin());
  pilot_ = {};
  const float length = done.line.length();
  if (!legs_.empty() || !done.stop || misalignment(car, done, length) <= kStraight) return;
  if (++shuffles_ > kMostShuffles) return;

  // The car leaves the bay by one wheelbase in the opposite gear and comes back in the first one.
  // The second leg ends here again, so the pair repeats until the car is straight or four pairs
  // have been driven.
  const Vec3 bay = done.line.at(length);
  const Vec3 mouth = bay - done.line.directionAt(length) * car.handling.wheelbase;
  legs_ = {{{{bay, mouth}}, 3, !done.reverse, true}, {{{mouth, bay}}, 3, done.reverse, true}};
}

void Chauffeur::chase(Vec3 target, float speed) {
  const CarController* car = drivenCar();
  work(car ? pilot_.chase(*car, target, speed, gameTime().delta) : Pilot::Advice{});
}

Routine Chauffeur::drive(Course course) {
  // A pilot of its own leaves pilot_ and the interrupted leg as they were.
  Pilot pilot;
  while (drivenCar() && !pilot.arrived()) {
    work(pilot.follow(*drivenCar(), course, gameTime().delta));
    co_await nextFrame();
  }
  halt();
}

void Chauffeur::work(Pilot::Advice advice) {
  const CarController* car = drivenCar();
  if (!car || Cockpit::all().empty()) return;
  const Cockpit& cockpit = *Cockpit::all().front();
  steer(advice.steering);
  if (cockpit.telegraph) {
    const Object& throttle = *cockpit.telegraph->slid;
    // A setting of 0.5 is the middle of the slider, and 0.75 a quarter of its travel above that.
    const float setting = shipconrols::settingFor(car->handling, advice.speed);
    hands_.hold(kLeverFinger, throttle);
    hands_.move(kLeverFinger,
                pixelOf(throttle, {0, (setting - 0.5f) * throttle.get<Slider>().travel}));
    return;
  }

  const float direction = advice.speed < 0 ? -1 : 1;
  const Object& accelerator =
      (direction < 0 ? cockpit.reversePedal : cockpit.forwardPedal)->object();
  // The lever is touched at one end in one frame and released in the next. It is needed when the
  // pedal for the wanted direction is not on show.
  if (hands_.position(kLeverFinger)) {
    hands_.lift(kLeverFinger);
  } else if (advice.speed != 0 && !isShown(accelerator) && reachablePoint(*cockpit.lever)) {
    const float end = direction * cockpit.lever->get<ScrollBar>().travel / 2;
    hands_.lift(kPedalFinger);
    hands_.down(kLeverFinger, pixelOf(*cockpit.lever, {0, end}));
    return;
  }

  // One finger serves both pedals, and has to lift between them.
  const float pace = car->speed() * direction, wanted = std::abs(advice.speed);
  const bool brakes = wanted == 0 || pace > wanted + 0.5f || pace < -0.5f;
  const Object& pedal = brakes ? cockpit.brakePedal->object() : accelerator;
  if (hands_.position(kPedalFinger) != reachablePoint(pedal)) hands_.lift(kPedalFinger);
  hands_.hold(kPedalFinger, pedal, brakes || pace < wanted);
}

void Chauffeur::steer(float wanted) {
  const Cockpit& cockpit = *Cockpit::all().front();
  const Object& wheel = cockpit.wheel->object();
  if (reachablePoint(wheel)) {
    const float reach = wheel.get<TouchArea>().size.x * SteeringWheel::kFullLockAt;
    hands_.hold(kSteeringFinger, wheel);
    hands_.move(kSteeringFinger, pixelOf(wheel, {wanted * reach, 0}));
    return;
  }
  // A pad is all or nothing, so it is dabbed at until the average comes right.
  const float now = cockpit.rightPad->input - cockpit.leftPad->input;
  // With 0.5 wanted and no input yet, the debt is capped at 0.3 and the aim of 0.8 presses the
  // right pad. Once the input reaches 1 the debt falls to -0.2, the aim to 0.3, and the pad is let
  // go. The cap keeps a long turn from piling up a debt that would overshoot.
  steeringOwed_ = glm::clamp(steeringOwed_ + wanted - now, -0.3f, 0.3f);
  const float aim = wanted + steeringOwed_;
  hands_.hold(kSteeringFinger, cockpit.rightPad->object(),
              aim > std::max(now, 0.f) + 0.08f || wanted >= 1);
  hands_.hold(kOtherSteeringFinger, cockpit.leftPad->object(),
              aim < std::min(now, 0.f) - 0.08f || wanted <= -1);
}

Routine playDriving(Hands& hands) {
  Chauffeur chauffeur(hands);
  for (;;) {
    chauffeur.followRoute();
    co_await nextFrame();
  }
}

}  // namespace wf
