// The part of an errand before the vehicle.
#pragma once

#include "game/ui/sprite_button.h"

namespace wf {

/// Walks the body of its object, and the figure on it, by three held buttons.
class Walker : public Component {
 public:
  Ref<SpriteButton> forward, left, right;

  void onFrame() override;

 private:
  float pace_ = 0;
};

/// On the walker: opens the cash machine, offers the vehicle, and changes over to it.
class controlswitch : public Component {
 public:
  enum Control {
    kWalker,
    kWalkingControls,
    kDrivingControls,  ///< With 3 to 5.
    kVehicle = 6,
    kMachineView,  ///< Shown at the cash machine, and again at Sit.
    kSecondBody,
    kFirstGoal = 12,
    kSeat,
    kControlCount
  };
  static constexpr int kMarkers = 12;

  Refs<Object> controls;
  Refs<Object> points;  ///< Route markers, of which Sit swaps a pair on some levels.
  Ref<Object> cam;      ///< The walker's camera.
  Ref<Object> cam1;     ///< The vehicle's.
  Ref<Object> sitbtn;

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void onTriggerExit(Object& other) override;
  void Sit();
  void wait() {}

 private:
  void offerSeat(bool offered);
  void leaveWalker();
};

}  // namespace wf
