// Scenery that keeps another object, found by name, running along local z.
#pragma once

#include "engine/tween/tween.h"

namespace wf {

/// A run along local z for the object of that name.
struct Lane {
  std::string_view name;
  float z;
  float seconds;
  Loop loop = Loop::kRepeat;

  /// Starts the run unless it is under way or there is no such object.
  void keepRunning() const;
};

/// Keeps a lane running, even after something has stopped it.
class LaneMover : public Component {
 public:
  explicit LaneMover(Lane lane) : lane_(lane) {}

  void onFrame() override { lane_.keepRunning(); }

 private:
  Lane lane_;
};

/// Shuttles the guiding arrow of levels 1 to 3.
struct move : Component {
  void onFrame() override;
};

}  // namespace wf
