#pragma once

#include "engine/widgets/image.h"

namespace wf {

/// Attends a dialog that others tween to its parent's origin and away again. It dims and blocks the
/// screen as the dialog comes in, and parks it just off screen, so that it always returns promptly.
class SlidingDialog : public Component {
 public:
  float reach = 1;    ///< How far from the origin it is parked, along either axis.
  Ref<Object> card;   ///< What is seen; hidden while parked.
  Ref<Image> dimmer;  ///< Behind the card; hidden while parked.
  float dim = 0.6f;   ///< The dimmer's opacity once the dialog has arrived.

  void onLateFrame() override;
  /// Whether its card is out: from the frame on which it leaves its parking place until it is back.
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace wf
