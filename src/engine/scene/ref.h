// References that cannot dangle. Keep a Ref in a field; use a plain reference only within a call.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace wf {

/// A step reached for something that is not there. The engine logs it and ends that step.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Entity;

namespace detail {
struct Slot {
  Entity* entity = nullptr;
  std::uint32_t generation = 1;
};
/// Outlives the engine, so a reference from an earlier run stays dead. Slot 0 is never used.
inline std::vector<Slot> slots(1);

[[noreturn]] void throwDeadReference(bool wasSet);
[[noreturn]] void throwBadIndex(long index, std::size_t size);
}  // namespace detail

/// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// Grows with every entity made: the creation order.
  std::uint64_t serial() const { return serial_; }

  /// Removes this from the scene at the end of the frame in which `seconds` have passed.
  void destroy(float seconds = 0);

 protected:
  Entity();

 private:
  template <class T>
  friend class Ref;
  friend class World;

  std::uint32_t slot_;
  std::uint64_t serial_;
  bool doomed_ = false;
};

/// A generation-checked reference. It tests false when empty or dead, and throws if used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(U* target) {
    if (!target) return;
    slot_ = static_cast<const Entity*>(target)->slot_;
    generation_ = detail::slots[slot_].generation;
  }
  template <std::derived_from<T> U>
  Ref(Ref<U> other) : slot_(other.slot_), generation_(other.generation_) {}

  explicit operator bool() const { return detail::slots[slot_].generation == generation_; }

  T& operator*() const {
    if (!*this) [[unlikely]]
      detail::throwDeadReference(slot_ != 0);
    return *static_cast<T*>(detail::slots[slot_].entity);
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref&) const = default;

 private:
  template <class U>
  friend class Ref;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// A list set by the scene. An index outside it throws.
template <class T>
class Array : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  int count() const { return static_cast<int>(this->size()); }
  T& operator[](long index) { return this->data()[checked(index)]; }
  const T& operator[](long index) const { return this->data()[checked(index)]; }

 private:
  long checked(long index) const {
    if (index < 0 || index >= count()) detail::throwBadIndex(index, this->size());
    return index;
  }
};

template <class T>
using Refs = Array<Ref<T>>;

}  // namespace wf
