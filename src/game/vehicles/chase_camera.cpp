#include "game/vehicles/chase_camera.h"

#include "engine/motion/car_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

struct View {
  float pitch;     ///< Degrees above the vehicle.
  float distance;  ///< As a multiple of the usual.
  float tilt;      ///< Degrees by which it looks up past the vehicle.
};
constexpr View kBehind{19, 1, 3.5f}, kBacking{48, 1.55f, -7}, kOverhead{65, 2, 0};

constexpr Vec3 kPersonSize{0.6f, 1.8f, 0.6f};
constexpr float kJump = 12;  ///< A subject that moves this far in a frame has been put elsewhere.
/// Shares of the distance: it starts to come in that far short of a wall, and rather than come
/// closer than the least it rises, a step at a time, and looks down on the vehicle.
constexpr float kLookAhead = 0.15f, kLeast = 0.85f;
constexpr float kRiseStep = 8, kHighest = 88, kLowest = 2;
constexpr float kBrushed = 0.05f, kSlim = 0.3f;
/// Degrees to the side of straight behind; a degree of swing counts as that many of rise.
constexpr float kSwings[] = {0, 35, -35, 70, -70, 105, -105, 140, -140, 180};
constexpr float kSwingCost = 1.5f;
/// Rate at which the boom settles back to the view once the way is clear.
constexpr float kSettling = 2;
/// Metres a frame (of 1/30 s) by which the camera swings round the vehicle at most: at the usual
/// boom of seven metres, some four degrees a frame, a brisk pan that the eye still follows.
constexpr float kGlide = 0.5f;
/// A share of the distance: on a glide that would bring the camera closer, it strides further.
constexpr float kCramped = 0.25f;

}  // namespace

Handlers ChaseCamera::handlers() const {
  static const Handler kTable[] = {{"nextView", &ChaseCamera::nextView}};
  return kTable;
}

float ChaseCamera::ball() const {
  const Camera& lens = object().get<Camera>();
  return lens.nearPlane * glm::length(Vec3(lens.halfExtent(), 1)) * 1.15f;
}

float ChaseCamera::clearance(Vec2 angles, float reach, Ref<Object> vehicle) const {
  return clearance(fromEuler({angles.x, heading_ + angles.y, 0}) * -kForward, reach, vehicle);
}

float ChaseCamera::clearance(Vec3 direction, float reach, Ref<Object> vehicle) const {
  const float ball = this->ball();
  const Ray boom{focus_, direction};
  const RayOptions options{.sight = true, .ignoring = vehicle, .ignoringToo = towed};
  auto hit = spherecast(boom, ball, reach, options);
  // Where something brushes past the focus itself, a slimmer ball keeps the camera behind rather
  // than put it in the driver's seat; the near plane may graze it for that moment.
  if (hit && hit->distance < kBrushed) hit = spherecast(boom, kSlim * ball, reach, options);
  return hit ? hit->distance : reach;
}

void ChaseCamera::onLateFrame() {
  const Ref<Object> subject = target ? target : DriverSeat::drivenVehicle();
  if (!subject) return;
  const Vehicle* vehicle = subject->tryGet<Vehicle>();
  const Vec3 size = vehicle ? vehicle->size : kPersonSize;
  const float speed = vehicle ? subject->get<CarController>().speed() : 0;
  const View& view = overhead_ ? kOverhead : speed < -0.3f ? kBacking : kBehind;
  Ref<Object> body = subject;  // The camera passes through the whole of what it follows.
  while (!body->tryGet<RigidBody>() && body->parent()) body = body->parent();
  if (!body->tryGet<RigidBody>()) body = subject;
  if (auto* lens = object().tryGet<Camera>()) {
    lens->kind = "chase";
    lens->subject = {body};
    lens->subject.insert(lens->subject.end(), towed.begin(), towed.end());
  }

  const Vec3 focus = subject->position() + kUp * size.y;
  const bool cut =
      std::exchange(followed_, subject) != subject || glm::distance(focus, focus_) > kJump;
  const auto share = [&](float rate) { return cut ? 1 : smoothing(rate, gameTime().delta); };
  focus_ = {focus.x, glm::mix(focus_.y, focus.y, share(10)), focus.z};
  const Vec3 before = object().position();
  const float apart = glm::distance(before, focus_);
  const Vec3 angles{pitch_, heading_, swing_};
  heading_ += angleBetween(heading_, headingOf(subject->forward())) * share(4);
  tilt_ = glm::mix(tilt_, view.tilt, share(2));
  const float usual = 3.4f + size.z * 0.75f + size.y * 1.1f + std::max(speed, 0.f) * 0.04f;
  distance_ = glm::mix(distance_, usual * view.distance * zoom, share(2.5f));

  // The room behind is measured a little past the seat, so that the camera starts to come in
  // before it reaches a wall, and never has to jump to keep out of it.
  const float ahead = distance_ * kLookAhead;
  const auto room = [&](Vec2 angles) { return clearance(angles, distance_ + ahead, body) - ahead; };
  const Vec2 wanted = wantedAngles({view.pitch, 0}, distance_ * kLeast, room);
  // Cut off from the vehicle, as when it has run into something that now stands between, the
  // camera comes in along the boom at once and turns to the best view there is as fast as the
  // glide allows; else it slides in.
  const bool inSight =
      apart > 0.01f && clearance((before - focus_) / apart, apart, body) >= apart - ball();
  const bool dodging = wanted != Vec2(view.pitch, 0);
  // Away from something in the way it turns as fast as the glide allows; back, it settles.
  const float turn = inSight && !dodging ? share(kSettling) : 1;
  pitch_ = glm::mix(pitch_, wanted.x, turn);
  swing_ += angleBetween(swing_, wanted.y) * turn;
  if (!cut) glide(angles, apart, [&] { return room({pitch_, swing_}) >= distance_ * kCramped; });

  const float reached = clearance({pitch_, swing_}, distance_ + ahead, body);
  const float shortBy = distance_ - std::clamp(reached - ahead, 0.f, distance_);
  shortfall_ = glm::mix(shortfall_, shortBy, share(shortBy > shortfall_ ? 8 : 1.5f));
  const Ray boom{focus_, fromEuler({pitch_, heading_ + swing_, 0}) * -kForward};
  const float eased = std::clamp(distance_ - shortfall_, 0.f, distance_);
  const float seat = std::min(eased, reached);
  // It went in at once, so it goes out again from there, as smoothly.
  shortfall_ = distance_ - seat;
  const Vec3 eye =
      cut || seat >= eased || !inSight ? boom.at(seat) : slide(boom.at(seat), share(10));

  // Come in close, it looks at the middle of the vehicle rather than past it, to keep it all in
  // view.
  const float nearness = 1 - glm::distance(eye, focus_) / std::max(distance_, 0.01f);
  const Vec3 look = focus_ - kUp * (size.y * 0.6f * std::max(nearness, 0.f)) - eye;
  const float down = glm::degrees(std::atan2(-look.y, glm::length(Vec2(look.x, look.z))));
  object().setPosition(eye).setEuler({down - tilt_ * (1 - nearness), headingOf(look), 0});
}

void ChaseCamera::glide(Vec3 from, float arm, const std::function<bool()>& roomy) {
  // However it turns, to follow the vehicle or to find room, the camera swings round the focus at
  // no more than the glide a frame; coming in along the boom is left free, as it is no cut.
  const auto direction = [](float pitch, float heading) {
    return fromEuler({pitch, heading, 0}) * -kForward;
  };
  const float swept = glm::degrees(std::acos(
      std::clamp(glm::dot(direction(from.x, from.y + from.z), direction(pitch_, heading_ + swing_)),
                 -1.f, 1.f)));
  const float most = glm::degrees(kGlide * gameTime().delta * 30 / std::max(arm, 1.f));
  if (swept <= most) return;
  if (most <= 0) {  // Paused: it holds still.
    std::tie(pitch_, heading_, swing_) = std::tuple(from.x, from.y, from.z);
    return;
  }
  // Where the glide would leave the camera cramped against something, it takes the shortest
  // longer stride that has room, or the whole turn.
  const Vec3 to{pitch_, heading_, swing_};
  for (float share = most / swept; share < 1; share = std::min(share * 1.25f, 1.f)) {
    pitch_ = glm::mix(from.x, to.x, share);
    heading_ = from.y + angleBetween(from.y, to.y) * share;
    swing_ = from.z + angleBetween(from.z, to.z) * share;
    if (roomy()) return;
  }
  std::tie(pitch_, heading_, swing_) = std::tuple(to.x, to.y, to.z);
}

Vec2 ChaseCamera::wantedAngles(Vec2 view, float least, const Room& room) const {
  if (room(view) >= least) return view;
  // Above, then off to either side, as past a post close behind, and round to the front, as
  // when backed in under an awning: of the angles with room enough, those nearest to where the
  // camera is and to the view, lest it swing about; else those with the most room.
  const Vec2 now{pitch_, swing_};
  const auto away = [](Vec2 from, Vec2 to) {
    return std::abs(to.x - from.x) + kSwingCost * std::abs(angleBetween(from.y, to.y));
  };
  std::vector<std::pair<float, Vec2>> choices{{away(view, now) / 2, now}};
  for (const float swing : kSwings) {
    for (float pitch = std::fmod(view.x, kRiseStep); pitch <= kHighest; pitch += kRiseStep) {
      const Vec2 angles{pitch, swing};
      if (pitch > kLowest) choices.emplace_back(away(now, angles) + away(view, angles) / 2, angles);
    }
  }
  // Nearest first, so that the first with room enough is the one, and is mostly found at once.
  std::ranges::sort(choices, {}, &std::pair<float, Vec2>::first);
  Vec2 roomiest = view;
  for (float most = room(view); const auto& [cost, angles] : choices) {
    const float space = room(angles);
    if (space >= least) return angles;
    if (space > most) std::tie(roomiest, most) = std::pair(angles, space);
  }
  return roomiest;
}

Vec3 ChaseCamera::slide(Vec3 to, float share) const {
  const Vec3 from = object().position(), step = (to - from) * share;
  const float length = glm::length(step);
  if (length < 1e-4f) return from;
  const auto hit = spherecast({from, step / length}, ball(), length, {.sight = true});
  if (hit && hit->distance < kBrushed) return to;  // Already against something: no way round.
  return from + step * ((hit ? hit->distance : length) / length);
}

}  // namespace wf
