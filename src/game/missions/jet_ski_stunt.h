// The jet ski's stunt: off the ramp in slow motion, nose first into the sea, and up again.
#pragma once

#include "engine/scene/object.h"

namespace wf {

inline constexpr std::string_view kJetSkiTag = "JET";
/// The height that the stunt dives through, and so the height of the sea.
inline constexpr float kSeaLevel = 30;
/// The sea's surface is the colliders "Tile1" to "Tile4".
inline constexpr int kSeaTiles = 4;

/// A trigger that gives time its pace back a moment after anything has left it.
class StuntZone : public Component {
 public:
  void onTriggerExit(Object&) override { callLater(0.35f, &StuntZone::RESUME_TIME); }
  void RESUME_TIME() { gameTime().scale = 1; }
};

class slow_motion : public StuntZone {
 public:
  void onTriggerEnter(Object& other) override;
};

/// Tips the jet ski's nose down and opens the sea for it, until it has dived and come up.
class jet_ski_stunt_1 : public StuntZone {
 public:
  Ref<Object> jetski;
  bool b_coll_on = false;   ///< In the air.
  bool b_coll_on2 = false;  ///< Under water.

  void onStart() override;
  void onTriggerEnter(Object& other) override;
  void onFrame() override;
  void ROTX();     ///< Opens the sea and begins the tilt.
  void cam_fo0();  ///< Switches the stunt camera off.
};

/// A trigger that sends the jet ski up its ramp fast enough for the jump, however it came.
class RampBooster : public Component {
 public:
  static constexpr float kLaunchSpeed = 21;

  void onTriggerStay(Object& other) override;
};

/// The trigger "Dome", which rights a jet ski that is under water and brings it up.
class Upwelling : public Component {
 public:
  void onTriggerStay(Object& other) override;
};

}  // namespace wf
