#pragma once

#include "engine/motion/pilot.h"

namespace wf {

/// Drives the CarController of its object. Switched off, it lets go of wheel and pedals.
class CarDriver : public Component {
 public:
  Course course;       ///< Its speed also holds for a chase.
  Ref<Object> target;  ///< While this is active it is chased, and the course left aside.

  void onStep() override;
  void onDisable() override { obey({}); }

 private:
  void obey(std::optional<Pilot::Advice> advice);

  Pilot pilot_;
};

}  // namespace wf
