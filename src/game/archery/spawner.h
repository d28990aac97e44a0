// What keeps the targets coming in the two endless modes.
#pragma once

#include <array>

#include "engine/motion/animation.h"
#include "engine/scene/world.h"

namespace wf {

/// Throws a target every 4 s in the challenge, and sends up a balloon every 7 s in balloon mode.
class addenemy : public Component {
 public:
  static constexpr int kKinds = 6;

  Refs<Object> position;   ///< Spawn points: for each environment the right one, then the left.
  Array<Template> projet;  ///< Six holders whose first child is thrown, then six balloon groups.

  void onStart() override;
  void addobj();  ///< Spawns one, and asks for the next.

 private:
  void throwTarget(const Object& from);

  std::array<Ref<Object>, 2 * kKinds> pro;  ///< pro to pro11: the last of each template.
  int no = 0;                               ///< The kind drawn.
  int no1 = 0;                              ///< The side drawn.
};

/// Lifts a balloon group to its ceiling and removes it there.
class arrowmove : public Component {
 public:
  Handlers handlers() const override;
  void onStart() override;
  void ok();  ///< It has arrived.
};

/// Starts the archer's "Archery" clip a little after the scene has begun.
class Archerycotrols : public Component {
 public:
  Ref<Object> Player;
  Ref<Animation> ani;

  void onStart() override;
  void wait();
};

}  // namespace wf
