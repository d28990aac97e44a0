/*
 * Runs a step of Bullet's world and gathers its contacts for the ContactBook. step() first brings
 * poses and fields from the scene into Bullet, lets advance() solve, then reads the result back
 * and moves the objects to it. Contacts come from three sources: Bullet's manifolds, the path
 * tests of swept bodies and the overlap tests of triggers. They are reported last, when the step
 * has finished walking its bodies and colliders, since hooks may change the scene.
 */
#include "engine/physics/simulation.h"

#include <list>

#include "engine/physics/hitch.h"
#include "engine/physics/suspension.h"

namespace wf {
namespace {

/// Shapes this close are touching.
constexpr btScalar kTouching = 0.002;

void collideUnlessIgnored(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                          const btDispatcherInfo& info) {
  const Solid &first = Solid::of(*pair.m_pProxy0), &second = Solid::of(*pair.m_pProxy1);
  if (simulation().ignores(first.object, second.object)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

Collider& partOf(const Solid& solid, int childIndex) {
  // Bullet gives -1 for a shape without children, so an index that names no part falls back to the
  // first. With three parts, 2 picks the last, while -1 and 7 pick part 0.
  return *solid.parts[childIndex > 0 && childIndex < solid.parts.count() ? childIndex : 0];
}

// Taken from the start of the step, because the solver has already changed the velocities by the
// time contacts are noted. Without a body it is zero.
Vec3 approachOf(Collider& collider) {
  const Ref<RigidBody> body = ColliderState::of(collider).body;
  return body ? BodyState::of(*body).approach : Vec3();
}

struct Overlap : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points a little way apart, with a distance above 0; only real overlap
    // counts.
    found |= point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

/// Where on its way a swept collider first touches another.
struct Crossing {
  btScalar share;
  Meeting meeting;
};

std::optional<Crossing> cross(ColliderState& moving, const btVector3& travel,
                              ColliderState& target) {
  const btTransform& end = moving.pose();
  // The path is rebuilt backwards from the end pose with the turn held fixed, so a share of 0 is
  // the start and 1 the end.
  const btTransform start(end.getBasis(), end.getOrigin() - travel);
  btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(moving.shape.get()), start, end,
                                      &target.solid, target.shape.get(), target.pose(), result, 0);
  if (!result.hasHit()) return {};
  return Crossing{
      result.m_closestHitFraction,
      {moving.collider, target.collider, moving.collider.trigger || target.collider.trigger,
       toVec3(result.m_hitPointWorld), toVec3(result.m_hitNormalWorld),
       approachOf(target.collider) - approachOf(moving.collider)}};
}

void followColliders() {
  for (Collider* collider : Collider::all()) ColliderState::of(*collider).follow();
}

}  // namespace

/// The usual pools take 7 MB. These overflow onto the heap in the rare crowded scene.
btDefaultCollisionConstructionInfo Simulation::smallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

Simulation::Simulation() {
  dispatcher_.setNearCallback(collideUnlessIgnored);
  world.setForceUpdateAllAabbs(false);
}

void Simulation::step(float seconds) {
  std::erase_if(ignored_, [](const auto& pair) { return !pair.first || !pair.second; });
  for (RigidBody* body : RigidBody::all()) BodyState::of(*body).takeMoves();
  followColliders();
  for (RigidBody* body : RigidBody::all()) BodyState::of(*body).prepare(seconds);
  advance(seconds);
  noteCollisions();
  for (RigidBody* body : RigidBody::all()) BodyState::of(*body).finish();
  show(1);
  // The colliders catch up with the final poses, which sweep() and noteTriggers() test against.
  followColliders();
  for (RigidBody* body : RigidBody::all()) {
    if (body->swept && !body->kinematic()) sweep(BodyState::of(*body));
  }
  // Comes after the sweeps, so that a projectile stopped short is tested where it stopped.
  noteTriggers();
  contacts.report();
}

void Simulation::advance(float seconds) {
  for (Suspension* wheels : Suspension::all()) wheels->guarded([&] { wheels->carry(seconds); });

  // Joints are made anew for each step, so none can outlive one of its bodies.
  std::list<btPoint2PointConstraint> joints;
  for (Hitch* hitch : Hitch::all()) {
    RigidBody* towed = hitch->object().tryGet<RigidBody>();
    if (!towed || !towed->live() || towed->kinematic()) continue;
    if (!hitch->tower || !hitch->tower->live()) continue;
    BodyState &rear = BodyState::of(*towed), &front = BodyState::of(*hitch->tower);
    // Bullet measures joint ends from the centre of mass: an eye at z -2 with the centre at z 0.5
    // becomes -2.5.
    joints.emplace_back(rear.solid, front.solid, toBullet(hitch->eye) - rear.centre,
                        toBullet(hitch->hook) - front.centre);
    // The world keeps this pointer, so the joints sit in a list, whose elements stay put as it
    // grows. `true` stops the linked bodies from colliding.
    world.addConstraint(&joints.back(), true);
  }
  // With 0 substeps allowed, Bullet takes one step of exactly `seconds` and does not split it.
  world.stepSimulation(seconds, 0);
  for (btPoint2PointConstraint& joint : joints) world.removeConstraint(&joint);
}

void Simulation::show(float share) {
  // Placing a body carries the bodies below it along, and those then have to be put back.
  for (bool placed = true; std::exchange(placed, false);) {
    for (RigidBody* body : RigidBody::all()) placed |= BodyState::of(*body).show(share);
  }
}

void Simulation::ignore(Object& one, Object& other) {
  ignored_.emplace_back(one, other);
  // What already touches would go on being held apart by its remembered contact points.
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const Solid &first = Solid::of(manifold.getBody0()), &second = Solid::of(manifold.getBody1());
    if (ignores(first.object, second.object)) manifold.clearManifold();
  }
}

bool Simulation::ignores(const Object& one, const Object& other) const {
  return std::ranges::any_of(ignored_, [&](const auto& pair) {
    const auto& [first, second] = pair;
    return first && second &&
           ((one.isWithin(*first) && other.isWithin(*second)) ||
            (one.isWithin(*second) && other.isWithin(*first)));
  });
}

void Simulation::wakeNear(const btBroadphaseProxy& proxy) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* near) override {
      static_cast<btCollisionObject*>(near->m_clientObject)->activate();
      return true;
    }
  } waker;
  broadphase_.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

bool Simulation::mayTouch(const ColliderState& one, const ColliderState& other) const {
  // Two colliders without a body compare equal here, so fixed things never touch one another, nor
  // does a collider touch itself.
  return one.body != other.body && !one.collider.sightOnly && !other.collider.sightOnly &&
         !ignores(one.collider.object(), other.collider.object());
}

void Simulation::noteCollisions() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    // A manifold is of one pair of colliders.
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    bool pushed = false;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      pushed |= point.getAppliedImpulse() > 0;
      if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    Collider& first = partOf(Solid::of(manifold.getBody0()), deepest->m_index0);
    Collider& second = partOf(Solid::of(manifold.getBody1()), deepest->m_index1);
    // A new contact must push or lie within kTouching, but one known from the last step lasts
    // while its manifold has points. A gap of 0.01 without impulse thus begins nothing and ends
    // nothing. touching_ still holds the last step here, because report() comes later.
    if (!pushed && deepest->getDistance() > kTouching && !contacts.touchedBefore(first, second)) {
      continue;
    }
    contacts.note({first, second, false, toVec3(deepest->getPositionWorldOnB()),
                   toVec3(deepest->m_normalWorldOnB), approachOf(second) - approachOf(first)});
  }
}

void Simulation::sweep(BodyState& moving) {
  const btVector3 travel = moving.now.getOrigin() - moving.before.getOrigin();
  std::vector<Crossing> crossings;
  Refs<Collider> parts = moving.body.object().findBelow<Collider>();
  std::erase_if(parts, [&](Ref<Collider> part) {
    return !part->live() || ColliderState::of(*part).body != Ref<RigidBody>(moving.body);
  });
  for (Ref<Collider> part : parts) {
    ColliderState& own = ColliderState::of(*part);
    WorldBox path = own.bounds;
    // The bounds are those of the end, so the box is stretched back to the start: 10 to 11 with a
    // travel of 5 becomes 5 to 11.
    path.low.setMin(own.bounds.low - travel);
    path.high.setMax(own.bounds.high - travel);
    for (Collider* collider : Collider::all()) {
      ColliderState& target = ColliderState::of(*collider);
      if (!path.meets(target.bounds) || !mayTouch(own, target)) continue;
      if (target.body && target.body->swept && !target.body->kinematic()) continue;
      if (const auto crossing = cross(own, travel, target)) crossings.push_back(*crossing);
    }
  }

  std::ranges::stable_sort(crossings, {}, &Crossing::share);
  for (const auto& [share, meeting] : crossings) {
    // Triggers passed before the first solid hit are noted along with it; what lies behind it is
    // never reached.
    contacts.note(meeting);
    if (meeting.trigger) continue;
    if (const Ref<RigidBody> struck = ColliderState::of(*meeting.second).body) {
      // The struck body gets the speed the two would share if they stuck together: masses 2 and 6
      // give 1.5, so an approach at 10 makes an impulse of 15, which adds 2.5 to it.
      const float mass = moving.body.mass * struck->mass / (moving.body.mass + struck->mass);
      struck->addImpulse(-meeting.relativeVelocity * mass);
    }
    moving.stopAt(share);
    for (Ref<Collider> part : parts) ColliderState::of(*part).follow();
    return;
  }
}

void Simulation::noteTriggers() {
  std::vector<ColliderState*> all, onBodies;
  for (Collider* collider : Collider::all()) {
    all.push_back(&ColliderState::of(*collider));
    if (all.back()->body) onBodies.push_back(all.back());
  }
  for (ColliderState* zone : all) {
    if (!zone->collider.trigger) continue;
    // A zone without a body can only meet colliders on bodies, as mayTouch() turns down two that
    // have none.
    for (ColliderState* visitor : zone->body ? all : onBodies) {
      if (!zone->bounds.meets(visitor->bounds) || !mayTouch(*zone, *visitor)) continue;
      Overlap overlap;
      world.contactPairTest(&zone->solid, &visitor->solid, overlap);
      // Two triggers find each other twice, once from either side, and note() keeps the first.
      if (overlap.found) contacts.note({zone->collider, visitor->collider, true});
    }
  }
}

}  // namespace wf
