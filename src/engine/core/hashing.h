// A hash built up from many parts, for telling whether what something is drawn by has changed.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/maths.h"

namespace wf {

/// Folds in each part in turn, so that the same parts in the same order give the same value.
class Hash {
 public:
  template <class... T>
  Hash& add(const T&... parts) {
    (addOne(parts), ...);
    return *this;
  }
  std::size_t value() const { return value_; }

 private:
  void addOne(std::uint64_t part) { value_ = (value_ ^ part) * 1099511628211u; }
  void addOne(const void* pointer) {
    addOne(std::uint64_t{std::bit_cast<std::uintptr_t>(pointer)});
  }
  void addOne(float part) { addOne(std::uint64_t{std::bit_cast<std::uint32_t>(part)}); }
  template <int N>
  void addOne(const glm::vec<N, float>& part) {
    for (int i = 0; i < N; ++i) addOne(part[i]);
  }

  std::size_t value_ = 14695981039346656037u;
};

}  // namespace wf
