/*
 * Takes the jet ski through its stunt by triggers and two flags. One trigger slows time, and
 * another shows the stunt camera, makes the sea passable and tips the nose down. `onFrame` then
 * watches the height: below the sea it brings the dome over, whose trigger lifts and rights the
 * jet ski, and above it again it closes the sea. The camera goes off one second later.
 */
#include "game/missions/jet_ski_stunt.h"

#include "engine/physics/physics.h"
#include "engine/physics/suspension.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf {
namespace {

constexpr float kRisingSpeed = 4.5f, kBuoyancy = 42;
constexpr float kRightingRate = 9, kWaterDrag = 0.9f;

void showStuntCamera(bool shown) { namedObject("0A").findChild("CameraX")->setActive(shown); }

void setSeaPassable(bool passable) {
  for (int tile = 1; tile <= kSeaTiles; ++tile) {
    namedObject(fmt::format("Tile{}", tile)).get<BoxCollider>().trigger = passable;
  }
}

}  // namespace

void slow_motion::onTriggerEnter(Object& other) {
  if (other.tag() == kJetSkiTag) gameTime().scale = 0.2f;
}

void jet_ski_stunt_1::onStart() { jetski = findObject("JETSKI"); }

void jet_ski_stunt_1::onTriggerEnter(Object& other) {
  if (other.tag() != kJetSkiTag) return;
  showStuntCamera(true);
  b_coll_on = true;
  callLater(0.003f, &jet_ski_stunt_1::ROTX);
}

void jet_ski_stunt_1::ROTX() {
  setSeaPassable(true);
  rotateTo(*jetski, {.x = 43, .time = 1.5f});
}

void jet_ski_stunt_1::onFrame() {
  const Vec3 place = jetski->position();
  if (b_coll_on) {
    // At exactly 30 the jet ski still counts as in the air; the dive begins below that.
    if (place.y >= kSeaLevel) return;
    b_coll_on = false;
    b_coll_on2 = true;
    Object& dome = namedObject("Dome");
    // The dome follows in x and z and keeps its own height, so its lift acts wherever the dive
    // went in.
    dome.setPosition({place.x, dome.position().y, place.z});
  } else if (b_coll_on2 && place.y > kSeaLevel) {
    b_coll_on2 = false;
    // The tiles turn solid once the jet ski is above them; any sooner, they would hold it under.
    setSeaPassable(false);
    callLater(1, &jet_ski_stunt_1::cam_fo0);
  }
}

void jet_ski_stunt_1::cam_fo0() { showStuntCamera(false); }

void RampBooster::onTriggerStay(Object& other) {
  if (other.tag() != kJetSkiTag) return;
  RigidBody& body = other.get<RigidBody>();
  // The speed is replaced, not added to, so a slow and a fast approach leave the ramp alike.
  body.velocity = object().forward() * kLaunchSpeed;
  body.angularVelocity = {};
  other.setRotation(
      glm::slerp(other.rotation(), object().rotation(), smoothing(20, gameTime().delta)));
}

void Upwelling::onTriggerStay(Object& other) {
  if (other.tag() != kJetSkiTag || other.position().y > kSeaLevel) return;
  if (other.get<Suspension>().groundedWheels() > 0) return;
  const float seconds = gameTime().delta;
  RigidBody& body = other.get<RigidBody>();
  // Sideways speed fades while vertical speed nears 4.5 by at most 42 per second: a dive at -20
  // turns into the full rise in 24.5 / 42, or about 0.58 s.
  body.velocity = flat(body.velocity) * (1 - smoothing(kWaterDrag, seconds)) +
                  kUp * moveToward(body.velocity.y, kRisingSpeed, kBuoyancy * seconds);
  body.angularVelocity = {};
  // The tilt begun by `ROTX` may still be running and would work against the levelling below.
  stopTweens(other);
  const Quat level = fromEuler({0, headingOf(other.forward()), 0});
  other.setRotation(glm::slerp(other.rotation(), level, smoothing(kRightingRate, seconds)));
}

}  // namespace wf
