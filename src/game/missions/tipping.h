#pragma once

#include "game/level/fade.h"

namespace wf {

/// Tips the dump truck's load, gravel on levels 2 and 11 and sand on 3 and 12, and then fades over
/// to the next vehicle.
class damperdust : public FadingMission {
 public:
  /// Entries of `controls`. The others are the next vehicle's controls.
  enum Piece { kBody, kTailgate, kLoad, kButton, kPile = 9, kPieceCount = 14 };
  static constexpr float kBodyTipped = -75, kTailgateOpen = -60;  ///< Local z angles.

  /// How the pile's local height scale grows.
  struct Growth {
    float full, speed;
  };
  static constexpr Growth kGravelPile{0.9948f, 0.25f}, kSandPile{0.00185f, 0.05f};
  static constexpr float kEmptyingSpeed = 0.25f;  ///< Of the load's height scale.

  damperdust() : FadingMission(kQuickFade) {}

  Refs<Object> controls;
  Ref<Object> car;  ///< The next vehicle,
  Ref<Object> cam;  ///< and its camera.
  Ref<Object> map;
  Ref<Object> stop, stop1;  ///< Shown after the switch.
  Ref<Object> dus;          ///< Hidden after the switch.
  Ref<Object> su1;          ///< Shown after the switch, where sand was tipped.
  Ref<Object> particles;    ///< The dust.

  Handlers handlers() const override;
  void dust();   ///< Raises the body.
  void dust1();  ///< Opens the tailgate.
  void dust2();  ///< Pours the load.
  void dust3();  ///< The pile is complete.

 private:
  void lifterun();
  void atBlack() override;
  void atClear(bool firstFade) override;
};

}  // namespace wf
