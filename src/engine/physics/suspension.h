#pragma once

#include <memory>

#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

struct Wheel {
  Vec3 hub;  ///< On the object, with the body at rest.
  float radius = 0.35f;
  /// A child that is sprung, steered and spun to show it. Its x and z are left alone.
  Ref<Object> model;

  float steer = 0;  ///< Degrees to the right.
  float drive = 0;  ///< The force with which it pushes forward.
  float brake = 0;  ///< The most force with which it holds back; only while it does not drive.

  bool grounded = false;
  float lift = 0;  ///< How far the hub stands above its place at rest.
  float spin = 0;  ///< Degrees rolled.
};

/// Carries the body of its object on sprung wheels, which stand on whatever physics does not move.
class Suspension : public Listed<Suspension> {
 public:
  Suspension();
  ~Suspension() override;

  Array<Wheel> wheels;
  float grip = 2;  ///< The force a tyre can bear, as a multiple of its load.

  int groundedWheels() const;

  void onFrame() override;

 private:
  friend class Simulation;
  struct State;

  void carry(float seconds);

  std::unique_ptr<State> state_;
};

}  // namespace wf
