// What the shells of a sea battle do.
#pragma once

#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace wf {

/// The level on which one hit on the first ship is enough.
inline constexpr int kAmbushLevel = 2;
/// Whether two ships have to be sunk, with three hits each.
inline bool isSeaBattle(int level) { return level == 7 || level == 10; }

struct TargetShip {
  std::string_view name, tag;
};
inline constexpr std::array kTargetShips{TargetShip{"passangership1", "Projectile"},
                                         TargetShip{"passangership2", "Projectile1"}};

/// The player's shell.
class LevelComplete : public Component {
 public:
  Template Explosion;  ///< Placed where it sinks a ship.

  void onCollisionBegin(const Contact& contact) override;

 private:
  void ambush(const Contact& contact);
  void strikeFirst(const Contact& contact);
  void strikeSecond(const Contact& contact);
  void sink(const Contact& contact, float heave);
};

/// A target ship's health, and the ends of the battle.
class shiphealth : public Component {
 public:
  Ref<Image> bar;
  Ref<Object> playerbar;  ///< The player's health.
  Ref<Object> toop;       ///< The cannon panel.
  Ref<Object> enemybar;   ///< Holds both ships' bars.
  Refs<Object> controls;  ///< The ship panel.
  Ref<Object> one, two;   ///< What each ship loses as it sinks.
  Refs<Object> arr;       ///< Their markers.
  Refs<Object> fires;     ///< Their fires; the first ship lights both.

  static shiphealth& of(const TargetShip& ship) { return namedObject(ship.name).get<shiphealth>(); }

  Handlers handlers() const override;
  void damagehealth();
  void damagehealth1() { damagehealth(); }
  void ok() { fires[0]->setActive(true); }
  void ok1() { fires[1]->setActive(true); }
  void ist();       ///< The first ship is sunk.
  void second();    ///< The second is.
  void gameover();  ///< The player is.

 private:
  void wait();
  void wait1();
  void testForWin();
};

/// A shell from a target ship. Enough of them on the player's ship lose the battle.
class EnemyShell : public Component {
 public:
  static constexpr float kDamage = 0.125f;

  void onCollisionBegin(const Contact& contact) override;
};

}  // namespace wf
