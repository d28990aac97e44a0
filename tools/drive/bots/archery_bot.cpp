#include "drive/bots/archery_bot.h"

#include <algorithm>

#include "drive/screen.h"
#include "engine/core/display.h"
#include "engine/physics/physics.h"
#include "game/archery/arrow_rules.h"
#include "game/archery/bow_controls.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

using Tags = std::vector<std::string>;

const Tags kTargets{"Melon", "Pineapple"};
const Tags kBonusFruit{"Orange", "Apple", "Banana"};
const Tags kBalloons(fruitcollect::kBalloonTags.begin(), fruitcollect::kBalloonTags.end());
const Tags kHazards{"Bomb", "Enemy", "Enemy1"};

constexpr int kAimFinger = 1, kFireFinger = 2;
constexpr float kReach = 60;
constexpr float kSteady = 0.25f;    ///< Degrees off the mark at which the bot looses.
constexpr int kPatience = 90;       ///< Frames after which it picks its target anew.
constexpr float kLatency = 0.045f;  ///< From lifting the finger to the arrow's first step.

Refs<Object> withTags(const Tags& tags) {
  Refs<Object> objects;
  for (const std::string& tag : tags) {
    for (Ref<Object> object : findAllTagged(tag)) objects.push_back(object);
  }
  return objects;
}

bool carriesBomb(Ref<Object> balloon) { return static_cast<bool>(balloon->findChild("Bomb")); }

Refs<Object> allHazards() {
  Refs<Object> hazards = withTags(kHazards);
  std::ranges::copy_if(withTags(kBalloons), std::back_inserter(hazards), carriesBomb);
  return hazards;
}

/// How wide of a hazard's middle an arrow has to pass, along each axis.
Vec3 berthOf(const Object& hazard) {
  if (hazard.tag().starts_with("Enemy")) return hazard.scale() * Vec3(0.7f, 1.15f, 0.7f);
  return hazard.scale() * (hazard.get<SphereCollider>().radius + 0.3f);
}

/// The middle of an object's collider.
Vec3 middleOf(const Object& object) {
  const Collider* collider = object.tryGet<Collider>();
  return object.toWorld(collider ? collider->centre : Vec3(0));
}

/// Watches an object from frame to frame, and tells where it is going to be.
class Tracker {
 public:
  explicit Tracker(Ref<Object> object) : object(object), place_(middleOf(*object)) {}

  Ref<Object> object;

  void update() {
    if (!object || gameTime().delta == 0) return;
    const Vec3 place = middleOf(*object);
    const Vec3 velocity = (place - std::exchange(place_, place)) / gameTime().delta;
    const Vec3 pull = (velocity - std::exchange(velocity_, velocity)) / gameTime().delta;
    // Far from the origin positions are coarse, and their second difference is mostly noise.
    if (++frames_ > 1) pull_ = glm::mix(pull_, pull, 0.2f);
  }
  bool known() const { return frames_ > 8; }
  Vec3 in(float seconds) const { return place_ + (velocity_ + pull_ * seconds / 2.f) * seconds; }

 private:
  Vec3 place_, velocity_, pull_;
  int frames_ = 0;
};

/// The bot at the bow.
class Marksman {
 public:
  explicit Marksman(Hands& hands) : hands_(hands), bow_(namedObject("Player").get<Bow>()) {}

  /// Shoots once at the nearest of what `choose` offers that is in sight.
  Routine shootOne(std::function<Refs<Object>()> choose) {
    for (const int shots = bow_->arrowsShot(); bow_->arrowsShot() == shots;) {
      co_await nextFrame();
      if (!ready()) continue;
      if (const Ref<Object> target = nearestInSight(choose())) co_await stalk(target);
    }
  }

  /// Shoots once with the bow turned that far to the right and up.
  Routine shootToward(Vec2 aim) {
    while (!ready() || aimAt(aim) > kSteady) co_await nextFrame();
    hands_.hold(kFireFinger, namedObject("FireButton"));
    co_await nextFrame();
    co_await loose();
  }

 private:
  bool ready() const { return bow_->nocked() && !bow_->arrowInFlight() && game().b_IsTimeEnable; }

  Routine stalk(Ref<Object> object) {
    Tracker target(object);
    std::vector<Tracker> hazards;
    for (Ref<Object> hazard : allHazards()) {
      if (hazard != object) hazards.emplace_back(hazard);
    }
    for (int frame = 0; frame < kPatience; ++frame) {
      co_await nextFrame();
      if (!object) co_return;
      target.update();
      for (Tracker& hazard : hazards) hazard.update();

      const Vec3 mark = target.in(secondsTo(target.in(0)));
      const float error = aimAlong(mark - bow_->sight().origin);
      hands_.hold(kFireFinger, namedObject("FireButton"));
      const bool steady = bow_->bend() == 1 && target.known() && error < kSteady + lag(target);
      if (!steady || !inSight(*object, middleOf(*object)) || !inSight(*object, mark)) continue;
      if (std::ranges::any_of(hazards, [&](const Tracker& it) { return crosses(it, mark); }))
        continue;
      co_await loose();
      co_return;
    }
    shunned_ = object;
  }

  Routine loose() {
    hands_.lift(kFireFinger);
    const int shots = bow_->arrowsShot();
    for (int frame = 0; frame < kPatience && bow_->arrowsShot() == shots; ++frame) {
      co_await nextFrame();
    }
    hands_.lift(kAimFinger);
  }

  float secondsTo(Vec3 point) const {
    return kLatency + glm::distance(bow_->firePoint->position(), point) / Bow::kArrowSpeed;
  }

  /// The degrees that a target moves in one frame, by which the aim is always behind it.
  float lag(const Tracker& target) const {
    return glm::degrees(glm::distance(target.in(0), target.in(gameTime().delta)) /
                        glm::distance(bow_->sight().origin, target.in(0)));
  }

  static Vec2 anglesOf(Vec3 direction) {
    return {headingOf(direction), glm::degrees(std::asin(directionOf(direction).y))};
  }

  /// Drags the aim toward a direction, and returns the degrees by which it is off now.
  float aimAlong(Vec3 direction) { return aimAt(anglesOf(direction)); }
  /// The same toward the bow's angles to the right and up.
  float aimAt(Vec2 aim) {
    const Vec2 error = aim - bow_->aim();
    const Vec2 screen = display().size;
    const std::optional<Vec2> finger = hands_.position(kAimFinger);
    if (finger) {
      // The camera swings round the archer, so a full correction would overshoot a near mark.
      const Vec2 stroke = Vec2(error.x, -error.y) * 0.85f / AimPad::degreesPerPixel(*bow_);
      const Vec2 next = *finger + glm::clamp(stroke, -screen.y / 6, screen.y / 6);
      const bool onScreen = glm::clamp(next, Vec2(0), screen) == next;
      onScreen ? hands_.move(kAimFinger, next) : hands_.lift(kAimFinger);
    } else {
      hands_.hold(kAimFinger, namedObject("AimPad"));
    }
    return glm::length(error);
  }

  /// Whether nothing but `target` lies on the way to `point`, for the eye and for the arrow.
  bool inSight(const Object& target, Vec3 point) const {
    const Vec3 shoulder = bow_->pivot->position();
    const Vec2 angles = anglesOf(point - shoulder);
    if (glm::clamp(angles, bow_->lowestAim + 3.f, bow_->highestAim - 3.f) != angles) return false;
    if (glm::distance(shoulder, point) > kReach) return false;

    const Vec3 eye =
        shoulder + lookRotation(point - shoulder) * bow_->camera->object().localPosition();
    return std::ranges::all_of(std::array{eye, shoulder}, [&](Vec3 from) {
      const auto hit = raycast({from, directionOf(point - from)}, glm::distance(from, point),
                               {.ignoring = bow_->object()});
      return !hit || &hit->collider->object() == &target;
    });
  }

  /// Whether a hazard will be near the arrow's path as the arrow passes it.
  bool crosses(const Tracker& hazard, Vec3 mark) const {
    if (!hazard.object) return false;
    const Ray path{bow_->firePoint->position(), directionOf(mark - bow_->firePoint->position())};
    const Vec3 place = hazard.in(secondsTo(hazard.in(0)));
    const float along = glm::dot(place - path.origin, path.direction);
    if (along > glm::distance(path.origin, mark) + 0.5f) return false;
    const Vec3 clearance = berthOf(*hazard.object);
    return glm::length((path.at(along) - place) / clearance) < 1;
  }

  Ref<Object> nearestInSight(Refs<Object> objects) {
    std::erase_if(objects, [&](Ref<Object> it) {
      const Collider* collider = it->tryGet<Collider>();
      return !collider || !collider->live() || !inSight(*it, middleOf(*it));
    });
    if (objects.size() > 1) std::erase(objects, std::exchange(shunned_, {}));
    const auto nearest = std::ranges::min_element(objects, {}, [&](Ref<Object> it) {
      return glm::distance(it->position(), bow_->object().position());
    });
    return nearest == objects.end() ? nullptr : *nearest;
  }

  Hands& hands_;
  Ref<Bow> bow_;
  Ref<Object> shunned_;  ///< The last target at which no clear shot came.
};

Refs<Object> worthShooting() {
  const GameManager& state = game();
  if (state.mode == kBalloonMode) {
    Refs<Object> balloons = withTags(kBalloons);
    std::erase_if(balloons, carriesBomb);
    return balloons;
  }
  Refs<Object> fruit = withTags(kTargets);
  const bool shortOfArrows = state.arrowcount < state.totalwatermelon + state.totalpineapple;
  if (state.isEndless() || shortOfArrows) {
    for (Ref<Object> bonus : withTags(kBonusFruit)) fruit.push_back(bonus);
  }
  return fruit;
}

}  // namespace

Routine shootToward(Hands& hands, Vec2 aim) {
  Marksman marksman(hands);
  co_await marksman.shootToward(aim);
}

Routine shootWhatScores(Hands& hands) {
  Marksman marksman(hands);
  co_await marksman.shootOne(worthShooting);
}

Routine playArchery(Hands& hands) {
  Marksman marksman(hands);
  for (;;) co_await marksman.shootOne(worthShooting);
}

Routine shootAt(Hands& hands, std::string tag) {
  Marksman marksman(hands);
  if (tag == "sky") {
    // Well above the horizon, wherever it is turned.
    co_await marksman.shootToward({namedObject("Player").get<Bow>().aim().x, 50});
  } else {
    co_await marksman.shootOne([&tag] { return findAllTagged(tag); });
  }
}

}  // namespace wf
