#pragma once

#include "engine/widgets/sprite.h"

namespace wf {

/// A picture that can be partly filled, from the left: a health bar, a fade.
class Image : public Sprite {
 public:
  using Sprite::Sprite;

  float fill() const { return clip.width; }
  /// Held between 0 and 1, so that a bar driven below zero reads exactly 0.
  void setFill(float amount) { clip.width = clamp01(amount); }
};

}  // namespace wf
