#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Ends an archery level: won when no target is left, lost when the arrows run out.
class fruitok : public Component {
 public:
  Refs<Object> controls;  ///< The bow controls and counters, hidden at the end.

  void onFrame() override;
  void controloff();  ///< Stops the clock and hides the controls and the HUD.
  void wait();        ///< Announces the win.
  void wait1();       ///< Announces the loss.

 private:
  bool check = false;  ///< The outcome has been decided.
};

}  // namespace wf
