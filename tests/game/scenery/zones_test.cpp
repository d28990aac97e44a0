/*
 * Gives one car the zone reactions and checks its body, its heading or the objects around it. Most
 * tests hand the trigger or collision straight to the car's components, and the tag of the other
 * object decides what happens. Frames are run only where a reaction needs time to show. The bridge
 * is the exception: there the car is moved into a real trigger and physics reports the contact.
 */
#include "game/scenery/zones.h"

#include "engine/physics/physics.h"
#include "game/scenery/glue.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class SceneryZones : public EngineTest {
 protected:
  // With gravity on, the exact velocity checks would include a fall.
  SceneryZones() { body.useGravity = false; }

  void enter(std::string_view tag) {
    car.notify(&Component::onTriggerEnter, makeObject("Zone").setTag(tag));
  }
  void strike(std::string_view tag,
              void (Component::*hook)(const Contact&) = &Component::onCollisionBegin) {
    Object& wall = makeObject("Wall").setTag(tag);
    // The contact point is away from the origin, so the breaking test can tell that the shards
    // appear there and not at the car.
    car.notify(hook, Contact{wall, wall, {7, 0, 0}});
  }

  // Must stay ahead of body, whose initialiser uses it: members are initialised in the order they
  // are declared.
  Object& car = makeObject("Car");
  RigidBody& body = car.add<RigidBody>(1000);
};

TEST_F(SceneryZones, ABoostNeedsAHeadingWithinTenDegreesOfAnAxis) {
  car.add<force>();
  // Ten degrees still counts and eleven does not: 80 is 10 short of 90 and gets the boost, while
  // 11 and 349 get none.
  const std::pair<float, float> speedByHeading[] = {
      {5, 16},   {355, 16}, {10, 16}, {80, 16}, {100, 16}, {170, 16}, {190, 16}, {260, 16},
      {280, 16}, {350, 16}, {11, 0},  {45, 0},  {135, 0},  {225, 0},  {349, 0}};
  for (const auto& [heading, speed] : speedByHeading) {
    // Cleared for each heading, so that boosts do not add up.
    body.velocity = {};
    car.setEuler({0, heading, 0});
    enter("force");
    runFrames(2);
    EXPECT_THAT(body.velocity, IsNear(headingVector(heading) * speed)) << heading;
  }
  // The last heading gave no boost, so the body is at rest and the sideways push of 0.8 is all
  // there is.
  strike("force");
  runFrames(2);
  EXPECT_THAT(body.velocity, IsNear(car.right() * 0.8f));
}

TEST_F(SceneryZones, SlowMotionLastsAThirdOfAGameSecondAndLevelsTheCarOnLevelOne) {
  car.setEuler({20, 60, 0}).add<force>();
  enter("slow");
  // At a scale of 0.1, 3.4 seconds are 0.34 of game time and the slow motion still holds; by 3.6,
  // or 0.36, it is over.
  runSeconds(3.4f);
  EXPECT_EQ(gameTime().scale, 0.1f);
  runSeconds(0.2f);
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_THAT(car.forward(), IsNear(kForward, 0.02f));
}

TEST_F(SceneryZones, EachWeightlessSectionSwitchesItsOwnObjects) {
  auto& zone = car.add<freez>();
  zone.player = car;
  // Sized before the addresses of its elements are taken below, since growing a vector later could
  // move them.
  zone.use.resize(2);
  const std::array parts{&zone.camer, &zone.coll,   &zone.coll1, &zone.coll2,
                         &zone.coll3, &zone.use[0], &zone.use[1]};
  for (Ref<Object>* part : parts)
    *part = makeObject("Part").setActive(part == &zone.coll1 || part == &zone.coll3);
  // One letter per part, in the order of the array: "x..xx.x" means that camer, coll2, coll3 and
  // the second of use are on.
  const auto shown = [&] {
    std::string flags;
    for (Ref<Object>* part : parts) flags += (*part)->active() ? 'x' : '.';
    return flags;
  };
  // The zones are entered one after another without a reset, so each row starts from the state the
  // row before left.
  const std::pair<std::string, std::string> steps[] = {
      {"force", "xxx.xx."}, {"force1", "....x.."}, {"force2", "x..xx.x"}, {"force3", "......."}};
  for (const auto& [tag, expected] : steps) {
    enter(tag);
    EXPECT_EQ(shown(), expected) << tag;
    // Gravity is off exactly while camer is shown.
    EXPECT_NE(body.useGravity, zone.camer->active());
    EXPECT_EQ(game().down, tag == "force3");
  }
}

TEST_F(SceneryZones, MarkedSurfacesSnapTheHeading) {
  car.add<collisionmove>();
  const struct {
    // The tag decides as much as the heading does: from 60 degrees, "move" turns the car to 0 and
    // "win" to 90, and "road" leaves it alone.
    const char* tag;
    float before, after;
  } cases[] = {{"move", 200, 90}, {"move", 90, 90}, {"move", 60, 0}, {"win", 60, 90},
               {"win", 100, 100}, {"win", 200, 0},  {"road", 60, 60}};
  for (const auto& [tag, before, after] : cases) {
    car.setEuler({0, before, 0});
    strike(tag, &Component::onCollisionStay);
    EXPECT_NEAR(car.euler().y, after, 0.01f) << tag << before;
  }
}

TEST_F(SceneryZones, TheSmallReactionsAnswerOnlyTheirOwnTags) {
  Object& camera = makeObject("Camera");
  car.add<newhadel>();
  car.add<collid>();
  car.add<active>();
  car.add<change>().cam1 = camera;
  // The first pass uses tags that differ from the right ones only in the case of a letter, and
  // nothing may react; the second uses the right ones.
  for (bool right : {false, true}) {
    strike(right ? "jump" : "Jump");
    for (const char* tag :
         right ? std::array{"Ok", "tovik", "change"} : std::array{"ok", "Tovik", "Change"})
      enter(tag);
    EXPECT_EQ(body.angularVelocity.y, right ? 20 : 0);
    EXPECT_EQ(body.mass, right ? 15 : 1000);
    EXPECT_EQ(camera.position().z, right ? -5.25f : 0);
  }
  // The zone with the right tag is removed, the other stays.
  EXPECT_TRUE(findTagged("Tovik"));
  EXPECT_FALSE(findTagged("tovik"));
}

TEST_F(SceneryZones, APartBreaksOnlyOnTheFloor) {
  car.add<misspart>().part = {"Shards", [](Object&) {}};
  strike("jump");
  EXPECT_FALSE(findObject("Shards"));
  strike("floor");
  runFrames();
  EXPECT_FALSE(findObject("Car"));
  // The shards take the contact point, and the car itself is gone.
  EXPECT_THAT(namedObject("Shards").position(), IsNear({7, 0, 0}));
}

TEST_F(SceneryZones, ABridgeDropsItsPlanksInOrderUnderTheCar) {
  car.setTag("myCar").add<BoxCollider>();
  Object& bridge = makeObject("Bridge");
  bridge.add<BoxCollider>().trigger = true;
  bridge.add<Bridg>();
  // The order in which the planks are added is the order in which they must fall.
  for (float z : {5, 7, 9})
    bridge.addChild("Plank", {0, 0, z})
        .add<BoxCollider>()
        .object()
        .add<RigidBody>()
        .setKinematic(true);
  // Starts above the trigger for a frame, so that the move down counts as entering it.
  car.setPosition({0, 9, 0});
  runFrames();
  car.setPosition({0, 0, 0});
  // A plank turns into a trigger by the time the next one falls, so at most one is falling at any
  // check. Each pass lasts 0.37 seconds and looks 0.2 seconds in, away from the moments of change.
  for (const char* expected : {"f--", "tf-", "ttf", "ttt", "ttt"}) {
    runSeconds(0.2f);
    std::string planks;  // Held, falling or a trigger.
    for (Ref<Object> plank : bridge.children()) {
      // The trigger is tested first, since a plank that has become one may no longer be held
      // either and would otherwise read as falling.
      planks += plank->get<BoxCollider>().trigger     ? 't'
                : plank->get<RigidBody>().kinematic() ? '-'
                                                      : 'f';
    }
    EXPECT_EQ(planks, expected);
    runSeconds(0.17f);
  }
}

}  // namespace
}  // namespace wf
