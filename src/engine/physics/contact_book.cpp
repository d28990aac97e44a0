/*
 * Collects the contacts of a step and, at its end, turns them into hooks for beginning, lasting
 * and ending touch. note() fills noted_ during the step; report() moves those entries into
 * touching_, and whether the pair was already there decides between the first hook and the stay
 * hook. Pairs in touching_ that were not noted again are dropped, and only triggers hear of that.
 */
#include "engine/physics/contact_book.h"

#include "engine/physics/simulation.h"

namespace wf {
namespace {

/// Who hears of a collider's contacts. Taken before any hook runs, as hooks may regroup things.
struct Party {
  explicit Party(Collider& collider) : own(collider.object()), body(bodyOf(collider)) {}

  template <class Hook, class Argument>
  void notify(Hook hook, Argument&& argument) const {
    own.notify(hook, argument);
    // With no body, or a body on the collider's own object, there is one listener, which must not
    // hear twice.
    if (&body != &own) body.notify(hook, argument);
  }

  static Object& bodyOf(Collider& collider) {
    const Ref<RigidBody> body = ColliderState::of(collider).body;
    return body ? body->object() : collider.object();
  }

  Object& own;
  Object& body;
};

void tellTrigger(const Meeting& meeting, void (Component::*hook)(Object&)) {
  const Party first(*meeting.first), second(*meeting.second);
  first.notify(hook, second.own);
  second.notify(hook, first.own);
}

void tellCollision(const Meeting& meeting, void (Component::*hook)(const Contact&)) {
  const Party first(*meeting.first), second(*meeting.second);
  const auto& [point, normal, velocity] =
      std::tie(meeting.point, meeting.normal, meeting.relativeVelocity);
  first.notify(hook, Contact{second.own, second.body, point, normal, velocity});
  // Normal and velocity are turned round, so that each side reads them from its own standpoint.
  second.notify(hook, Contact{first.own, first.body, point, -normal, -velocity});
}

}  // namespace

ContactBook::Pair ContactBook::pairOf(const Collider& one, const Collider& other) {
  // Serials 7 and 3 give {3, 7} whichever comes first, so a pair has one key.
  return {std::min(one.serial(), other.serial()), std::max(one.serial(), other.serial())};
}

void ContactBook::note(const Meeting& meeting) {
  noted_.try_emplace(pairOf(*meeting.first, *meeting.second), meeting);
}

bool ContactBook::touchedBefore(const Collider& one, const Collider& other) const {
  return touching_.contains(pairOf(one, other));
}

void ContactBook::report() {
  // Each pair leaves its map before its hooks run, because they may make the book forget others.
  std::vector<Pair> ended;
  for (const auto& [pair, meeting] : touching_) {
    if (!noted_.contains(pair)) ended.push_back(pair);
  }
  while (!noted_.empty()) {
    auto entry = noted_.extract(noted_.begin());
    // A copy, since a hook may call forget() and erase the entry while the meeting is still in
    // use.
    const Meeting meeting = entry.mapped();
    // For a known pair the insertion fails and touching_ keeps its older Meeting.
    const bool begins = touching_.insert(std::move(entry)).inserted;
    if (meeting.trigger) {
      tellTrigger(meeting, begins ? &Component::onTriggerEnter : &Component::onTriggerStay);
    } else {
      tellCollision(meeting, begins ? &Component::onCollisionBegin : &Component::onCollisionStay);
    }
  }
  for (const Pair& pair : ended) {
    const auto entry = touching_.extract(pair);
    // The node is empty if a hook has had the pair forgotten since `ended` was filled.
    if (entry && entry.mapped().trigger) tellTrigger(entry.mapped(), &Component::onTriggerExit);
  }
}

void ContactBook::forget(const Collider& collider) {
  const auto involved = [serial = collider.serial()](const auto& entry) {
    return entry.first.first == serial || entry.first.second == serial;
  };
  std::erase_if(noted_, involved);
  std::erase_if(touching_, involved);
}

}  // namespace wf
