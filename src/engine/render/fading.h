#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace wf {

/// Draws what stands in the way of a view see-through, and brings it back smoothly once it no
/// longer does. What fades is drawn with copies of its materials, so that nothing sharing them
/// fades with it, and has its own back, untouched, once it is whole again. Faded, it still casts
/// its shadow, and shows only its nearest surfaces.
class Fading {
 public:
  /// Under half opacity, which counts as not drawn.
  static constexpr float kFadedTo = 0.3f;
  static constexpr float kFadingIn = 2;  ///< Opacity a second, back to whole.

  Fading() = default;
  Fading(const Fading&) = delete;
  Fading& operator=(const Fading&) = delete;
  ~Fading() { clear(); }

  /// `inTheWay` goes see-through at once; what faded before and is not in it comes back in by
  /// `seconds` at the pace.
  void step(std::span<const Ref<MeshRenderer>> inTheWay, float seconds);
  void clear();  ///< Everything whole again at once.
  bool empty() const { return faded_.empty(); }

 private:
  struct Faded {
    Ref<MeshRenderer> renderer;
    Array<MaterialPtr> own;  ///< Its materials, given back when it is whole.
    float opacity = 1;
  };
  static void restore(Faded& faded);

  std::vector<Faded> faded_;
};

}  // namespace wf
