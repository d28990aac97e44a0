#include "engine/tween/tween.h"

#include <algorithm>

namespace wf {
namespace {

enum class Kind { kMove, kRotate, kScale };

/// One request under way.
struct Motion {
  Kind kind;
  Tween request;
  Vec3 from, to;
  glm::bvec3 axes;
  float duration = 0;
  bool durationSet = false;  ///< Given by setTweenDuration, which outranks the request.
  double elapsed = 0;        ///< In this pass, its delay included.
  bool begun = false;        ///< The first delay is over and the start values have been read.
  bool backwards = false;
  bool paused = false;
  bool over = false;
};

Vec3 read(const Object& object, const Motion& motion) {
  const bool local = motion.request.space == Space::kLocal;
  if (motion.kind == Kind::kMove) return local ? object.localPosition() : object.position();
  if (motion.kind == Kind::kRotate) return local ? object.localEuler() : object.euler();
  return object.localScale();
}

void show(Object& object, const Motion& motion, float fraction) {
  const float weight = eased(motion.request.ease, motion.backwards ? 1 - fraction : fraction);
  Vec3 value = weight == 1 ? motion.to : motion.from + (motion.to - motion.from) * weight;
  const bool local = motion.request.space == Space::kLocal;
  // Angles in the world are worked out afresh and may come back as another triple.
  if (local || motion.kind != Kind::kRotate)
    value = glm::mix(read(object, motion), value, motion.axes);
  if (motion.kind == Kind::kRotate) {
    local ? object.setLocalEuler(value) : object.setEuler(value);
  } else if (motion.kind == Kind::kScale) {
    object.setLocalScale(value);
  } else {
    local ? object.setLocalPosition(value) : object.setPosition(value);
  }
}

/// Carries an object's tweens, so that they rest and end with it.
class Tweener : public Component {
 public:
  std::vector<Motion> motions;

  void request(Kind kind, const Tween& tween) {
    const auto same = [&](const Motion& it) {
      return !it.over && it.kind == kind && it.request == tween;
    };
    if (std::ranges::any_of(motions, same)) return;
    Motion& motion = motions.emplace_back(Motion{.kind = kind, .request = tween});
    if (tween.delay > 0) return;
    begin(motion);
    if (motion.duration == 0) show(object(), motion, 1);
  }

  void onAnimate() override {
    // By index: a completion handler may ask for more, which then waits for the next frame.
    for (std::size_t i = 0, count = motions.size(); i < count; ++i) {
      if (!advance(motions[i], gameTime().delta)) continue;
      const Completion completion = motions[i].request.onComplete;
      if (completion.target) completion.target->send(completion.handler);
    }
    std::erase_if(motions, [](const Motion& motion) { return motion.over; });
  }

 private:
  void begin(Motion& motion) {
    // It takes over from whatever runs, and from what was asked for earlier and still waits.
    for (Motion& other : motions) {
      other.over |= other.kind == motion.kind && (other.begun || &other < &motion);
    }
    motion.begun = true;

    const Tween& request = motion.request;
    const std::array targets{request.x, request.y, request.z};
    motion.from = read(object(), motion);
    motion.to = request.to.value_or(motion.from);
    for (int axis = 0; axis < 3; ++axis) {
      motion.axes[axis] = request.to || targets[axis];
      motion.to[axis] = targets[axis].value_or(motion.to[axis]);
      const float way = motion.to[axis] - motion.from[axis];
      if (motion.kind == Kind::kRotate && std::abs(way) > 180) {
        motion.to[axis] -= std::copysign(360.f, way);
      }
    }
    if (motion.durationSet) return;
    motion.duration =
        request.speed > 0 ? glm::distance(motion.from, motion.to) / request.speed : request.time;
  }

  /// True when a pass has ended.
  bool advance(Motion& motion, float seconds) {
    if (motion.over || motion.paused) return false;
    motion.elapsed += seconds;
    const double running = motion.elapsed - motion.request.delay;
    if (running < -kTimeTolerance) return false;
    if (!motion.begun) begin(motion);

    const bool ended = running + kTimeTolerance >= motion.duration;
    show(object(), motion, ended ? 1 : static_cast<float>(running / motion.duration));
    if (!ended) return false;
    // The rest of the frame goes to the next pass, so that a loop keeps its period.
    motion.elapsed = std::min<double>(running - motion.duration, seconds);
    motion.over = motion.request.loop == Loop::kNone;
    if (motion.request.loop == Loop::kPingPong) motion.backwards = !motion.backwards;
    return true;
  }
};

std::span<Motion> motionsOf(const Object& object) {
  Tweener* tweener = object.tryGet<Tweener>();
  return tweener ? std::span(tweener->motions) : std::span<Motion>();
}

}  // namespace

void moveTo(Object& object, const Tween& tween) {
  object.getOrAdd<Tweener>().request(Kind::kMove, tween);
}

void rotateTo(Object& object, const Tween& tween) {
  object.getOrAdd<Tweener>().request(Kind::kRotate, tween);
}

void scaleTo(Object& object, const Tween& tween) {
  object.getOrAdd<Tweener>().request(Kind::kScale, tween);
}

void pauseTweens(Object& object) {
  for (Motion& motion : motionsOf(object)) motion.paused = true;
}

void resumeTweens(Object& object) {
  for (Motion& motion : motionsOf(object)) motion.paused = false;
}

void stopTweens(Object& object) {
  for (Motion& motion : motionsOf(object)) motion.over = true;
}

void setTweenDuration(Object& object, float seconds) {
  for (Motion& motion : motionsOf(object)) {
    motion.duration = seconds;
    motion.durationSet = true;
  }
}

bool isTweening(const Object& object) {
  return !std::ranges::all_of(motionsOf(object), &Motion::over);
}

}  // namespace wf
