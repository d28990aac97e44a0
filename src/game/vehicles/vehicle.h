#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// What any driven thing has beside its CarController: a size, a voice, and a body that moves.
class Vehicle : public Component {
 public:
  Vec3 size;              ///< The chase camera keeps its distance by it.
  float enginePitch = 1;  ///< At idle; 0 for no engine.
  float lean = 0;         ///< Degrees into the hardest bend, for what has one track or a keel.
  float swell = 0;        ///< Degrees by which it rocks on the water.
  Ref<Object> body;       ///< Everything that is seen of it.
  Ref<Object> brakeLights;
  Ref<AudioSource> bump;  ///< Heard when the player runs it into something.

  void onFrame() override;
  void onCollisionBegin(const Contact& contact) override;

 private:
  float roll_ = 0;
};

/// Puts a vehicle that is overturned, stranded or falling back where it last drove safely.
class Recovery : public Component {
 public:
  Handlers handlers() const override;
  void onStart() override { safe_ = lately_ = here(); }
  void onStep() override;
  void recover();

 private:
  struct Place {
    Vec3 position;
    float heading = 0;
  };

  Place here() const;
  bool wedged();

  Place safe_, lately_;  ///< The first lies a stretch back, clear of whatever went wrong.
  float troubled_ = 0;   ///< Seconds.
  float pushedForward_ = 0, pushedBack_ = 0;  ///< Seconds in vain.
};

/// The player drives the vehicle of the seat that became live last, so a mission changes vehicles
/// by activating or deactivating the objects that carry seats.
class DriverSeat : public Listed<DriverSeat> {
 public:
  explicit DriverSeat(Ref<Object> vehicle) : vehicle(vehicle) {}

  Ref<Object> vehicle;

  /// Empty while the player has none.
  static Ref<Object> drivenVehicle();

  void onEnable() override;

 private:
  long taken_ = 0;  ///< The frame in which it became live.
};

}  // namespace wf
