#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace wf {

/// An arrow: it rests, flies, and then sticks in what it strikes or expires in the air.
/// Its object points along the flight, has its origin at the tip, and gets a body and a collider.
class Projectile : public Component {
 public:
  float lifespan = 1.2f;  ///< Game seconds in the air before it expires.
  SoundPtr impactSound;

  bool flying() const { return flying_; }
  void launch(Vec3 velocity, float gravity);

  void onWake() override;
  void onStep() override;
  void onCollisionBegin(const Contact& contact) override;

  virtual void onRelease() {}  ///< It rested on the bow, and is about to be launched.
  virtual void onImpact() {}   ///< It has stuck.
  virtual void onExpiry() {}   ///< It is about to be removed, having struck nothing.

 private:
  void expire();

  float gravity_ = 0;
  bool flying_ = false;
};

}  // namespace wf
