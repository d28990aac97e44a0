/*
 * Plays keyframe clips on an object and its children. `play` picks a clip, `bindJoints` matches
 * its tracks to joints, and `onAnimate` samples them and poses the objects. A joint's value is an
 * offset from the rest pose noted when the joint was made, and a change of clip blends from the
 * value it had then. Joints refer to tracks by index, so `add` and `play` clear `bound_` to have
 * them matched again.
 */
#include "engine/motion/animation.h"

#include <algorithm>

namespace wf {
namespace {

constexpr float kFadeSeconds = 0.15f;

// The value that leaves the rest pose as it is: a scale is multiplied in, a move or turn is added
// on.
Vec3 neutral(Channel channel) { return Vec3(channel == Channel::kScale ? 1.f : 0.f); }

Vec3 sample(const Track& track, float time) {
  // The first key later than `time`, so the keys must be sorted. With keys at 0, 1 and 3, time 2
  // falls halfway between the last two. As `next` is strictly later than `time`, the division
  // below is never by zero.
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Keyframe::time);
  if (next == track.keys.begin()) return next->value;
  const Keyframe& previous = *std::prev(next);
  if (next == track.keys.end()) return previous.value;
  const float part = (time - previous.time) / (next->time - previous.time);
  return glm::mix(previous.value, next->value,
                  track.eased ? glm::smoothstep(0.f, 1.f, part) : part);
}

}  // namespace

float Clip::length() const {
  float longest = 0;
  // `back` needs at least one key, which `add` sees to by dropping empty tracks.
  for (const Track& track : tracks) longest = std::max(longest, track.keys.back().time);
  return longest;
}

Animation& Animation::add(Clip clip) {
  std::erase_if(clip.tracks, [](const Track& track) { return track.keys.empty(); });
  if (defaultClip.empty()) defaultClip = clip.name;
  const int index = find(clip.name);
  (index < 0 ? states_.emplace_back() : states_[index]).clip = std::move(clip);
  bound_ = false;
  return *this;
}

int Animation::find(std::string_view name) const {
  const auto match =
      std::ranges::find_if(states_, [&](const State& state) { return state.clip.name == name; });
  return match == states_.end() ? -1 : static_cast<int>(match - states_.begin());
}

int Animation::indexOf(std::string_view name) const {
  const int index = find(name);
  if (index < 0) throw SceneError(fmt::format("found no clip \"{}\"", name));
  return index;
}

void Animation::play(std::string_view name) {
  if (isPlaying(name)) return;
  const bool first = current_ < 0;
  // An unknown name throws here, before anything has changed.
  current_ = indexOf(name);
  // The first clip has nothing to blend from, so it shows at full strength at once.
  fade_ = first ? 1 : 0;
  time_ = 0;
  playing_ = true;
  bound_ = false;
}

bool Animation::isPlaying(std::string_view name) const {
  return playing_ && states_[current_].clip.name == name;
}

void Animation::setFlag(const std::string& name, bool value) {
  if (value) {
    flags_.insert(name);
    if (find(name) >= 0) play(name);
  } else {
    flags_.erase(name);
    if (isPlaying(name)) name == defaultClip ? stop() : play();
  }
}

void Animation::onStart() {
  if (playsAutomatically && current_ < 0 && !defaultClip.empty()) play();
}

void Animation::bindJoints() {
  bound_ = true;
  for (Joint& joint : joints_) {
    // Joints that the new clip does not use stay at -1 and fade back to rest.
    joint.track = -1;
    joint.fadeFrom = joint.value;
  }
  const std::vector<Track>& tracks = states_[current_].clip.tracks;
  for (int i = 0; i < std::ssize(tracks); ++i) {
    const Track& track = tracks[i];
    const Ref<Object> target = track.target.empty() ? object() : object().findChild(track.target);
    if (!target) continue;  // It has come off, as a dropped tray does.
    auto joint = std::ranges::find_if(joints_, [&](const Joint& it) {
      return it.object == target && it.channel == track.channel;
    });
    if (joint == joints_.end()) {
      // Noted only for a new joint: one kept from the last clip may be in mid-motion, so its
      // present pose is not its rest.
      const Vec3 rest =
          track.channel == Channel::kScale ? target->localScale() : target->localPosition();
      joint = joints_.insert(joint, {target, track.channel, rest, target->localRotation(),
                                     neutral(track.channel), neutral(track.channel)});
    }
    joint->track = i;
  }
}

void Animation::Joint::pose(Vec3 newValue) {
  value = newValue;
  if (channel == Channel::kMove) object->setLocalPosition(rest + value);
  if (channel == Channel::kTurn) object->setLocalRotation(restRotation * fromEuler(value));
  if (channel == Channel::kScale) object->setLocalScale(rest * value);
}

void Animation::onAnimate() {
  if (!playing_) return;
  if (!bound_) bindJoints();
  const auto& [clip, speed] = states_[current_];
  const float length = clip.length();
  time_ += gameTime().delta * speed;
  if (clip.playback == Playback::kLoop) {
    time_ = length > 0 ? glm::mod(time_, length) : 0;
  } else if (time_ >= length) {
    playing_ = false;
  }
  // A frame of 0.015 s adds a tenth. The cap makes the end exactly 1, which the test at the end
  // relies on. A clip that has just finished goes straight to 1, as this is its last pose.
  fade_ = playing_ ? std::min(fade_ + gameTime().delta / kFadeSeconds, 1.f) : 1;

  const bool resting = !playing_ && clip.playback == Playback::kOnce;
  for (Joint& joint : joints_) {
    if (!joint.object) continue;
    const Vec3 goal = joint.track < 0 || resting ? neutral(joint.channel)
                                                 : sample(clip.tracks[joint.track], time_);
    joint.pose(glm::mix(joint.fadeFrom, goal, fade_));
  }
  // A joint that is back at rest is free for others to pose.
  if (fade_ == 1) std::erase_if(joints_, [](const Joint& joint) { return joint.track < 0; });
}

Clip spinClip(Vec3 degreesPerSecond, std::string target) {
  // 90 degrees a second about y makes a turn in 4 s, so the last key is 360 and the loop joins up.
  // The speed must not be zero, as its length is the divisor.
  const float period = 360 / glm::length(degreesPerSecond);
  const std::vector<Keyframe> keys{{0, {}}, {period, degreesPerSecond * period}};
  return {"spin", Playback::kLoop, {{std::move(target), Channel::kTurn, keys, false}}};
}

Track swingTrack(std::string target, Channel channel, Vec3 from, Vec3 to, float period) {
  // Ending on `from` lets the track loop without a jump.
  return {std::move(target), channel, {{0, from}, {period / 2, to}, {period, from}}};
}

}  // namespace wf
