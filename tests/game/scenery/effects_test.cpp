/*
 * Builds the few objects that each small scenery component looks for, runs game time, and reads
 * back a transform, a material, a shader value or the hierarchy. Several components find their
 * partners by object name, so names such as 2DLight and CloudSphere are part of the setup and
 * cannot be changed freely. Skipped work shows in the log's warning count, which some tests expect
 * at an exact number and others at zero. Families of similar components run through one table of
 * function pointers, so that each member meets the same checks.
 */
#include "content/kit/theme.h"
#include "engine/core/display.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "game/scenery/cloud_panel.h"
#include "game/scenery/developer_tools.h"
#include "game/scenery/glue.h"
#include "game/scenery/light_demo.h"
#include "game/scenery/material_randomisers.h"
#include "game/scenery/self_destroy.h"
#include "game/state/game_manager.h"
#include "game/vehicles/traffic.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using SceneryEffects = EngineTest;

// The tests compare this with absolute numbers, so each relies on a log that starts at zero.
int warnings() { return service<Log>().warnings; }

/// Adds a member of a family, as the family.
template <class Member, class Family>
Family& attach(Object& object) {
  // The conversion to the base reference gives different members one function type, so that a
  // table can hold them side by side.
  return object.add<Member>();
}

// Keeps the order of the hierarchy, which the sorting test compares.
std::vector<std::string> childNames(const Object& parent) {
  std::vector<std::string> names;
  for (Ref<Object> child : parent.children()) names.push_back(child->name());
  return names;
}

TEST_F(SceneryEffects, ThePanelsSlidersReachTheShaderAndTheSunSpringsBack) {
  ui::root();
  makeObject("CloudSphere").add<CloudLayer>();
  Object& sun = makeObject("Sun");
  makeObject("Settings").add<main>();
  runSeconds(2);
  // Shader time runs at half speed: two seconds give 1.
  EXPECT_NEAR(shaderGlobals().values["ls_time"].x, 1, 1e-3f);

  touch(TouchPhase::kBegan, {280, 165});
  touch(TouchPhase::kEnded, {280, 165});
  runFrames();
  // One press is enough to set the slider, with no drag; the scale goes from its initial 4 to 12
  // and the intensity keeps its own 4.
  EXPECT_NEAR(shaderGlobals().values["ls_cloudscale"].x, 12, 0.01f);
  EXPECT_EQ(shaderGlobals().values["ls_cloudintensity"].x, 4);

  touch(TouchPhase::kBegan, {299, 240});
  touch(TouchPhase::kEnded, {299, 240});
  runSeconds(10);
  // The sun comes to rest at 0.98 / 0.05, which is 19.6 degrees; ten seconds give it time to
  // settle.
  EXPECT_NEAR(sun.euler().x, 0.98f / 0.05f, 0.1f);
}

TEST_F(SceneryEffects, WithoutItsSunThePanelEditsNothing) {
  ui::root();
  auto& clouds = makeObject("CloudSphere").add<CloudLayer>();
  makeObject("Settings").add<main>();
  runFrames();
  // The same press that sets the scale to 12 when there is a sun; here both the layer and the
  // shader keep 4.
  touch(TouchPhase::kBegan, {280, 165});
  touch(TouchPhase::kEnded, {280, 165});
  runFrames();
  EXPECT_EQ(clouds.LS_CloudScale, 4);
  EXPECT_EQ(shaderGlobals().values["ls_cloudscale"].x, 4);
}

TEST_F(SceneryEffects, ATextureScrollsOnlyWhileItIsShown) {
  auto& water = makeObject("Water").add<MeshRenderer>();
  water.object().add<repeattex>().scrollSpeed = 0.5f;
  runSeconds(4);
  water.setEnabled(false);
  runSeconds(1);
  // Four visible seconds at 0.5 give -2; if the hidden second counted too, it would be -2.5.
  EXPECT_NEAR(water.material().textureOffset.y, -2, 1e-3f);
}

TEST_F(SceneryEffects, AShadowTurnsToTheLightAndWaitsForOneThatIsMissing) {
  Object& shadow = makeObject("Caster").add<SmoothShadowFollow>().object().addChild("smooth");
  runFrames(2);
  // One warning per frame without a light. The light appears only afterwards, so the follower has
  // to keep looking instead of giving up at the start.
  EXPECT_EQ(warnings(), 2);
  Object& light = makeObject("2DLight");
  // The last step, from up to down, is a half turn, for which the shortest rotation has no single
  // axis. The check on forward demands that the turn is made about the z axis, so that the flat
  // shadow does not flip over.
  for (Vec3 side : {kRight, kUp, -kUp}) {
    light.setPosition(side * 5.f);
    runFrames();
    EXPECT_THAT(shadow.up(), IsNear(side));
    EXPECT_THAT(shadow.forward(), IsNear(kForward));
  }
}

TEST_F(SceneryEffects, EachLightFacerTurnsOnlyTheChildOfItsOwnName) {
  makeObject("2DLight", {5, 0, 0});
  // The other child carries the name that a different member turns, so a facer that took the wrong
  // name would tilt it away from up.
  const struct {
    LightFacer& (*add)(Object&);
    std::string_view child, otherChild;
  } members[] = {
      {attach<SmoothShadowFollow, LightFacer>, "smooth", "collider"},
      {attach<IntelliderCircle, LightFacer>, "collider", "smooth"},
      {attach<IntelliderCovenx, LightFacer>, "collider", "smooth"},
  };
  for (const auto& [add, child, otherChild] : members) {
    Object& caster = makeObject("Caster");
    Object &own = caster.addChild(child), &other = caster.addChild(otherChild);
    add(caster);
    runFrames();
    EXPECT_THAT(own.up(), IsNear(kRight)) << child;
    EXPECT_THAT(other.up(), IsNear(kUp)) << child;
  }
  EXPECT_EQ(warnings(), 0);
}

TEST_F(SceneryEffects, CastersFallPastTheBottomAndComeBackToOneSide) {
  storeTemplate({"square", [](Object&) {}});
  Object &square = makeObject("square", {0, -30, 2}), &line = makeObject("line", {3, -30, 0});
  makeObject("Spawner").add<SpawnCasters>();
  runFrames();
  // The one that was placed by hand and six from the template.
  EXPECT_EQ(findAllNamed("square").count(), 7);
  // The first frame still moves the square down by 0.9; the second puts it back at the top.
  EXPECT_THAT(square.position(), IsNear({0, -30.9f, 2}));
  runFrames();
  // The side is random, so the absolute value folds left and right together. The depth of 2 is
  // kept, as is the line's x of 3.
  EXPECT_THAT(glm::abs(square.position()), IsNear(Vec3(19.5f, 35, 2), 7.5f));
  EXPECT_THAT(line.position(), IsNear({3, 40, 0}));
}

TEST_F(SceneryEffects, ARandomiserFillsOnlyItsSlotAndSkipsWhatItCannotFill) {
  auto& renderer = makeObject("Sign").add<MeshRenderer>();
  renderer.materials = {nullptr, nullptr, nullptr};
  auto& randomiser = renderer.object().add<randomize_by_num>();
  randomiser.array = {makeMaterial(), makeMaterial()};
  randomiser.no = 1;
  // Has no materials to choose from, which accounts for one of the two warnings.
  renderer.object().add<randomize_color>();
  auto& outOfRange = renderer.object().add<randomize_by_num>();
  outOfRange.array = randomiser.array;
  // Three slots are numbered 0 to 2, so 3 is just past the end and gives the other warning.
  outOfRange.no = 3;

  std::set<MaterialPtr> seen;
  for (int second = 0; second < 12; ++second) {
    runSeconds(1);
    seen.insert(renderer.materials[1]);
  }
  // With two materials, one could be absent only if all twelve looks found the other.
  EXPECT_THAT(seen, testing::UnorderedElementsAreArray(randomiser.array));
  EXPECT_FALSE(renderer.materials[0] || renderer.materials[2]);
  // Still two after twelve seconds, so a randomiser that cannot work warns once and not at every
  // turn.
  EXPECT_EQ(warnings(), 2);
}

TEST_F(SceneryEffects, EachRandomiserFillsItsSlotOnceOrEverySecond) {
  const struct {
    MaterialRandomiser& (*add)(Object&);
    int slot;
    bool everySecond;
  } members[] = {
      {attach<randomize_color, MaterialRandomiser>, 0, false},
      {attach<randomize_color_everysec, MaterialRandomiser>, 0, true},
      {attach<randomize_by_num, MaterialRandomiser>, 1, true},
  };
  for (const auto& [add, slot, everySecond] : members) {
    auto& renderer = makeObject("Sign").add<MeshRenderer>();
    renderer.materials = {nullptr, nullptr};
    MaterialRandomiser& randomiser = add(renderer.object());
    randomiser.array = {makeMaterial(), makeMaterial()};
    // Set after the component is added but before its first frame.
    randomiser.no = slot;
    runFrames();
    std::set<MaterialPtr> seen;
    for (int second = 0; second < (everySecond ? 12 : 1); ++second) {
      ASSERT_TRUE(renderer.materials[slot]) << slot << second;
      seen.insert(renderer.materials[slot]);
      // Emptied after each look, so a material found a second later must have been written anew.
      // For the member that fills once, the slot stays empty after this.
      renderer.materials[slot] = nullptr;
      runSeconds(1);
    }
    EXPECT_EQ(renderer.materials[slot] != nullptr, everySecond) << slot;
    EXPECT_EQ(seen.size(), everySecond ? 2u : 1u) << slot;
    // There are two slots, so 1 - slot is the other one.
    EXPECT_FALSE(renderer.materials[1 - slot]);
  }
  EXPECT_EQ(warnings(), 0);
}

TEST_F(SceneryEffects, AnObjectGoesAfterItsTimeOrElseAfterItsChildren) {
  makeObject("Timed").add<DeleteOverTime>(1).object().addChild("Child");
  makeObject("Opening camera").add<camdestory>();
  auto& patient = makeObject("Patient").add<DeleteOverTime>(1);
  patient.deleteAfterChilderen = true;
  // The child goes after 2 seconds. At 1.5 the patient's own second is long over and it is still
  // there; at 2.1 the child is gone and the patient with it.
  patient.object().addChild("Child").destroy(2);
  runSeconds(0.9f);
  EXPECT_TRUE(findObject("Timed") && findObject("Opening camera"));
  runSeconds(0.6f);
  EXPECT_FALSE(findObject("Timed") || findObject("Opening camera"));
  EXPECT_TRUE(findObject("Patient"));
  runSeconds(0.6f);
  EXPECT_FALSE(findObject("Patient"));
}

TEST_F(SceneryEffects, AButtonDrivesTheChosenVehicleIfItIsOneOfTheFirstFour) {
  Refs<Object> vehicles;
  for (int i = 0; i < 5; ++i) vehicles.push_back(makeObject("Vehicle"));
  // Index 4 exists in the list of five but lies past the four that can be chosen; like -1, it ends
  // on the first vehicle.
  for (const auto& [chosen, driven] : {std::pair(2, 2), {4, 0}, {-1, 0}}) {
    game().carsno = chosen;
    SpriteButton& button = ui::pressable(ui::group(ui::root(), "Go"), {}, {vehicles[0]});
    button.object().add<objref>().players = vehicles;
    runFrames();
    EXPECT_TRUE(button.targetObject == vehicles[driven]) << chosen;
  }
}

/// Counts its object's activations.
struct Wakes : Component {
  // Counting activations catches an object that is switched on and off again between two looks at
  // its state.
  int count = 0;
  void onEnable() override { ++count; }
};

TEST_F(SceneryEffects, TheSmallSwitchesDoTheirOneThing) {
  auto& lamp = makeObject("Sun").add<Light>();
  lamp.shadows = Shadows::kHard;
  lamp.object().add<misc_toogleshadows>();
  auto& basket = makeObject("Basket").add<ok>();
  for (int i = 0; i < 6; ++i) basket.trye.push_back(makeObject("Apple"));
  Object& runner = makeObject("Runner");
  runner.add<Animation>().setFlag("Runing", true);
  runner.add<Testscript>();
  // Inactive before the counter is added, so that the three frames alone account for the count of
  // 3.
  auto& flicker = makeObject("Flicker").setActive(false).add<Wakes>();
  makeObject("Flasher").add<boas>().part = flicker.object();
  makeObject("Pointer").add<CursorLockHide>();
  runFrames(3);

  // The lamp starts with hard shadows, but the second toggle brings soft ones: the starting kind
  // is not restored.
  for (Shadows expected : {Shadows::kNone, Shadows::kSoft}) {
    lamp.object().send("Toggle");
    EXPECT_EQ(lamp.shadows, expected);
  }
  basket.object().send("end");
  // Only the last of the six, index 5, is left showing.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(basket.trye[i]->active(), i == 5) << i;
  EXPECT_FALSE(runner.get<Animation>().flag("Runing"));
  EXPECT_EQ(flicker.count, 3);
  EXPECT_FALSE(flicker.object().active());
  EXPECT_FALSE(display().cursorVisible);
  EXPECT_TRUE(display().cursorLocked);
}

TEST_F(SceneryEffects, AFollowerDrivesRoundAWallAndStopsShortOfItsTarget) {
  // Away from the origin, world and local coordinates differ, so a path that mixed them up would
  // miss the yard.
  constexpr Vec3 kFar{7000, 10, -3000};
  MeshBuilder yard;
  yard.patch({}, {40, 40}, kWhite);
  yard.block({}, {20, 3, 1}, kWhite);
  makeObject("Yard", kFar).add<NavMesh>(yard.build(), 1);
  auto& chase = makeObject("Chase").add<followcar>();
  chase.truck = makeObject("Truck", kFar + Vec3(0, 0, 10));
  chase.car = makeObject("Car", kFar - Vec3(0, 0, 10));
  chase.car->add<NavAgent>().stoppingDistance = 2;

  for (int frame = 0; frame < 360; ++frame) {
    const Vec3 before = chase.car->position();
    runFrames();
    // Limits the speed to 3.6 units a second, so the car cannot pass the wall by jumping.
    ASSERT_THAT(chase.car->position(), IsNear(before, 3.6f * kFrame));
    const Vec3 place = glm::abs(chase.car->position() - kFar);
    // The limits lie 0.4 beyond half of the wall's 20 and 1, so the car has to keep some clearance
    // and not merely stay out of the block.
    ASSERT_TRUE(place.x > 10.4f || place.z > 0.9f) << "in the wall";
  }
  const Vec3 gap = chase.truck->position() - chase.car->position();
  // Checks two things at once: the gap is as long as the stopping distance of 2, and the car faces
  // along it.
  EXPECT_THAT(chase.car->forward() * 2.f, IsNear(gap, 0.1f));
}

TEST_F(SceneryEffects, ChildrenAreSortedByThreeCharactersAndOddOnesStay) {
  Object &sorted = makeObject("RANDOMT"), &pile = makeObject("Pile"), &tool = makeObject("Tool");
  for (const char* name : {"Cab", "TreeB", "abc", "1st", "Bcd", "ox", "TreeA", "car"})
    pile.addChild(name);
  for (int i = 0; i < 9; ++i) tool.addChild("One more than the pile has");
  tool.add<SortMyWayQel>().fromThis = pile;
  runSeconds(5.1f);
  // Capitals sort before small letters. TreeB stays ahead of TreeA because their first three
  // characters are equal and ties keep their order.
  EXPECT_THAT(childNames(sorted), ElementsAre("Bcd", "Cab", "TreeB", "TreeA", "abc", "car"));
  // One begins with a digit and the other is shorter than three characters; each costs one
  // warning.
  EXPECT_THAT(childNames(pile), ElementsAre("1st", "ox"));
  EXPECT_EQ(warnings(), 2);
}

TEST_F(SceneryEffects, TheMesherMakesATreeSolidAndStillUpToItsMarker) {
  MeshBuilder cube;
  cube.box({}, Vec3(1), kWhite);
  Object& root = makeObject("Root");
  Object &bare = addModel(root, "Bare", cube.build()),
         &boxed = addModel(bare, "Boxed", cube.build());
  boxed.add<BoxCollider>();
  bare.add<Animation>();
  // The tool stops at a child of this name, so Beyond, which comes later in the hierarchy, gets no
  // collider.
  bare.addChild("ARasdasdasdROW__");
  Object& beyond = addModel(root, "Beyond", cube.build());
  auto& tool = root.add<mesher>();
  tool.XXX = root;
  runFrames();
  // Root, Bare and Boxed come before the marker.
  EXPECT_EQ(tool.count_objects, 3);
  EXPECT_TRUE(bare.tryGet<MeshCollider>());
  // Boxed keeps its box and gets no second collider, and Root has no mesh to make one from.
  EXPECT_FALSE(bare.tryGet<Animation>() || boxed.tryGet<MeshCollider>() ||
               beyond.tryGet<Collider>() || root.tryGet<Collider>());
}

}  // namespace
}  // namespace wf
