// The ramming duel: a fixed group of cars, each to be rammed until its bar is empty.
#pragma once

#include <array>

#include "engine/widgets/image.h"

namespace wf {

inline constexpr int kMostRivals = 5;
inline constexpr int kAllRivals =
    24;  ///< Of all levels together; the scene's arrays hold them all.

/// One level's duel. Its rivals are counted from 0 and tagged from "enemy1".
struct Duel {
  int level, rivals;
  int first;     ///< The place of its first rival among all of them.
  float damage;  ///< Of one ram.

  // A rival's entries in the arrays.
  int barOf(int rival) const { return first + rival; }
  int carOf(int rival) const { return first + rival - 1; }  ///< Level 1's rival has none.
  int heldOf(int rival) const { return first + rival + 1; }
};

/// Null for a level that has no duel.
const Duel* duelOf(int level);

/// On the player's trigger: each rival that enters it is rammed.
class enemyhealth : public Component {
 public:
  Refs<Image> barfilling;  ///< The rivals' health, by Duel::barOf.
  Refs<Object> fire;       ///< Lit on a battered rival, by Duel::barOf.
  Refs<Object> cars;       ///< By Duel::carOf.
  Ref<Object> winpoint;    ///< Carries `moveup`.

  void onFrame() override;
  void onTriggerEnter(Object& other) override;
  // Three seconds after its kill a rival is taken away: "enemy1" to "enemy5".
  void wait() { towAway(0); }
  void wait1() { towAway(1); }
  void wait2() { towAway(2); }
  void wait3() { towAway(3); }
  void wait4() { towAway(4); }

 private:
  void ram(const Duel& duel, int rival);
  void towAway(int rival);

  std::array<bool, kMostRivals> ok{};     ///< That rival's fire is to be lit.
  std::array<bool, kMostRivals> check{};  ///< That rival has been counted as a kill.
};

/// On the player's trigger: knocks a rival away, so that a ram does not settle into a shove.
struct Shunt : Component {
  void onTriggerEnter(Object& other) override;
};

/// The duel's two camera moves: before it, while the cars are held, and after the win.
class moveup : public Component {
 public:
  static constexpr float kIntroHeight = 15.68f, kWinHeight = 14;  ///< Where `win` is taken.

  Ref<Object> camer;  ///< The camera of both moves.
  Ref<Object> win;    ///< What is moved.
  Ref<Object> arrow;  ///< Shown after the win of level 1.
  Refs<Object> car;   ///< The player's, then the rivals' by Duel::heldOf.

  Handlers handlers() const override;
  void onStart() override { glide(kIntroHeight, "stop2"); }
  void stop2();  ///< The intro is over: the cars are let go.
  void Down();   ///< The duel is won.
  void stop3();  ///< The second move is over.

 private:
  void glide(float height, std::string then);
};

/// Sits beside `moveup` and hears the same calls: hands over the controls, and ends the level.
class DuelReferee : public Component {
 public:
  Ref<Object> controls;

  Handlers handlers() const override;
  void onStart() override { setPlaying(false); }

 private:
  void setPlaying(bool playing);
  void begin() { setPlaying(true); }
  void declareWinner();
  void announce();
};

}  // namespace wf
