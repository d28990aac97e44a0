#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace wf {

/// The route arrow: turns its object toward the errand's next target.
class ArrowLookAt : public Component {
 public:
  static constexpr int kTargets = 59;

  Refs<Object> point;

  /// The entry of `point` for that progress; nothing where the arrow keeps its direction.
  static std::optional<int> targetFor(int level, int controlSet, int code);

  void onFrame() override;
};

/// An object tagged "Ok" that a press sends far away, while the errand vehicle is parked.
class buttoncode : public Component {
 public:
  void onStart() override { col = object().get<Collider>(); }
  void onFrame() override;
  void btnok() { logDebug("jjj"); }

 private:
  void pressAt(Vec2 pixel);

  Ref<Collider> col;
};

}  // namespace wf
