#include "engine/motion/bow.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace wf {
namespace {

constexpr float kArrowGravity = 7;
constexpr float kNearestRange = 2, kFarthestRange = 60;
constexpr float kQuarryMargin = 2.5f;  ///< How far beside the sight a quarry still sets the range.
constexpr std::size_t kPoolSize = 60;

constexpr float kDrawSeconds = 0.35f;
constexpr float kLeastBend = 0.8f;
constexpr float kNockSeconds = 0.5f;
constexpr float kZoomLinger = 0.55f;   ///< After an arrow lands, so that the hit is seen up close.
constexpr float kLeastClosing = 0.5f;  ///< Closer in, the camera would be in the archer's head.

}  // namespace

void Bow::aimBy(Vec2 degrees) {
  aim_ = glm::clamp(aim_ + degrees, lowestAim, highestAim);
  pivot->setLocalEuler({-aim_.y, aim_.x, 0});
  seatCamera();
}

Ray Bow::sight() const { return {camera->object().position(), camera->object().forward()}; }

void Bow::draw() {
  if (std::exchange(drawing_, true)) return;
  object().get<AudioSource>().playOnce(drawSound);
}

void Bow::loose() { loosing_ = drawing_; }

bool Bow::arrowInFlight() const {
  return std::ranges::any_of(pool_, [](Ref<Projectile> out) { return out && out->flying(); });
}

void Bow::onFrame() {
  bend_ = moveToward(bend_, drawing_ ? 1 : 0, gameTime().delta / kDrawSeconds);
  if (loosing_ && bend_ >= kLeastBend) shoot();
}

void Bow::onLateFrame() {
  const GameTime& time = gameTime();
  if (arrowInFlight()) zoomHeldUntil_ = time.realNow + kZoomLinger;
  const bool close = drawing_ || time.realNow < zoomHeldUntil_;
  zoom_ = glm::mix(zoom_, close ? 1.f : 0.f, smoothing(close ? 8 : 6, time.realDelta));
  camera->fieldOfView = glm::mix(restingView, drawnView, zoom_);
  seatCamera();
}

void Bow::seatCamera() {
  // The camera comes forward along its line of sight, out of what stands behind the archer and
  // up out of the ground at a high aim. Coming forward would put him out of the view's corner,
  // so it closes in on the aim's line too, by less: he stays in the corner, and grows a little.
  const float wanted = drawnSetback * zoom_ - seat.z;
  const float back = reachBehind(seat, wanted);
  const float closing = std::max(std::sqrt(back / wanted), kLeastClosing);
  const Vec3 beside = Vec3(seat.x, seat.y, 0) * closing;
  camera->object().setLocalPosition(beside - kForward * reachBehind(beside, back));
}

float Bow::reachBehind(Vec3 beside, float wanted) const {
  beside.z = 0;
  const Vec3 start = pivot->toWorld(beside), ahead = pivot->forward();
  float back = wanted;
  if (ahead.y > 0) {
    const float floor = object().position().y + seatClearance;
    back = std::min(back, (start.y - floor) / ahead.y);
  }
  const std::optional<RayHit> hit =
      spherecast({start, -ahead}, seatRadius, back, {.sight = true, .ignoring = object()});
  return std::max(hit ? hit->distance : back, 0.f);
}

Projectile& Bow::takeFromPool() {
  std::erase_if(pool_, [](Ref<Projectile> out) { return !out; });
  if (pool_.size() >= kPoolSize) {
    pool_.front()->object().destroy();
    pool_.pop_front();
  }
  return *pool_.emplace_back(
      spawn(arrow, firePoint->position(), firePoint->rotation()).get<Projectile>());
}

void Bow::nock() {
  resting_ = takeFromPool();
  resting_->object().setParent(firePoint);
  resting_->object().setLocalPosition({}).setLocalRotation({});
}

float Bow::range() const {
  const Ray line = sight();
  const std::optional<RayHit> hit = raycast(line, 2 * kFarthestRange, {.ignoring = object()});
  float range = hit ? hit->distance : kFarthestRange;
  if (hit && hit->collider->object().tryGet<Quarry>()) return range;

  float margin = kQuarryMargin;
  for (const Quarry* quarry : Quarry::all()) {
    if (!quarry->moving()) continue;
    const Vec3 place = quarry->object().position();
    const float along = glm::dot(place - line.origin, line.direction);
    const float beside = glm::distance(place, line.at(along));
    if (along <= 0 || beside >= margin || (hit && along > hit->distance - kQuarryMargin)) continue;
    range = along;
    margin = beside;
  }
  return range;
}

void Bow::shoot() {
  const Vec3 from = firePoint->position();
  const float nearest = glm::distance(sight().origin, from) + kNearestRange;
  const Vec3 way = sight().at(std::max(range(), nearest)) - from;
  const float seconds = glm::length(way) / kArrowSpeed;
  const Vec3 velocity = way / seconds + kUp * (kArrowGravity * seconds / 2);

  const bool rested = nocked();
  Projectile& shot = rested ? *std::exchange(resting_, {}) : takeFromPool();
  shot.object().setParent({});
  shot.object().setPosition(from).setRotation(lookRotation(velocity));
  if (rested) {
    shot.guarded([&] { shot.onRelease(); });
    callLater(kNockSeconds, &Bow::nock);
  }
  shot.launch(velocity, kArrowGravity);

  object().get<AudioSource>().playOnce(looseSound);
  ++arrowsShot_;
  bend_ = 0;
  relax();
}

}  // namespace wf
