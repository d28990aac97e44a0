#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wf {

struct Keyframe {
  float time;
  Vec3 value;
};

/// What a track changes, each relative to the pose that the object had when it was first animated.
enum class Channel {
  kMove,   ///< Added to the local position.
  kTurn,   ///< Euler angles about the object's own axes.
  kScale,  ///< Multiplies the local scale.
};

struct Track {
  std::string target;  ///< The name of an object below the animated one; empty for that one itself.
  Channel channel = Channel::kTurn;
  std::vector<Keyframe> keys;  ///< In order of time.
  bool eased = true;           ///< Slows into and out of each key; otherwise it runs evenly.
};

enum class Playback {
  kLoop,
  kOnce,  ///< Then back to the pose at rest.
  kHold,  ///< Then stays in its last pose.
};

struct Clip {
  std::string name;
  Playback playback = Playback::kLoop;
  std::vector<Track> tracks;

  float length() const;
};

/// Plays named clips, one at a time, on its object and those below it. It runs on game time.
class Animation : public Component {
 public:
  std::string defaultClip;         ///< The first clip added, unless it is set.
  bool playsAutomatically = true;  ///< The default clip plays from the start.

  /// Adds a clip, or replaces the one of that name.
  Animation& add(Clip clip);

  /// Fades over to a clip, unless it is playing already. Throws if there is none of that name.
  void play(std::string_view name);
  void play() { play(defaultClip); }
  /// Freezes the pose as it is.
  void stop() { playing_ = false; }
  void stop(std::string_view name) { playing_ = playing_ && !isPlaying(name); }
  bool isPlaying() const { return playing_; }
  bool isPlaying(std::string_view name) const;
  /// Jumps to a moment of the playing clip, so that a crowd does not move in step.
  void seek(float seconds) { time_ = seconds; }

  float speed(std::string_view name) const { return states_[indexOf(name)].speed; }
  void setSpeed(std::string_view name, float speed) { states_[indexOf(name)].speed = speed; }

  /// While a flag is set the clip of its name, if any, plays in place of the default clip.
  void setFlag(const std::string& name, bool value);
  bool flag(const std::string& name) const { return flags_.contains(name); }

  void onStart() override;
  void onAnimate() override;

 private:
  struct State {
    Clip clip;
    float speed = 1;
  };
  /// One channel of one object that some clip has moved.
  struct Joint {
    Ref<Object> object;
    Channel channel;
    Vec3 rest;
    Quat restRotation;
    Vec3 value, fadeFrom;
    int track = -1;  ///< In the present clip; without one the joint goes back to rest.

    void pose(Vec3 newValue);
  };

  int find(std::string_view name) const;
  int indexOf(std::string_view name) const;
  void bindJoints();

  std::vector<State> states_;
  std::vector<Joint> joints_;
  std::set<std::string> flags_;
  int current_ = -1;
  float time_ = 0;
  float fade_ = 1;  ///< From 0, the pose before the clip, to 1.
  bool playing_ = false;
  bool bound_ = false;
};

/// Turns an object round and round, `degreesPerSecond` about one of its own axes.
Clip spinClip(Vec3 degreesPerSecond, std::string target = {});
/// A looping track that swings from `from` to `to` and back in `period` seconds.
Track swingTrack(std::string target, Channel channel, Vec3 from, Vec3 to, float period);

}  // namespace wf
