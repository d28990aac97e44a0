#pragma once

#include <map>

#include "engine/physics/collider.h"

namespace wf {

/// Two colliders in contact. The vectors are as the first sees them.
struct Meeting {
  Ref<Collider> first, second;
  bool trigger = false;
  Vec3 point, normal, relativeVelocity;
};

/// Remembers what touched in the last step, and turns the difference into calls of the hooks.
class ContactBook {
 public:
  /// Notes a contact of this step. The first note of a pair holds.
  void note(const Meeting& meeting);
  bool touchedBefore(const Collider& one, const Collider& other) const;
  /// Reports the step's contacts, pair by pair in the colliders' creation order; then the exits.
  void report();
  /// Drops a collider's contacts without a word.
  void forget(const Collider& collider);

 private:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;

  static Pair pairOf(const Collider& one, const Collider& other);

  std::map<Pair, Meeting> noted_, touching_;
};

}  // namespace wf
