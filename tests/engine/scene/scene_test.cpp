/*
 * Drives the engine frame by frame and checks what objects and components are told, and in what
 * order. Two helper components make this visible: one appends a line per call to a list held by
 * the fixture, the other counts frames, delayed calls and the progress of its routines. Where time
 * matters, a test moves it on with runFrames or runSeconds and then reads the list or the counts;
 * the tests of lookup, named handlers and poses need no frame at all. The expected counts rest on
 * thirty frames to a second.
 */
#include "engine/scene/listed.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down every call that it gets.
class Diary : public Component {
 public:
  Diary(std::vector<std::string>& lines) : lines_(lines) {}

  // Pairs the names used by `send` and by a tween's `onComplete` with methods. `called` needs no
  // entry, because callLater is given the member pointer itself.
  Handlers handlers() const override {
    static const Handler kTable[] = {{"tweened", &Diary::tweened}, {"item", &Diary::item}};
    return kTable;
  }
  void onWake() override { note("wake"); }
  void onStart() override { note("start"); }
  void onStep() override { note("step"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDestroy() override { note("destroy"); }
  void called() { note("called"); }
  void tweened() { note("tweened"); }
  void item(int number) { note(std::to_string(number)); }

 private:
  void note(const std::string& what) { lines_.push_back(object().name() + " " + what); }

  std::vector<std::string>& lines_;
};

class Counter : public Listed<Counter> {
 public:
  int frames = 0, calls = 0, laps = 0;
  Refs<Object> parts;

  void onFrame() override { ++frames; }
  void count() { ++calls; }

  Routine lap() {
    co_await afterSeconds(0.5f);
    ++laps;
  }
  // Never ends by itself: each turn waits for a whole nested lap, so `laps` rises once per half
  // second until the routine is stopped from outside.
  Routine circle() {
    for (;;) co_await lap();
  }
  Routine hideSelf() {
    object().setActive(false);
    ++laps;
    co_await nextFrame();
    ++laps;
  }
  // `parts` stays empty in these tests, so index 3 is out of range and the error has to end the
  // routine before `laps` rises.
  Routine reachTooFar() {
    co_await nextFrame();
    parts[3]->setActive(false);
    ++laps;
  }
};

// The diaries write while the engine ends, so their lines have to outlive it.
struct Lines {
  std::vector<std::string> lines;
};
// Bases are destroyed in reverse order, so Lines must be named before EngineTest to outlive it.
class Scenes : protected Lines, public EngineTest {};

TEST_F(Scenes, WakeThenStartThenRunInCreationOrder) {
  world().sceneBuilder = [&](int) {
    makeObject("a").add<Diary>(lines);
    makeObject("b").add<Diary>(lines);
    makeObject("asleep").setActive(false).add<Diary>(lines);
  };
  // The frame that loads the scene wakes and starts its objects and gives them the late call, but
  // no step or frame call yet. The inactive object writes nothing.
  loadScene(1);
  runFrames();
  EXPECT_THAT(lines, ElementsAre("a wake", "b wake", "a start", "b start", "a late", "b late"));

  lines.clear();
  gameTime().fixedStep = kFrame;
  Object& a = namedObject("a");
  a.get<Diary>().callLater(0, &Diary::called);
  moveTo(a, {.x = 1, .time = kFrame, .onComplete = {a, "tweened"}});
  // Takes effect at the end of the frame, so the object still gets its step, its delayed call and
  // the end of its one-frame tween before the last line.
  a.destroy();
  runFrames();
  EXPECT_THAT(lines, ElementsAre("a step", "b step", "a frame", "b frame", "a called", "a tweened",
                                 "a late", "b late", "a destroy"));
}

TEST_F(Scenes, OnlyKeptObjectsSurviveAChange) {
  world().sceneBuilder = [](int index) { makeObject(fmt::format("scene {}", index)); };
  const Ref<Object> lost = makeObject("lost");
  Object& kept = makeObject("kept");
  kept.keepAcrossScenes();
  const Ref<Object> keptChild = kept.addChild("child");

  loadSceneInBackground(2);
  runFrames(2);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(keptChild);
  EXPECT_TRUE(findObject("scene 2"));
  EXPECT_EQ(world().objectCount(), 3);
}

TEST_F(Scenes, FindingSeesActiveObjectsOnly) {
  Object& parent = makeObject("parent");
  Object& first = parent.addChild("twin").setTag("Melon");
  Object& second = makeObject("twin").setTag("Melon");
  EXPECT_EQ(findObject("twin"), Ref<Object>(first));

  parent.setActive(false);
  EXPECT_EQ(findObject("twin"), Ref<Object>(second));
  second.setTag("Apple");
  EXPECT_THAT(findAllTagged("Melon"), IsEmpty());
}

TEST_F(Scenes, DeactivatingEndsRoutinesButNotDelayedCalls) {
  Counter& counter = makeObject("counter").add<Counter>();
  // Laps end at 0.5 and 1 second, which gives 2. Disabling the component stops its frame calls at
  // 30 and takes it off the list, yet the routine goes on to a third lap at 1.5 seconds.
  counter.run(counter.circle());
  counter.callLater(2, &Counter::count);
  runSeconds(1);
  EXPECT_EQ(counter.laps, 2);

  counter.setEnabled(false);
  runSeconds(0.5f);
  EXPECT_EQ(counter.frames, 30);
  EXPECT_EQ(counter.laps, 3);
  EXPECT_THAT(Counter::all(), IsEmpty());

  // Deactivating the object ends the routine for good, so `laps` stays at 3 after it is active
  // again. The call due at 2 seconds still comes.
  counter.object().setActive(false);
  runSeconds(0.5f);
  EXPECT_EQ(counter.calls, 1);
  counter.object().setActive(true);
  runSeconds(1);
  EXPECT_EQ(counter.laps, 3);

  counter.run(counter.hideSelf());
  counter.object().setActive(true);
  runSeconds(1);
  EXPECT_EQ(counter.laps, 4) << "a running routine goes on to its next wait and no further";
}

TEST_F(Scenes, WaitsFollowTheTimeScaleAndLongFramesAreCapped) {
  Counter& counter = makeObject("counter").add<Counter>();
  gameTime().scale = 0.5f;
  counter.callLater(1, &Counter::count);
  // At half scale a frame of 1/30 second counts as 1/60, so a wait of one second takes 60 frames.
  runFrames(59);
  EXPECT_EQ(counter.calls, 0);
  runFrames();
  EXPECT_EQ(counter.calls, 1);

  engine.frame(10);
  EXPECT_FLOAT_EQ(gameTime().delta, 1.f / 6);
}

TEST_F(Scenes, AMissingPieceEndsTheStepWithOneError) {
  Counter& counter = makeObject("bridge").add<Counter>();
  const Ref<Object> gone = makeObject("gone");
  gone->destroy();
  counter.run(counter.reachTooFar());
  runFrames(2);
  EXPECT_EQ(counter.laps, 0);
  EXPECT_THAT(service<Log>().lastError, HasSubstr("Counter on \"bridge\""));

  // A reference to a destroyed object must stay empty even when a new object is made after it.
  makeObject("takes the freed slot");
  EXPECT_FALSE(gone);
  counter.callLater(0, [&] { gone->setActive(true); });
  counter.callLater(0, [&] { counter.object().get<Diary>(); });
  counter.callLater(0, &Counter::count);
  runFrames();
  EXPECT_EQ(counter.calls, 1);
  // One error from the routine and one from each of the first two delayed calls; the third call
  // still runs.
  expectedErrors = 3;
}

TEST_F(Scenes, HandlersAreReachedByName) {
  Object& target = makeObject("a");
  target.add<Diary>(lines);
  EXPECT_TRUE(target.send("item", 7));
  EXPECT_FALSE(target.send("unknown"));
  EXPECT_THAT(lines, ElementsAre("a 7"));
}

TEST_F(Scenes, SpawnedObjectsAreAwakeAndTakeTheirCallsWithThem) {
  storeTemplate({"spark", [&](Object& spark) { spark.add<Diary>(lines); }});
  Object& spark = spawn(storedTemplate("spark"), {1, 2, 3});
  EXPECT_THAT(lines, ElementsAre("spark wake"));

  // Due at 1 second, but the object goes at 0.5, so "spark called" must not follow the destroy
  // line.
  spark.get<Diary>().callLater(1, &Diary::called);
  spark.destroy(0.5f);
  runSeconds(2);
  EXPECT_EQ(lines.back(), "spark destroy");
  EXPECT_EQ(world().objectCount(), 0);
}

TEST_F(Scenes, PosesComposeAndSurviveANewParent) {
  Object& parent = makeObject("parent", {7000, 0, 0}).setLocalEuler({0, 90, 0}).setLocalScale(2);
  Object& child = parent.addChild("child", {0, 0, 1}).setLocalEuler({-30, 0, 0});
  // The parent's scale of 2 stretches the offset (0, 0, 1) to 2, and its yaw of 90 turns it from z
  // to x: 7000 + 2 = 7002.
  EXPECT_THAT(child.position(), IsNear({7002, 0, 0}));
  EXPECT_THAT(child.euler(), IsNear({330, 90, 0}));
  EXPECT_GT(child.forward().y, 0) << "a negative pitch looks up";

  const unsigned version = child.poseVersion();
  parent.translate({0, 1, 0});
  EXPECT_NE(child.poseVersion(), version);

  // Leaving the parent keeps the pose in the world, so the parent's position and scale move into
  // the child's local values.
  child.setParent({});
  EXPECT_THAT(child.localPosition(), IsNear({7002, 1, 0}));
  EXPECT_THAT(child.localScale(), IsNear({2, 2, 2}));
  EXPECT_THAT(toEuler(fromEuler({20, 250, 300})), IsNear({20, 250, 300}));
}

}  // namespace
}  // namespace wf
