#pragma once

#include <deque>

#include "engine/motion/projectile.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace wf {

/// Marks something to shoot at. While it moves the archer has to aim ahead of it, with the sight
/// on the scenery far behind; the bow then still shoots for the quarry's range.
class Quarry : public Listed<Quarry> {
 public:
  bool moving() const { return moving_; }

  void onLateFrame() override {
    moving_ = std::exchange(place_, object().position()) != object().position();
  }

 private:
  Vec3 place_;
  bool moving_ = false;
};

/// The controller of a standing archer: aiming, drawing and loosing, seen over the shoulder.
/// An arrow flies a shallow arc to the point in the middle of the camera's view.
class Bow : public Component {
 public:
  static constexpr float kArrowSpeed = 58;

  Ref<Object> pivot;      ///< Turned to the aim. The camera and the arrow's rest hang below it.
  Ref<Camera> camera;     ///< Looks along the pivot's forward axis.
  Vec3 seat;              ///< Where the camera hangs below the pivot when nothing is in the way.
  Ref<Object> firePoint;  ///< Where the tip of the resting arrow is.
  Template arrow;         ///< Makes an object with a Projectile.
  SoundPtr drawSound, looseSound;

  Vec2 lowestAim{-60, -28};  ///< Degrees to the right, and up.
  Vec2 highestAim{60, 62};
  float restingView = 50;  ///< The camera's field of view.
  float drawnView = 27;
  float drawnSetback = 1;  ///< The camera backs off as it zooms, which keeps the bow in view.
  /// The camera keeps this far above the archer's feet, for what he stands on may have no collider.
  float seatClearance = 0.45f;
  /// The radius of the ball swept back from beside the pivot to the seat: the camera stops this
  /// far short of the first collider it meets on that line, the archer's own left out.
  float seatRadius = 0.3f;

  Vec2 aim() const { return aim_; }
  void aimBy(Vec2 degrees);
  /// The line through the crosshair.
  Ray sight() const;

  void draw();
  /// Shoots, as soon as the string is far enough back.
  void loose();
  /// Lets the string down without a shot.
  void relax() { drawing_ = loosing_ = false; }

  /// How far the string is back, from 0 to 1.
  float bend() const { return bend_; }
  bool nocked() const { return static_cast<bool>(resting_); }
  int arrowsShot() const { return arrowsShot_; }
  bool arrowInFlight() const;

  void onStart() override { nock(); }
  void onFrame() override;
  void onLateFrame() override;

 private:
  void nock();
  void seatCamera();
  /// How far the camera can sit behind a place beside the pivot, up to `wanted`.
  float reachBehind(Vec3 beside, float wanted) const;
  void shoot();
  Projectile& takeFromPool();
  float range() const;

  Vec2 aim_;
  float bend_ = 0;
  float zoom_ = 0;
  double zoomHeldUntil_ = 0;
  bool drawing_ = false;
  bool loosing_ = false;
  int arrowsShot_ = 0;
  Ref<Projectile> resting_;
  std::deque<Ref<Projectile>> pool_;  ///< Every arrow that is out, the oldest first.
};

}  // namespace wf
