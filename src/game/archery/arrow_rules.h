#pragma once

#include "engine/scene/world.h"

namespace wf {

/// Scores what its object strikes. It sits on every arrow and on every bomb.
class fruitcollect : public Component {
 public:
  /// Entries of `fruitobj`.
  enum Effect { kOrange, kMelon, kPineapple, kApple, kBanana, kBomb };
  /// Entries of `score`.
  enum Balloon { kRed, kGreen, kYellow, kOrangeBalloon, kSpecial };
  static constexpr std::array<std::string_view, 5> kBalloonTags{"BallonR", "BallonG", "BallonY",
                                                                "BallonO", "BallonSB"};

  Array<Template> score;     ///< Pop-ups, by balloon.
  Array<Template> fruitobj;  ///< Hit effects.

  /// The coins that the fruit with this effect pays.
  static int coinsFor(Effect fruit);

  void onCollisionBegin(const Contact& contact) override;
  void wait() { check = false; }
  void wait1() { check1 = false; }

 private:
  struct FruitRule;

  void hitFruit(const FruitRule& rule, const Contact& contact);
  void hitBalloon(Balloon colour, const Contact& contact);
  void hitPerson(Object& person);
  void explode(Object& bomb, Vec3 point);

  bool check = false;   ///< It has just scored a melon or a pineapple.
  bool check1 = false;  ///< It has just burst a balloon.
};

}  // namespace wf
