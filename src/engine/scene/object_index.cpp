/*
 * Maps each key to a list of objects sorted by serial, so lookups meet them in creation order. The
 * pointers are raw, so an object must be removed under the key it was filed with before it dies or
 * that key changes.
 */
#include "engine/scene/object_index.h"

#include <algorithm>

namespace wf {

void ObjectIndex::add(std::string_view key, Object& object) {
  if (key.empty()) return;
  std::vector<Object*>& objects = entries_[std::string(key)];
  // Sorted insertion matters when an older object is filed late: serial 3 goes between 1 and 5.
  objects.insert(std::ranges::upper_bound(objects, object.serial(), {}, &Object::serial), &object);
}

void ObjectIndex::remove(std::string_view key, Object& object) {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return;
  std::erase(entry->second, &object);
  if (entry->second.empty()) entries_.erase(entry);
}

// The span views the stored list, so adding or removing under this key can invalidate it.
std::span<Object* const> ObjectIndex::filedUnder(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return {};
  return entry->second;
}

Ref<Object> ObjectIndex::firstActive(std::string_view key) const {
  for (Object* object : filedUnder(key)) {
    if (object->activeInScene()) return object;
  }
  return {};
}

Refs<Object> ObjectIndex::allActive(std::string_view key) const {
  Refs<Object> active;
  for (Object* object : filedUnder(key)) {
    if (object->activeInScene()) active.push_back(object);
  }
  return active;
}

}  // namespace wf
