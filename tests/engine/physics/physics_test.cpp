/*
 * Sets up small scenes of boxes, spheres and meshes, lets them run for a given time, and checks
 * where bodies end, which events their objects are told and what rays and swept balls meet. A
 * witness component on an object records its events in order and can act from within a hook. The
 * fixture's helpers build the usual pieces, and most tests run at least one frame before they
 * look. The last tests make engines of their own, to compare two runs and to end a process while
 * an engine is alive.
 */
#include "engine/physics/physics.h"

#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its object is told, a run of the same event once.
struct Witness : Component {
  // A stay that comes in step after step is written down once, but react is called for each of
  // them, so it has to bear being run again.
  void note(std::string event) {
    if (events.empty() || events.back() != event) events.push_back(event);
    if (react) react();
  }
  void onTriggerEnter(Object& other) override { note("enter " + other.name()); }
  void onTriggerStay(Object& other) override { note("stay " + other.name()); }
  void onTriggerExit(Object& other) override { note("exit " + other.name()); }
  void onCollisionBegin(const Contact& contact) override {
    point = contact.point;
    normal = contact.normal;
    velocity = contact.relativeVelocity;
    // Names both the object that holds the collider and the one that holds its body: "skid of
    // cart". For scenery without a body the two are the same, as in "ground of ground".
    note("hit " + contact.other.name() + " of " + contact.otherBody.name());
  }
  void onCollisionStay(const Contact& contact) override { note("on " + contact.other.name()); }
  void onPointerDown(const Pointer&) override { note("down"); }
  void onPointerDrag(const Pointer&) override { note("drag"); }
  void onPointerUp(const Pointer&) override { note("up"); }

  std::vector<std::string> events;
  std::function<void()> react;
  // These come from the latest collision that began; a stay leaves them as they are.
  Vec3 point, normal, velocity;
};

class PhysicsTest : public EngineTest {
 protected:
  static Object& box(std::string_view name, Vec3 position, Vec3 size = Vec3(1)) {
    Object& object = makeObject(name, position);
    object.add<BoxCollider>(size);
    return object;
  }
  // Its top face is at y = 0, so a unit crate rests at y = 0.5.
  static Object& ground() { return box("ground", {0, -1, 0}, {100, 2, 100}); }
  static Object& zone(Vec3 position, Vec3 size = Vec3(2)) {
    Object& object = box("zone", position, size);
    object.get<Collider>().trigger = true;
    return object;
  }
  static RigidBody& floating(Object& object, Vec3 velocity = {}) {
    auto& body = object.add<RigidBody>();
    body.useGravity = false;
    body.velocity = velocity;
    return body;
  }
  // At 60 units a second it covers 1.8 units in a step of 0.03 s, many times its own size, and so
  // it is swept.
  static Object& arrow(Vec3 position) {
    Object& object = makeObject("arrow", position);
    object.add<SphereCollider>(0.02f);
    floating(object, {0, 0, 60}).swept = true;
    return object;
  }
};

TEST_F(PhysicsTest, AForceActsForOneStepAndConstraintsHold) {
  RigidBody& body = floating(box("crate", {}));
  body.mass = 2;
  body.freezePosition.z = body.freezeRotation.x = true;
  body.addForce({100, 0, 100});
  body.addTorque({5, 5, 0});
  body.addImpulse({0, 4, 0});
  runSeconds(1);
  // The force acts for one step of 0.02 s: 100 / 2 * 0.02 = 1 along x. The impulse adds 4 / 2 = 2
  // along y, and the frozen z stays 0.
  EXPECT_THAT(body.velocity, IsNear(Vec3(1, 2, 0)));
  // A unit cube of mass 2 has an inertia of 2 / 6, so the torque gives about 5 * 3 * 0.02 = 0.3
  // about y.
  EXPECT_THAT(body.angularVelocity, IsNear(Vec3(0, 0.29f, 0), 0.02f));
}

TEST_F(PhysicsTest, ABodyRestsOnItsScaledChildColliderAndFallsWhenTheGroundGoes) {
  Object& floor = ground();
  Object& cart = makeObject("cart", {0, 4, 0}).setLocalScale(2);
  cart.add<RigidBody>();
  cart.addChild("roof", {0, 1, 0}).add<BoxCollider>();
  Object& skid = cart.addChild("skid", {0, -0.25f, 0});
  skid.add<BoxCollider>(Vec3(2, 1, 2), Vec3(0, -0.25f, 0));
  auto &onCart = cart.add<Witness>(), &onSkid = skid.add<Witness>();
  auto& onFloor = floor.add<Witness>();
  runSeconds(5);
  // The cart's scale doubles everything below it: the skid hangs 0.5 down, its box another 0.5,
  // and half the box's height is 1. The underside is thus 2 below the cart, which comes to rest at
  // y = 2.
  EXPECT_THAT(cart.position(), IsNear(Vec3(0, 2, 0), 0.05f));
  EXPECT_THAT(onSkid.events, ElementsAre("hit ground of ground", "on ground"));
  EXPECT_EQ(onCart.events, onSkid.events);
  EXPECT_THAT(onFloor.events, ElementsAre("hit skid of cart", "on skid"));
  EXPECT_THAT(onCart.normal, IsNear(kUp));
  // A fall of 2 units ends at sqrt(2 * 9.81 * 2) = 6.3. The sign is positive because the velocity
  // is the ground's as seen from the cart.
  EXPECT_NEAR(onCart.velocity.y, 6.3, 0.3);

  // The cart has long come to rest, so taking the ground away also has to set it moving again.
  floor.setActive(false);
  runSeconds(1);
  EXPECT_LT(cart.position().y, -2);
}

TEST_F(PhysicsTest, ABodyAddedToAChildFallsByItselfEvenWithoutACollider) {
  Object& balloon = box("balloon", {0, 10, 0});
  Object& string = balloon.addChild("string");
  runFrames();
  string.add<RigidBody>();
  floating(balloon, {3, 0, 0});
  runSeconds(1);
  // A child with a body of its own is not carried along by its parent: it stays at x = 0 while the
  // balloon drifts to 3, and falls 9.81 / 2 = 4.9 from 10.
  EXPECT_THAT(string.position(), IsNear(Vec3(0, 5.1f, 0), 0.25f));
  EXPECT_THAT(balloon.position(), IsNear(Vec3(3, 10, 0), 0.1f));
}

TEST_F(PhysicsTest, ASweptArrowStopsExactlyAtASmallFruitWhereverItHangs) {
  gameTime().fixedStep = 0.03f;
  for (int i = 0; i < 12; ++i) {
    // The fruit moves on by 0.17 each round, up to 1.87, and so is tried at places spread over a
    // whole step of 1.8 units. Far from the origin, floats are about 0.0005 apart, which the
    // tolerances allow for.
    const Vec3 start(7000 + i * 5, 0, 7000), centre = start + Vec3(0, 0, 10 + i * 0.17f);
    makeObject("fruit", centre).add<SphereCollider>(0.1f);
    // The wall's face is 0.1 behind the fruit, near enough to be hit instead if the fruit were
    // missed.
    box("wall", centre + Vec3(0, 0, 0.7f));
    zone(start + Vec3(0, 0, 5), Vec3(0.1f));
    Object& shot = arrow(start);
    auto& witness = shot.add<Witness>();
    runSeconds(0.5f);
    // The small zone is entered and left within one step, yet both events are told, without a stay
    // between them.
    EXPECT_THAT(witness.events, ElementsAre("enter zone", "exit zone", "hit fruit of fruit"));
    EXPECT_THAT(witness.point, IsNear(centre - Vec3(0, 0, 0.1f), 0.005f));
    // The arrow's centre stops short by both radii, 0.1 + 0.02.
    EXPECT_THAT(shot.position(), IsNear(centre - Vec3(0, 0, 0.12f), 0.005f));
  }
}

TEST_F(PhysicsTest, AnArrowCanStickInItsHookAndIgnoreItsArcher) {
  Object& archer = makeObject("archer");
  archer.addChild("bow", {0, 0, 1}).add<CapsuleCollider>();
  Object& target = box("target", {0, 0, 9});
  Object& shot = arrow({});
  // The bow's capsule stands in the line of flight, so without this the arrow would meet it first.
  ignoreContacts(shot, archer);
  auto& onTarget = target.add<Witness>();
  // Parent, collider and body are all changed from inside the collision hook. Kinematic, the arrow
  // then follows the target, its centre 0.02 before the face at 8.5. With its collider off, no
  // stay reaches the target.
  shot.add<Witness>().react = [&] {
    shot.setParent(target);
    shot.get<Collider>().setEnabled(false);
    shot.get<RigidBody>().setKinematic(true);
  };
  runSeconds(0.5f);
  target.setPosition({4, 0, 9});
  runFrames(3);
  EXPECT_THAT(shot.position(), IsNear(Vec3(4, 0, 8.48f), 0.005f));
  EXPECT_THAT(onTarget.events, ElementsAre("hit arrow of arrow"));
}

TEST_F(PhysicsTest, TriggersMeetKinematicBodiesButNotSceneryAndSendNoExitWhenSwitchedOff) {
  // The ground overlaps the zone as well but has no body, so the zone is not told of it.
  ground();
  auto& onZone = zone({}).add<Witness>();
  Object& walker = box("walker", {-4, 0, 0});
  walker.add<RigidBody>().setKinematic(true);
  moveTo(walker, {.x = 4, .time = 1});
  runSeconds(1.2f);
  EXPECT_THAT(onZone.events, ElementsAre("enter walker", "stay walker", "exit walker"));

  // Being switched off or destroyed inside the zone sends no exit; coming back counts as a new
  // entry.
  onZone.events.clear();
  walker.setPosition({});
  runFrames(3);
  walker.setActive(false);
  runFrames(3);
  walker.setActive(true);
  runFrames(3);
  walker.destroy();
  runFrames(3);
  EXPECT_THAT(onZone.events,
              ElementsAre("enter walker", "stay walker", "enter walker", "stay walker"));
}

TEST_F(PhysicsTest, AColliderThatAHookSwitchesOffIsNotReportedAgainInThatStep) {
  Object& pickup = zone({}, Vec3(6));
  Object &first = box("first", {-1, 0, 0}), &second = box("second", {1, 0, 0});
  floating(first);
  floating(second);
  // Both boxes lie in the zone from the start. The first one's hook switches the zone off before
  // the second is told, and the second must then hear nothing.
  first.add<Witness>().react = [&] { pickup.setActive(false); };
  auto& late = second.add<Witness>();
  runFrames(3);
  EXPECT_THAT(first.get<Witness>().events, ElementsAre("enter zone"));
  EXPECT_THAT(late.events, IsEmpty());
}

TEST_F(PhysicsTest, ATweenedColliderPushesASleepingBody) {
  ground();
  Object& crate = box("crate", {0, 0.5f, 0});
  crate.add<RigidBody>();
  // Time enough for the crate to settle, so that the plough meets a body at rest.
  runSeconds(4);
  moveTo(box("plough", {-3, 0.5f, 0}), {.x = 2, .time = 3, .ease = Ease::kLinear});
  runSeconds(3);
  // The plough ends with its face at 2 + 0.5, which leaves the crate's centre near 3.
  EXPECT_GT(crate.position().x, 2.7f);
}

TEST_F(PhysicsTest, SlowMotionIsSmoothAndTurningABodyDoesNotHoldItBack) {
  Object& dart = box("dart", {});
  floating(dart, {10, 0, 0});
  runFrames(3);
  gameTime().scale = 0.1f;
  for (int i = 0; i < 20; ++i) {
    const float before = dart.position().x;
    dart.turn({0, 5, 0});
    runFrames();
    // A tenth of the time at 10 units a second makes 10 * 0.1 * kFrame. Physics steps are then
    // rarer than frames, so the position has to move on between steps too.
    EXPECT_NEAR(dart.position().x - before, kFrame, 1e-4);
  }
  // A position set by hand shows at once, rather than being blended with the one before.
  dart.setPosition({0, 50, 0});
  runFrames();
  EXPECT_THAT(dart.position(), IsNear(Vec3(0, 50, 0), 0.2f));
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderAsTheSceneStandsNow) {
  Object& near = box("near", {0, 0, 5});
  zone({0, 0, 2});
  Object& far = makeObject("far", {0, 0, 9}).setLocalScale(3);
  auto& sheet = far.add<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
  runFrames();
  const Ray ray{{}, kForward};
  EXPECT_THAT(raycast(ray)->point, IsNear(Vec3(0, 0, 4.5f)));
  EXPECT_THAT(raycast(ray)->normal, IsNear(-kForward, 0.01f));
  // The zone's near face is at z = 1; rays pass through triggers unless asked to stop at them.
  EXPECT_NEAR(raycast(ray, 50, {.triggers = true})->distance, 1, 1e-3);
  EXPECT_EQ(raycast(ray, 50, {.ignoring = near})->collider, Ref<Collider>(sheet));
  EXPECT_NEAR(raycast(ray, sheet)->distance, 9, 1e-3);
  EXPECT_FALSE(raycast(ray, 4));
  // No frame runs after the move, so the rays that follow have to take up the new position by
  // themselves.
  near.setPosition({0, 0, 20});
  EXPECT_NEAR(raycast({{0, 2, 0}, kForward})->distance, 9, 1e-3);
  EXPECT_NEAR(raycast(ray)->distance, 9, 1e-3);
}

TEST_F(PhysicsTest, ABallSweptAlongARayStopsWhereItFirstTouches) {
  box("wall", {0, 0, 5});  // Its near face stands at z = 4.5.
  Object& far = makeObject("far", {0, 0, 9}).setLocalScale(3);
  far.add<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
  Object& post = box("post", {0.5f, 0, 2}, Vec3(0.2f));  // Off the ray, but not off the ball.
  runFrames();
  const Ray ray{{}, kForward};
  // The post's near edge is at x = 0.4, z = 1.9. A ball of radius 0.5 touches it sqrt(0.25 - 0.16)
  // = 0.3 earlier, at 1.6.
  EXPECT_NEAR(spherecast(ray, 0.5f)->distance, 1.6f, 0.02f);
  EXPECT_NEAR(spherecast(ray, 0.5f, 50, {.ignoring = post})->distance, 4, 0.02f);
  EXPECT_NEAR(spherecast(ray, 0.05f, 50, {.ignoring = post})->distance, 4.45f, 0.02f);
  EXPECT_FALSE(spherecast(ray, 0.5f, 1, {.ignoring = post}));
  // Past the wall the sheet is met, a ball's radius short of it.
  EXPECT_NEAR(spherecast({{0, 0, 6}, kForward}, 0.5f)->distance, 2.5f, 0.02f);
  // A ball that starts against a wall is stopped where it stands if it moves toward it, and let
  // go if it moves away.
  const auto against = spherecast({{0, 0, 4.2f}, kForward}, 0.5f, 50, {.ignoring = post});
  ASSERT_TRUE(against);
  EXPECT_NEAR(against->distance, 0, 0.02f);
  EXPECT_FALSE(spherecast({{0, 0, 4.2f}, -kForward}, 0.5f, 50, {.ignoring = post}));
}

TEST_F(PhysicsTest, WhatOnlyBlocksSightStopsNoBodyAndOnlyTheCastsThatLookForAView) {
  ground();
  const auto screen = [](std::string_view name, Vec3 position, Vec3 size) -> Object& {
    Object& object = box(name, position, size);
    object.get<Collider>().sightOnly = true;
    return object;
  };
  screen("slab", {0, 1.5f, 0}, {4, 0.2f, 4});
  Object& falling = box("falling", {0, 3, 0});
  falling.add<RigidBody>();
  auto& fell = falling.add<Witness>();
  Object& pane = screen("pane", {10, 2, 5}, {2, 2, 0.2f});
  box("wall", {10, 2, 9});
  Object& shot = arrow({10, 2, 0});
  auto& flew = shot.add<Witness>();
  runSeconds(1.5f);
  EXPECT_NEAR(falling.position().y, 0.5f, 0.05f);
  EXPECT_THAT(fell.events, ElementsAre("hit ground of ground", "on ground"));
  EXPECT_THAT(flew.events, ElementsAre("hit wall of wall"));

  const Ray ray{{10, 2, 0}, kForward};
  // The arrow was shot along this same line and may still be on it, so the casts leave it out.
  EXPECT_NEAR(raycast(ray, 50, {.ignoring = shot})->distance, 8.5f, 1e-3);
  // With sight asked for, the pane counts, and its near face is at 5 - 0.1.
  EXPECT_NEAR(raycast(ray, 50, {.sight = true, .ignoring = shot})->distance, 4.9f, 1e-3);
  EXPECT_NEAR(spherecast(ray, 0.5f, 50, {.ignoring = shot})->distance, 8, 0.02f);
  EXPECT_NEAR(spherecast(ray, 0.5f, 50, {.sight = true, .ignoring = shot})->distance, 4.4f, 0.02f);
  EXPECT_NEAR(
      spherecast(ray, 0.5f, 50, {.sight = true, .ignoring = shot, .ignoringToo = {pane}})->distance,
      8, 0.02f);
}

TEST_F(PhysicsTest, ASlenderColliderStopsEveryCastButThoseThatLeaveItOut) {
  box("post", {0, 2, 5}, {0.3f, 4, 0.3f}).get<Collider>().slender = true;
  runFrames();
  const Ray ray{{0, 2, 0}, kForward};
  EXPECT_NEAR(raycast(ray)->distance, 4.85f, 1e-3);
  EXPECT_NEAR(spherecast(ray, 0.1f, 50, {.sight = true})->distance, 4.75f, 0.02f);
  EXPECT_FALSE(spherecast(ray, 0.1f, 50, {.sight = true, .slender = false}));
}

TEST_F(PhysicsTest, AFingerStaysWithWhatItWentDownOnAndTouchAreasComeFirst) {
  auto& view = makeObject("view").add<Camera>();
  auto& flatView = makeObject("flat view").add<Camera>();
  flatView.layer = Layer::kInterface;
  flatView.orthographicSize = 5;
  auto& onCard = box("card", {0, 0, 5}).add<Witness>();
  runFrames();
  const Vec2 middle = *view.toScreen({0, 0, 5});
  touch(TouchPhase::kBegan, middle);
  // The finger has slid off the card, which still gets the drag and the up because the touch began
  // on it.
  touch(TouchPhase::kHeld, {0, 0});
  touch(TouchPhase::kEnded, {0, 0});

  Object& button = makeObject("button", {0, 0, 1});
  button.add<TouchArea>();
  auto& onButton = button.add<Witness>();
  touch(TouchPhase::kBegan, middle);
  // The card lies under the second touch as well, but hears no second down: the button's touch
  // area took the finger.
  EXPECT_THAT(onCard.events, ElementsAre("down", "drag", "up"));
  EXPECT_THAT(onButton.events, ElementsAre("down"));
}

TEST(PhysicsDeterminism, APileFallsTheSameWayTwice) {
  const auto tumble = [] {
    Engine engine;
    makeObject("ground").add<BoxCollider>(Vec3(50, 1, 50));
    Refs<Object> pile;
    for (int i = 0; i < 30; ++i) {
      // The uneven offsets make the crates topple against one another, so a difference in the
      // order of contacts would show.
      pile.push_back(makeObject("crate", {i % 3 * 0.4f, 2 + i * 1.5f, i % 4 * 0.3f}));
      pile[i]->setEuler({i * 7, i * 31, 0}).add<BoxCollider>();
      pile[i]->add<RigidBody>();
    }
    for (int frame = 0; frame < 120; ++frame) engine.frame(kFrame);
    std::vector<Vec3> places;
    for (Ref<Object> crate : pile) places.push_back(crate->position());
    return places;
  };
  // Compared without a tolerance: the places must agree to the last bit.
  EXPECT_EQ(tumble(), tumble());
}

// A library may end the process from inside a frame, as the display's does when its server goes.
TEST(PhysicsExit, AnExitFromInsideAFrameEndsTheRunCleanly) {
  // The block runs in a child process. std::exit destroys static objects but not local ones, so
  // the engine and its bodies are still there while the process shuts down.
  EXPECT_EXIT(
      {
        Engine engine;
        for (int i = 0; i < 20; ++i) {
          Object& object = makeObject("crate", {i % 5, 1 + i / 5, 0});
          object.add<BoxCollider>();
          object.add<RigidBody>();
        }
        makeObject("ground", {0, -1, 0}).add<BoxCollider>(Vec3(100, 2, 100));
        for (int i = 0; i < 10; ++i) engine.frame(kFrame);
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace wf
