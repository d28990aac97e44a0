#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Hangs its object, upright, below the tip of an arm. It sways after the arm, and is drawn in so
/// as to stay clear of whatever lies beneath.
class Sling : public Component {
 public:
  Ref<Object> tip;
  float length = 0;     ///< At 0 it is pinned to the tip.
  float clearance = 0;  ///< Kept above the scenery, as far as the rope allows.
  Ref<Object> rope;     ///< A child that reaches one unit along z; stretched up to the tip.
  Ref<Object> plumb;    ///< Laid on the scenery below, to show where a load would land.

  void onStart() override { swung_ = tip->position(); }
  void onLateFrame() override;

 private:
  Vec3 swung_, velocity_;  ///< Where it is in its sway; the height is not used.
};

}  // namespace wf
