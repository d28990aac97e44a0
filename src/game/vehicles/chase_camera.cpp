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
constexpr View kBehind{19, 1, 3.5f}, kBacking{40, 1.35f, -4}, kOverhead{65, 2, 0};

constexpr Vec3 kPersonSize{0.6f, 1.8f, 0.6f};
constexpr float kJump = 12;  ///< A subject that moves this far in a frame has been put elsewhere.
/// The room behind is measured this share of the boom past the seat, so that the camera starts
/// to rise before it reaches a wall rather than when it is against it.
constexpr float kLookAhead = 0.3f;
/// With no room at all behind, it looks down from this pitch, whatever the view; and from the
/// steepest where even there the boom is shorter than the vehicle's size allows.
constexpr float kHighest = 76, kSteepest = 89;
/// The least length of the boom, as a share of the vehicle's diagonal, and of the whole boom at
/// most: it eases in no closer, so that the vehicle never fills the picture, and the rise leaves it
/// that much room.
constexpr float kLeast = 1.1f, kLeastShare = 0.65f;
/// Rates, a second, at which the pitch rises as room shrinks and settles as it grows, and at which
/// the boom goes out again once clear.
constexpr float kRising = 8, kSettling = 1.2f, kEasingOut = 1.5f;
/// Degrees a frame (of 1/30 s) by which the view turns at most, short of a cut to another subject.
constexpr float kMostTurn = 8;
constexpr int kMostInTheWay = 8;  ///< Things met along one line of sight, at most.
/// Metres: what comes this close to the line from the eye to the vehicle is in the way, and what
/// comes that close to the eye, where it would fill the picture.
constexpr float kClearSight = 0.8f, kNearEye = 1.2f;
constexpr float kLowestFocus = 1.3f;  ///< Metres above what it follows, where the boom starts.
/// A boom that meets something this close to the focus is swept again with a ball this much
/// slimmer; so are the lines of sight to the vehicle's ends.
constexpr float kBrushed = 0.05f, kSlim = 0.3f;

/// The whole of what the camera follows, which the boom passes through: the body that a seat or a
/// walker's target belongs to.
Ref<Object> bodyOf(const Ref<Object>& subject) {
  Ref<Object> body = subject;
  while (!body->tryGet<RigidBody>() && body->parent()) body = body->parent();
  return body->tryGet<RigidBody>() ? body : subject;
}

/// The shortest turn from the one direction toward the other, of at most `most` degrees.
Vec3 turnToward(Vec3 from, Vec3 to, float most) {
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f)));
  if (angle <= most) return to;
  const Quat start = lookRotation(from), end = lookRotation(to);
  return glm::slerp(start, end, most / angle) * kForward;
}

}  // namespace

Handlers ChaseCamera::handlers() const {
  static const Handler kTable[] = {{"nextView", &ChaseCamera::nextView}};
  return kTable;
}

float ChaseCamera::ball() const {
  const Camera& lens = object().get<Camera>();
  return lens.nearPlane * glm::length(Vec3(lens.halfExtent(), 1)) * 1.15f;
}

float ChaseCamera::room(float pitch, float reach, const Ref<Object>& body) const {
  const Ray boom{focus_, fromEuler({pitch, heading_, 0}) * -kForward};
  const RayOptions options{.slender = false, .ignoring = body, .ignoringToo = towed};
  auto hit = spherecast(boom, ball(), reach, options);
  // Where something brushes past the focus itself, a slimmer ball keeps the camera behind rather
  // than put it in the driver's seat; the near plane may graze it for that moment.
  if (hit && hit->distance < kBrushed) hit = spherecast(boom, kSlim * ball(), reach, options);
  return hit ? hit->distance : reach;
}

void ChaseCamera::onLateFrame() {
  const Ref<Object> subject = target ? target : DriverSeat::drivenVehicle();
  if (!subject) return;
  const Vehicle* vehicle = subject->tryGet<Vehicle>();
  const Vec3 size = vehicle ? vehicle->size : kPersonSize;
  const float speed = vehicle ? subject->get<CarController>().speed() : 0;
  const View& view = overhead_ ? kOverhead : speed < -0.3f ? kBacking : kBehind;
  const Ref<Object> body = bodyOf(subject);
  if (auto* lens = object().tryGet<Camera>()) {
    lens->kind = "chase";
    lens->subject = {body};
    lens->subject.insert(lens->subject.end(), towed.begin(), towed.end());
  }

  // Over a small vehicle, as a child's bicycle, the boom starts high enough that the eye is never
  // down among the grass.
  const Vec3 focus = subject->position() + kUp * std::max(size.y, kLowestFocus);
  const bool cut =
      std::exchange(followed_, subject) != subject || glm::distance(focus, focus_) > kJump;
  const auto share = [&](float rate) { return cut ? 1 : smoothing(rate, gameTime().delta); };
  focus_ = {focus.x, glm::mix(focus_.y, focus.y, share(10)), focus.z};
  heading_ += angleBetween(heading_, headingOf(subject->forward())) * share(4);
  view_ = glm::mix(view_, view.pitch, share(2));
  tilt_ = glm::mix(tilt_, view.tilt, share(2));
  const float usual = 3.4f + size.z * 0.75f + size.y * 1.1f + std::max(speed, 0.f) * 0.04f;
  distance_ = glm::mix(distance_, usual * view.distance * zoom, share(2.5f));
  // Short of the whole boom, so that the rise stays a gentle slope of the room, even where the
  // boom is shortened, as in the small world of the park.
  const float least = std::min(kLeast * glm::length(size) + ball(), distance_ * kLeastShare);

  // The rise is a steady function of the room that the view's own boom has behind, so it cannot
  // leap; only the pace at which the camera follows it differs, quick up, slow back down.
  const float ahead = distance_ * kLookAhead;
  const float free = room(view_, distance_ + ahead, body) - ahead;
  const float cramped = 1 - clamp01((free - least) / std::max(distance_ - least, 0.01f));
  // Where even that leaves the boom short, as against a house right behind, it stoops on toward
  // looking straight down.
  const float rise =
      view_ + (std::max(kHighest, view_) - view_) * cramped + (kSteepest - kHighest) * stooping_;
  pitch_ = glm::mix(pitch_, rise, share(rise > pitch_ ? kRising : kSettling));

  // In at once to what the boom meets, out again smoothly. Short of a ceiling, the rise leaves it
  // room enough not to come closer than the vehicle's size allows; and as the eye stays above the
  // focus, on the roof, it never enters the vehicle.
  const float reached = room(pitch_, distance_, body);
  length_ =
      cut ? reached
          : std::min(std::max(glm::mix(length_, distance_, share(kEasingOut)), least), reached);
  stooping_ = 1 - clamp01(reached / least);
  const Vec3 eye = focus_ + fromEuler({pitch_, heading_, 0}) * -kForward * length_;

  const Vec3 middle = focus_ - kUp * (size.y * 0.5f);
  const Vec3 wanted = fromEuler({-tilt_, 0, 0}) * kForward;  // Tilted up past the vehicle.
  const Vec3 look = lookRotation(middle - eye) * wanted;
  const float most = kMostTurn * gameTime().delta * 30;
  const Vec3 forward = cut ? look : turnToward(object().forward(), look, most);
  const float down = glm::degrees(std::atan2(-forward.y, glm::length(Vec2(forward.x, forward.z))));
  object().setPosition(eye).setEuler({down, headingOf(forward), 0});

  // What lies round the eye, swept from behind it, as a ball misses what it starts in; and what
  // lies near the lines to the vehicle's middle and to either end of it, as an awning over its
  // tail does.
  const Vec3 end = subject->forward() * (size.z * 0.4f), low = subject->position() + kUp * 0.4f;
  const Sight sights[] = {{eye - forward * kNearEye, eye + forward, kNearEye},
                          {eye, focus_ - kUp * (size.y * 0.3f), kClearSight},
                          {eye, low + end, kSlim * kClearSight},
                          {eye, low - end, kSlim * kClearSight}};
  fade(sights, body);
}

void ChaseCamera::fade(std::span<const Sight> sights, const Ref<Object>& body) {
  // A ball swept along each line meets what stands in it or beside it; each thing met is passed
  // through to find the next.
  std::vector<Ref<MeshRenderer>> inTheWay;
  RayOptions options{.sight = true, .ignoring = body, .ignoringToo = towed};
  for (const auto& [from, to, radius] : sights) {
    const float apart = glm::distance(from, to);
    options.ignoringToo.resize(towed.size());
    for (int met = 0; met < kMostInTheWay; ++met) {
      const auto hit = spherecast({from, (to - from) / apart}, radius, apart, options);
      if (!hit) break;
      Object& blocking = hit->collider->object();
      if (hit->collider->sightOnly || hit->collider->slender) {
        for (const Ref<MeshRenderer>& renderer : blocking.findBelow<MeshRenderer>()) {
          inTheWay.push_back(renderer);
        }
      }
      options.ignoringToo.push_back(blocking);
    }
  }
  // Drawn at once as glass, lest it hide the vehicle for a frame.
  fading_.step(inTheWay, gameTime().delta);
}

}  // namespace wf
