/*
 * Stands between a RigidBody, its object and the Bullet solid that is simulated for it. Before a
 * step takeMoves() picks up what the game did to the object, and prepare() brings shape, mass,
 * group and motion up to date. After it finish() reads the result back. The poses at both ends of
 * the step are kept in before and now, and show() draws the object between them. The pose last
 * drawn is noted with its version, which is how a move made by others is told from the body's own.
 */
#include "engine/physics/simulation.h"

namespace wf {
namespace {

constexpr btScalar kSleepingSpeed = 0.08;
/// A collider that has shifted less than this on its body has only been rounded differently.
constexpr btScalar kRounding = 1e-3;

btTransform poseOf(const Object& object) {
  return btTransform(toBullet(object.rotation()), toBullet(object.precisePosition()));
}

btVector3 freedom(glm::bvec3 frozen) { return toBullet(glm::dvec3(glm::not_(frozen))); }

// Adds the squared shift to the squared change of the axes. A shift of 0.0005 passes as rounding;
// a turn of 0.001 radians, which adds about 2e-6, does not.
bool differs(const btTransform& one, const btTransform& other) {
  btScalar gap = one.getOrigin().distance2(other.getOrigin());
  for (int row = 0; row < 3; ++row) gap += one.getBasis()[row].distance2(other.getBasis()[row]);
  return gap > kRounding * kRounding;
}

}  // namespace

BodyState::BodyState(RigidBody& body)
    : body(body), solid(body.object()), before(poseOf(body.object())), now(before) {
  solid.setCollisionShape(&compound);
  // Bullet would otherwise put the world's gravity on the solid whenever it is added, while
  // applyMotion() sets one for each body.
  solid.setFlags(solid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  solid.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
  noteShown();
}

void BodyState::noteShown() {
  const Object& object = body.object();
  shownPosition_ = object.precisePosition();
  shownRotation_ = object.rotation();
  shownVersion_ = object.poseVersion();
}

void BodyState::takeMoves() {
  const Object& object = body.object();
  // A body that was frozen between two steps stays where it was last seen.
  const bool frozen = body.kinematic() && !atRest_;
  if (object.poseVersion() == shownVersion_ && !frozen) return;
  // Each part by itself: turning an arrow along its path must not drag it back to its drawn place.
  const btTransform pose = poseOf(object);
  const bool shifted = frozen || object.precisePosition() != shownPosition_;
  const bool turned = frozen || object.rotation() != shownRotation_;
  // Both ends of the step are moved, so the object jumps to its new place instead of being drawn
  // gliding there.
  for (btTransform* own : {&before, &now}) {
    if (shifted) own->setOrigin(pose.getOrigin());
    if (turned) own->setBasis(pose.getBasis());
  }
  // If only one part was set, the other is still drawn somewhere between before and now, and
  // show() has to go on with it.
  atRest_ |= shifted && turned;
  noteShown();
  if (shifted || turned) placeSolid();
}

void BodyState::placeSolid() {
  // Bullet's origin is the centre of mass, the object's need not be. With the centre 1 above an
  // upright object at height 2, the solid goes to 3, and finish() takes the 1 off again.
  solid.setCenterOfMassTransform(btTransform(now.getBasis(), now * centre));
  solid.disturbed();
  solid.activate();
}

btTransform BodyState::localPose(Collider& part) const {
  btTransform pose = poseOf(body.object()).inverseTimes(ColliderState::of(part).pose());
  pose.getOrigin() -= centre;
  return pose;
}

void BodyState::rebuild() {
  // Shape and mass may not change under the world's feet. prepare() sees the group gone and lets
  // the solid join again.
  solid.join(Solid::kNowhere);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  // Adding shapes only widens the bounds, so those of the former parts have to be cleared.
  compound.recalculateLocalAabb();
  shapes.clear();
  solid.parts.clear();
  for (Ref<Collider> part : body.object().findBelow<Collider>()) {
    if (!part->live() || part->trigger || part->sightOnly) continue;
    // The search also finds colliders that belong to a nearer body further down.
    if (ColliderState::of(*part).body == Ref<RigidBody>(body)) solid.parts.push_back(part);
  }

  btVector3 middle(0, 0, 0);
  for (Ref<Collider> part : solid.parts) {
    // localPose() has taken off the old centre, which is put back here. Each collider counts
    // alike, whatever its size.
    middle += (localPose(*part).getOrigin() + centre) / solid.parts.count();
  }
  centre = body.centreOfMass ? toBullet(*body.centreOfMass * body.object().scale()) : middle;
  for (Ref<Collider> part : solid.parts) {
    // Held here as well, so the compound never points at a shape that its collider has already
    // replaced.
    shapes.push_back(ColliderState::of(*part).shape);
    compound.addChildShape(localPose(*part), shapes.back().get());
    solid.setFriction(part->friction);
    solid.setRestitution(part->bounciness);
  }

  // Without shapes there is nothing to work it out from, and an inertia of zero would keep torques
  // from turning the body.
  btVector3 inertia = btVector3(1, 1, 1) * mass_;
  if (!shapes.empty()) compound.calculateLocalInertia(mass_, inertia);
  solid.setMassProps(mass_, inertia);
  placeSolid();
}

void BodyState::placeParts() {
  for (int i = 0; i < solid.parts.count(); ++i) {
    const btTransform pose = localPose(*solid.parts[i]);
    // Rounding alone must not count as a move, or a carried collider would keep its surroundings
    // awake.
    if (!differs(pose, compound.getChildTransform(i))) continue;
    compound.updateChildTransform(i, pose);
    solid.disturbed();
  }
}

void BodyState::prepare(float seconds) {
  // To Bullet a mass of 0 means immovable, so a body that is not kinematic keeps at least a trace.
  const float mass = body.kinematic() ? 0 : std::max(body.mass, 1e-4f);
  if (std::exchange(mass_, mass) != mass || partsChanged) {
    rebuild();
  } else if (partsMoved) {
    placeParts();
  }
  partsChanged = partsMoved = false;

  const Solid::Group group = body.swept || shapes.empty() ? Solid::kGhost
                             : body.kinematic()           ? Solid::kFixed
                                                          : Solid::kMoving;
  if (solid.group != group) solid.join(group);
  if (body.kinematic()) body.velocity = body.angularVelocity = body.force_ = body.torque_ = {};
  applyMotion(seconds);
}

void BodyState::applyMotion(float seconds) {
  const btVector3 gravity = toBullet(body.useGravity ? kGravity * body.gravityScale : Vec3());
  // finish() copied the solver's velocities, so a difference means that the game has set them.
  // Without one a sleeping body is left asleep.
  const bool stirred = body.force_ != Vec3() || body.torque_ != Vec3() ||
                       body.velocity != toVec3(solid.getLinearVelocity()) ||
                       body.angularVelocity != toVec3(solid.getAngularVelocity()) ||
                       gravity != solid.getGravity();
  if (stirred || solid.group == Solid::kGhost) solid.activate();

  solid.setGravity(gravity);
  solid.setLinearFactor(freedom(body.freezePosition));
  solid.setAngularFactor(freedom(body.freezeRotation));
  // Dividing slows without ever reversing: drag 2 over half a second halves the speed.
  solid.setLinearVelocity(toBullet(body.velocity) * solid.getLinearFactor() /
                          (1 + body.drag * seconds));
  solid.setAngularVelocity(toBullet(body.angularVelocity) * solid.getAngularFactor() /
                           (1 + body.angularDrag * seconds));
  solid.applyCentralForce(toBullet(std::exchange(body.force_, {})));
  solid.applyTorque(toBullet(std::exchange(body.torque_, {})));
  // The speed before the solver deals with any collision; finish() overwrites body.velocity.
  approach = body.velocity;
}

void BodyState::finish() {
  // Done before the early return, so that a sleeping body has both ends alike and stands still.
  before = now;
  body.velocity = toVec3(solid.getLinearVelocity());
  body.angularVelocity = toVec3(solid.getAngularVelocity());
  if (body.kinematic() || !solid.isActive()) return;
  now = solid.getWorldTransform();
  now.setOrigin(now * -centre);
  atRest_ = false;
  shownShare_ = 0;
}

void BodyState::stopAt(btScalar share) {
  now.setOrigin(before.getOrigin().lerp(now.getOrigin(), share));
  body.velocity = body.angularVelocity = {};
  placeSolid();
  // Keeps show(1) from being passed over as a repeat.
  shownShare_ = 0;
  show(1);
}

bool BodyState::show(float share) {
  Object& object = body.object();
  const bool carried = object.poseVersion() != shownVersion_;  // By a body above it.
  if (body.kinematic() || (!carried && (atRest_ || share == shownShare_))) return false;
  const Quat rotation = toQuat(now.getRotation());
  object.setPosition(toPrecise(before.getOrigin().lerp(now.getOrigin(), share)));
  object.setRotation(share == 1 ? rotation
                                : glm::slerp(toQuat(before.getRotation()), rotation, share));
  noteShown();
  shownShare_ = share;
  atRest_ = before == now;
  return true;
}

}  // namespace wf
