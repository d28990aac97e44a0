/*
 * Handles the rings, arrows, finish line, time pickups and vehicle resets of a course. The ring
 * count in the game state is the link between the first two: a ring raises it, and the pointer
 * uses it to choose what to aim at. The other components keep their own state, and the pickups add
 * their seconds to the shared timer.
 */
#include "game/missions/race_course.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr std::array kTimeBonuses{10.f, 12.f, 15.f};
constexpr float kPickupAbsence = 20;

}  // namespace

Handlers rings_collect::handlers() const {
  static const Handler kTable[] = {
      {"pass", &rings_collect::pass},
      // A scene may bind these; they have no effect.
      {"coins", &rings_collect::ignore},
      {"levelClear", &rings_collect::ignore},
  };
  return kTable;
}

void rings_collect::onTriggerEnter(Object&) {
  // The flag makes a ring count once, and a ring that pass() has marked beforehand does not count
  // at all.
  if (object().tag() != "point" || std::exchange(once, true)) return;
  const int passed = ++game().rings_collected;
  sound->get<AudioSource>().play();
  if (passed < 1 || passed > kLastArrow) return;
  // The first ring hides entry 0 and shows entry 1. The limit of 25 means `arrows` needs 26
  // entries.
  arrows[passed - 1]->setActive(false);
  arrows[passed]->setActive(true);
}

void arrrows::onFrame() {
  const int pointer = game().indicate, passed = game().rings_collected;
  // Any other value of `indicate` leaves both pointers as they are, as does a count past the last
  // target.
  if ((pointer != 1 && pointer != 2) || passed < 0 || passed > kLastTarget) return;
  indicat[pointer - 1]->lookAt(arrows[passed]->position());
}

void collider_to_create_finish_line::onTriggerEnter(Object& other) {
  if (other.tag() == kRivalTag) {
    logDebug("{}", ++rank);
    logDebug("chal gya ye");
    once = false;
    fx1();
  }
  // The exchange comes after the tag test, so a rival's arrival does not use up the player's.
  if (other.tag() == kPlayerTag && std::exchange(second, false)) {
    namedObject("FXinish").child(0).get<Renderer>().setEnabled(true);
  }
}

void collider_to_create_finish_line::fx1() {
  const Ref<Object> place =
      findObject(fmt::format("finish{}", preferences().getInt("levelConditions")));
  // Without a matching "finish" object the effect stays where it is.
  if (place) namedObject("FXinish").setPosition(place->position()).setRotation(place->rotation());
}

float timerincrease::bonus() const { return kTimeBonuses.at(a); }

void timerincrease::onStart() {
  a = rng().integer(0, kTimeBonuses.size());
  logDebug("{}", a);
}

void timerincrease::onTriggerEnter(Object& other) {
  if (other.tag() != "timer1") return;
  logDebug("{}", other.name());
  sound->get<AudioSource>().play();
  // Any name but "t1" and "t2" counts as the third pickup.
  i = other.name() == "t1" ? 1 : other.name() == "t2" ? 2 : 3;
  other.setActive(false);
  game().timer += bonus();
  // Every absence lasts equally long, so pickups fall due in the order they were taken. With t2
  // taken at 0 s and t1 at 5 s, the front is 2 at 20 s and 1 at 25 s. `i` could not serve here, as
  // it holds only the latest.
  gone_.push_back(i);
  callLater(kPickupAbsence, &timerincrease::wait);
}

void timerincrease::wait() {
  const int pickup = gone_.front();
  gone_.pop_front();
  timers[pickup - 1]->setActive(true);
}

void resetpos::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() == "drmp") check = true;
}

void resetpos::onFrame() {
  // Clearing the flag as it is read turns several contacts before a frame into one reset.
  if (!std::exchange(check, false)) return;
  cars->setLocalPosition(kPosition).setLocalRotation(fromEuler(kEuler));
}

}  // namespace wf
