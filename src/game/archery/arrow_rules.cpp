/*
 * Decides what a collision of an arrow or a bomb means from the tag of the thing struck. Fruit and
 * balloons pay out in coins, arrows or lowered target counts, and `fruitok` reads those counts to
 * end the level. A bomb or a person loses the level at once, through the same `fruitok`. The flags
 * `check` and `check1` block repeated scoring for a second, and timers clear them.
 */
#include "game/archery/arrow_rules.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/motion/animation.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/archery/outcome_watcher.h"
#include "game/archery/spawner.h"
#include "game/state/game_manager.h"
#include "game/state/progress.h"

namespace wf {

struct fruitcollect::FruitRule {
  std::string_view tag;
  Effect effect;
  int coins;
  int GameManager::*targets = nullptr;  ///< The count that it lowers; none for bonus fruit.

  static const std::array<FruitRule, 5> kAll;
};

const std::array<fruitcollect::FruitRule, 5> fruitcollect::FruitRule::kAll{{
    {"Orange", kOrange, 10},
    {"Melon", kMelon, 20, &GameManager::totalwatermelon},
    {"Pineapple", kPineapple, 30, &GameManager::totalpineapple},
    {"Apple", kApple, 40},
    {"Banana", kBanana, 50},
}};

namespace {

constexpr int kArrowsReturned = 2;
constexpr float kGuardSeconds = 1;
constexpr float kFallSeconds = 3;

// Calls the watcher's `wait1` directly, so this loss skips the one-second delay that running out
// of arrows has.
void loseLevel() {
  game().gameover = true;
  fruitok& watcher = namedObject("GamePlay").get<fruitok>();
  watcher.controloff();
  watcher.wait1();
}

/// Lets an object fall on its own, however its holder goes on moving.
void drop(Object& load) {
  // A tween left running would go on moving the load against its fall.
  stopTweens(load);
  load.setParent({});
  load.getOrAdd<RigidBody>();
}

// A burst balloon stays in its group with its renderer off, so visibility tells which ones are
// whole.
bool hasWholeBalloon(const Object& group) {
  return std::ranges::any_of(group.children(), [](Ref<Object> child) {
    return std::ranges::count(fruitcollect::kBalloonTags, child->tag()) > 0 &&
           child->get<Renderer>().enabled();
  });
}

}  // namespace

int fruitcollect::coinsFor(Effect fruit) {
  // `kBomb` has no rule, so it pays 0.
  const auto rule = std::ranges::find(FruitRule::kAll, fruit, &FruitRule::effect);
  return rule == FruitRule::kAll.end() ? 0 : rule->coins;
}

void fruitcollect::onCollisionBegin(const Contact& contact) {
  const std::string_view tag = contact.other.tag();
  const auto fruit = std::ranges::find(FruitRule::kAll, tag, &FruitRule::tag);
  const auto balloon = std::ranges::find(kBalloonTags, tag);
  if (fruit != FruitRule::kAll.end()) {
    hitFruit(*fruit, contact);
  } else if (balloon != kBalloonTags.end()) {
    // The offset in `kBalloonTags` becomes the enum value, so both must keep the same order:
    // "BallonY" is at 2, which is `kYellow`.
    hitBalloon(static_cast<Balloon>(balloon - kBalloonTags.begin()), contact);
  } else if (tag == "Bomb") {
    explode(contact.other, contact.point);
  } else if (tag == "road" && object().tag() == "Bomb") {
    explode(object(), contact.point);
  } else if (tag == "Enemy" || tag == "Enemy1") {
    hitPerson(contact.other);
  } else if (tag == "endingpoint") {
    logDebug("ok");
    object().destroy();
  }
}

void fruitcollect::hitFruit(const FruitRule& rule, const Contact& contact) {
  GameManager& state = game();
  if (rule.targets) {
    // Bonus fruit neither sets this guard nor is stopped by it. While it is up, `hitPerson` does
    // nothing either.
    if (std::exchange(check, true)) return;
    callLater(kGuardSeconds, &fruitcollect::wait);
  }
  namedObject("Fruitsound").get<AudioSource>().play();
  // In a level with an end, a melon lowers `totalwatermelon` by one and returns no arrows. An
  // orange, or a melon in an endless mode, returns two arrows instead.
  if (rule.targets && !state.isEndless()) {
    --(state.*rule.targets);
  } else {
    state.arrowcount += kArrowsReturned;
  }
  // It stays until the frame ends, but a second arrow in that frame must not score it again.
  contact.other.setTag("").destroy();
  spawn(fruitobj[rule.effect], contact.point);
  addCoins(rule.coins);
}

void fruitcollect::hitBalloon(Balloon colour, const Contact& contact) {
  if (std::exchange(check1, true)) return;
  callLater(kGuardSeconds, &fruitcollect::wait1);
  Object& balloon = contact.other;
  balloon.get<AudioSource>().play();
  // The balloon is hidden, not destroyed, because its own audio source is playing and its load is
  // still its child.
  balloon.get<Renderer>().setEnabled(false);
  balloon.get<Collider>().setEnabled(false);

  Object& group = *balloon.parent();
  if (colour == kSpecial) stopTweens(group);
  if (auto* riser = group.tryGet<arrowmove>()) riser->destroy();
  Object& load = balloon.child(0);
  drop(load);
  load.destroy(kFallSeconds);
  // Counted after the renderer went off, so the balloon just burst is left out. In a group of two,
  // the first burst keeps the group and the second removes it.
  if (!hasWholeBalloon(group)) group.destroy(kFallSeconds);

  game().arrowcount += kArrowsReturned;
  spawn(score[colour], contact.point);
  // An ordinary balloon uses up what struck it; the special one lets it go on.
  if (colour != kSpecial) object().destroy();
}

void fruitcollect::hitPerson(Object& person) {
  if (check) return;
  if (person.tag() == "Enemy") {
    person.get<Animation>().play("Backward");
    drop(person.child(0));
  } else {
    // The struck part lies three levels below the object that holds the animation.
    person.parent()->parent()->parent()->get<Animation>().play("Death");
  }
  loseLevel();
}

// The bomb may be the thing struck or, on the road, this component's own object.
void fruitcollect::explode(Object& bomb, Vec3 point) {
  namedObject("Player").get<AudioSource>().play();
  bomb.destroy();
  spawn(fruitobj[kBomb], point);
  loseLevel();
}

}  // namespace wf
