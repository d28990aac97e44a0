/*
 * Gives every entity a serial and a slot, reusing freed slots first. Destruction raises the slot's
 * generation, so a Ref that stored generation 1 tests false once the slot is at 2, even after
 * another entity has moved in. Serials are not reused.
 */
#include "engine/scene/ref.h"

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace wf {
namespace {
std::vector<std::uint32_t> freeSlots;
std::uint64_t nextSerial = 0;
}  // namespace

void detail::throwDeadReference(bool wasSet) {
  throw SceneError(wasSet ? "used a reference to something destroyed" : "used an empty reference");
}

void detail::throwBadIndex(long index, std::size_t size) {
  throw SceneError(fmt::format("asked for entry {} of {}", index, size));
}

Entity::Entity() : serial_(nextSerial++) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(detail::slots.size()));
    detail::slots.emplace_back();
  }
  slot_ = freeSlots.back();
  freeSlots.pop_back();
  detail::slots[slot_].entity = this;
}

Entity::~Entity() {
  ++detail::slots[slot_].generation;
  freeSlots.push_back(slot_);
}

void Entity::destroy(float seconds) { world().scheduleDestruction(*this, seconds); }

}  // namespace wf
