/*
 * Lets bodies react to what they touch or enter, chosen by the other object's tag. The effects
 * range from pushes, spins and snapped headings to slow motion, weightless sections and a
 * collapsing bridge. Some reach beyond the object itself: the time scale and the game state are
 * shared, so a change here is seen by other code. Delayed steps run through callLater() or a
 * routine, after the event that began them has returned.
 */
#include "game/scenery/zones.h"

#include "engine/physics/physics.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

/// Headings within ten degrees of an axis.
struct HeadingRange {
  float from, to;
  std::string_view debugLine;
};
// Straight ahead needs two entries because the heading wraps there: 355 and 5 are both close to 0.
// An entry without a text gets no log line of its own.
constexpr HeadingRange kStraightHeadings[] = {
    {350, 360, "okkd"}, {0, 10, "okkd1"}, {260, 280}, {80, 100}, {170, 190}};

/// Rounded, so that a heading set exactly on a bound is read exactly on it.
float headingOf(const Object& object) {
  // Rounds to thousandths of a degree: 79.9998 becomes 80 and so falls inside the range that
  // starts at 80.
  return wrapAngle(std::round(object.euler().y * 1000) / 1000);
}

}  // namespace

void force::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() == "force")
    object().get<RigidBody>().addForce(object().right() * 40000.f);
}

void force::onTriggerEnter(Object& other) {
  if (other.tag() == "force") boostIfStraight();
  if (other.tag() == "slow") {
    gameTime().scale = 0.1f;
    callLater(0.35f, &force::wait);
  }
}

void force::boostIfStraight() {
  const float heading = headingOf(object());
  logDebug("dvnjvn");
  logDebug("{}", heading);
  for (const auto& [from, to, debugLine] : kStraightHeadings) {
    // Both bounds belong to the range, so 10 still gets the push and 45 matches nothing. The first
    // match returns, which limits the push to one per entry.
    if (heading < from || heading > to) continue;
    if (!debugLine.empty()) logDebug("{}", debugLine);
    return object().get<RigidBody>().addForce(object().forward() * 800000.f);
  }
}

void force::wait() {
  gameTime().scale = 1;
  // On the first level the vehicle lands level and within a degree of straight ahead.
  if (game().i_CurrentLevel == 1) object().setLocalEuler({0, object().localRotation().y, 0});
}

Handlers freez::handlers() const {
  static const Handler kHandlers[] = {{"wait", &freez::wait}};
  return kHandlers;
}

// Each entry tag has its exit tag, and both must name the same section. The section is also the
// index into use, which therefore needs two elements.
void freez::onTriggerEnter(Object& other) {
  if (other.tag() == "force") enter(kFirst, coll);
  if (other.tag() == "force2") enter(kSecond, coll2);
  if (other.tag() == "force1") leave(kFirst, coll1, coll);
  if (other.tag() == "force3") {
    game().down = true;
    leave(kSecond, coll3, coll2);
  }
}

void freez::enter(Section section, Ref<Object> shown) {
  RigidBody& body = player->get<RigidBody>();
  body.useGravity = false;
  shown->setActive(true);
  body.angularDrag = 0.05f;
  body.addTorque(object().forward() * 15000.f * gameTime().delta);
  camer->setActive(true);
  use[section]->setActive(true);
}

void freez::leave(Section section, Ref<Object> exit, Ref<Object> shown) {
  exit->setActive(false);
  shown->setActive(false);
  RigidBody& body = player->get<RigidBody>();
  // Sets fixed values instead of restoring those from before enter(): the mass becomes 1000
  // whatever it was, and the angular drag of 0.05 stays.
  body.mass = 1000;
  body.useGravity = true;
  body.freezePosition = body.freezeRotation = glm::bvec3(false);
  camer->setActive(false);
  use[section]->setActive(false);
}

void newhadel::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() == "jump") object().get<RigidBody>().angularVelocity = {0, 20, 0};
}

void collid::onTriggerEnter(Object& other) {
  if (other.tag() != "Ok") return;
  RigidBody& body = object().get<RigidBody>();
  body.mass = 15;
  body.drag = body.angularDrag = 5;
}

void collisionmove::onCollisionStay(const Contact& contact) {
  const auto face = [this](float heading) { object().setLocalEuler({0, heading, 0}); };
  if (contact.other.tag() == "move") {
    if (headingOf(object()) > 90) face(90);
    // Reads the heading again after the line above. A heading of 120 has just become 90 and stays
    // there, while 60 goes to 0.
    if (headingOf(object()) < 90) face(0);
  } else if (contact.other.tag() == "win") {
    // One reading serves both tests, so a call turns the body at most once: 60 goes to 90, 130
    // goes to 0, and 90 to 120 is left alone.
    const float heading = headingOf(object());
    if (heading < 90) face(90);
    if (heading > 120) face(0);
  }
}

void misspart::onCollisionBegin(const Contact& contact) {
  logDebug("{}", contact.other.tag());
  if (contact.other.tag() != "floor") return;
  object().destroy();
  spawn(part, contact.point);
}

Handlers Bridg::handlers() const {
  static const Handler kHandlers[] = {{"wait", &Bridg::wait}};
  return kHandlers;
}

// Takes the planks once, so children added later never fall. Erasing from this list does not
// detach a plank from the bridge.
void Bridg::onStart() { std::ranges::copy(object().children(), std::back_inserter(BrigdePart)); }

void Bridg::onTriggerEnter(Object& other) {
  if (other.tag() == "myCar") run(DestroyBridge());
}

Routine Bridg::DestroyBridge() {
  // Replaces any value that was set before the collapse.
  timer = 0.35f;
  // Several collapses may share the list, so its first plank is read afresh after the wait.
  while (!BrigdePart.empty()) {
    BrigdePart.front()->get<RigidBody>().setKinematic(false);
    co_await afterSeconds(timer);
    BrigdePart.front()->get<BoxCollider>().trigger = true;
    // The last plank is kept, so front() has an element after every wait, even if another collapse
    // has shortened the list meanwhile.
    if (BrigdePart.count() > 1) BrigdePart.erase(BrigdePart.begin());
  }
}

}  // namespace wf
