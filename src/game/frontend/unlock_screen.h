#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Picks one of five vehicles, which open in order and free of charge.
class select : public Component {
 public:
  static constexpr int kVehicles = 5;
  static constexpr std::string_view CAR2_UNLOCKED = "CAR2_asr", CAR3_UNLOCKED = "CAR3_1246s",
                                    CAR4_UNLOCKED = "CAR4_12378f", CAR5_UNLOCKED = "CAR5_1234cfv";
  static constexpr std::string_view ONCE = "ONCE";  ///< Set once the four keys have been cleared.

  Ref<Object> car, car1, car2, car3, car4;  ///< The vehicles' views.
  Ref<Object> lock_main;                    ///< The lock overlay.
  Ref<Object> adbutt;                       ///< The unlock button.
  Ref<Object> select1;                      ///< The play button.
  Ref<Object> next1, back1;                 ///< The arrows.
  Ref<Object> selecterroris;                ///< Says that an earlier vehicle is still locked.
  Ref<Object> adimage;                      ///< Says that there is no connection.

  Ref<Object>& view(int vehicle);

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;

  void next() { turnTo(i + 1); }
  void back() { turnTo(i - 1); }
  void nextlevel();  ///< Play.
  void backlevel();
  void adButton1();  ///< Probes the network, if the vehicle shown is the next to open.
  void adbutton();   ///< Opens the vehicle shown, if it is the next to open.
  void here();       ///< Notes the day and takes the unlock button away.
  void wait() { adimage->setActive(false); }
  void wait1() { selecterroris->setActive(false); }

 private:
  void turnTo(int vehicle);
  void showLocked(bool locked);
  void unlock_show() { showLocked(false); }
  void lock_show() { showLocked(true); }
  void play_ad() { unlock_show(); }  ///< The vehicle in view has just been opened.
  void error_msg();
  Routine HasConnection();
  void adNotReady();

  int i = 0;                ///< The vehicle shown.
  bool btnpressis = false;  ///< Play has been pressed.
};

}  // namespace wf
