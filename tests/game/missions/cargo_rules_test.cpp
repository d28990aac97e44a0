// The rows of the cargo missions' tables, on bare objects in an otherwise empty level.
#include "content/kit/gameplay_kit.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/level/outcome.h"
#include "game/missions/cargo_triggers.h"
#include "game/missions/haulage.h"
#include "game/missions/tipping.h"
#include "game/missions/work_stages.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

// Makes stand-alone objects for a mission's lists. Each has an audio source, and they start
// inactive so that whatever is active later was switched on by the mission.
Refs<Object> pieces(int count, bool active = false) {
  Refs<Object> all;
  while (all.count() < count)
    all.push_back(makeObject("Piece").setActive(active).add<AudioSource>().object());
  return all;
}

std::vector<int> activeAmong(const Refs<Object>& all) {
  std::vector<int> entries;
  for (int i = 0; i < all.count(); ++i) {
    // An entry whose object has been destroyed counts as inactive, so its position is simply left
    // out.
    if (all[i] && all[i]->active()) entries.push_back(i);
  }
  return entries;
}

// Makes a collider object to pass straight to a trigger handler, with no physics involved. The
// default tag is the one the mission reacts to.
Object& zone(std::string_view name, std::string_view tag = "MissionCollider") {
  return makeObject(name).setTag(tag);
}

class CargoRules : public EngineTest {
 protected:
  /// A fresh level under way, with a truck that carries the trigger mission.
  GameWin& start(int level) {
    // Both the world and the global game state are cleared, because one test runs many rows and a
    // leftover flag or count would change the next one.
    world().clear();
    game() = {};
    game().i_CurrentLevel = level;
    const GameplayKit kit = buildGameplayKit({});
    truck = makeObject("Model_Truck");
    truck->add<RigidBody>().useGravity = false;
    auto& mission = truck->add<GameWin>();
    mission.fadeImg = fade = kit.fade;
    mission.controls = pieces(GameWin::kControlCount);
    mission.stops = pieces(GameWin::kStopCount);
    // The three lists share the same objects, as do the three single references below, so a test
    // can tell that an entry was switched but not through which of them.
    mission.anima = mission.chart = mission.camers = pieces(GameWin::kViewCount);
    mission.map = mission.carcamer = mission.timer = pieces(1, true)[0];
    mission.man = pieces(1)[0];
    mission.liftcontrol = pieces(1)[0];
    runFrames();
    kit.controller.okbtn();
    // The clock is stopped at a round 100, so any change in the timer is a bonus and can be
    // compared exactly.
    game().b_IsTimeEnable = false;
    game().timer = 100;
    return mission;
  }
  /// To the nearest half second; below zero if the level is not completed in seven.
  float secondsToCompletion() {
    for (int frame = 0; frame < 7 * 30; ++frame, runFrames()) {
      // Rounding hides the few frames of delay between steps: 44 frames are 1.47 seconds and count
      // as 1.5.
      if (levelController().completed()) return std::round(frame * kFrame * 2) / 2;
    }
    return -1;
  }
  // A mission stops the truck by making its body kinematic, so it stays where it is while a fade
  // or an ending runs.
  bool frozen() const { return truck->get<RigidBody>().kinematic(); }

  Ref<Object> truck, fade;
};

TEST_F(CargoRules, EachTriggerRunsOnceAndTheSoundComesBackAfterItsFade) {
  struct Case {
    int level;
    const char* name;
    float bonus;
    bool wins, fades;
    // The default equals what secondsToCompletion returns for a level that does not end, so such
    // rows compare directly.
    float completesAfter = -1;
    int earlierTriggers = 0;  ///< Those that use up the rows of the replayed level.
  };
  for (const Case& row :
       {Case{6, "6complete", 3, false, true},      {6, "61complete", 5, true, true},
        {7, "7complete", 3, false, true},          {7, "71complete", 5, true, true},
        {8, "8complete", 3, false, true},          {8, "81complete", 5, true, true},
        {9, "9complete", 3, false, true},          {9, "91complete", 5, true, true},
        {10, "10complete", 3, false, true, -1, 1}, {10, "11complete", 5, true, true, -1, 1},
        {11, "any", 5, true, true, 1.5f, 1},       {12, "any", 5, true, true, 0.5f, 1},
        {12, "13complete", 3, true, true, 0, 2},   {6, "Collider6", 0, false, true},
        {7, "Finish Line", 6, true, false, 6},     {8, "Finish Line", 6, true, false, 6},
        {7, "Collider72", 0, false, false, 0.5f},  {7, "Collider4", 0, false, true},
        {8, "Collider1", 0, false, true},          {8, "Collider4", 0, false, true},
        {8, "Collider8", 0, false, true}}) {
    SCOPED_TRACE(fmt::format("{} on level {}", row.name, row.level));
    GameWin& mission = start(row.level);
    game().FadeProcess = true;  // So no fade switches bodies.
    // A collider with the right name but another tag must be ignored. Checked first, it also shows
    // that the truck was free before the real trigger.
    mission.onTriggerEnter(zone(row.name, "Other"));
    ASSERT_FALSE(frozen());
    for (int i = 0; i < row.earlierTriggers; ++i) mission.onTriggerEnter(zone("any"));
    // Read after the earlier triggers, so their own bonuses stay out of the difference.
    const float clock = game().timer;
    // The same name arrives twice on two separate objects. A second bonus would show as 6 instead
    // of 3.
    for (int i = 0; i < 2; ++i) mission.onTriggerEnter(zone(row.name));
    EXPECT_EQ(game().timer - clock, row.bonus);
    EXPECT_EQ(game().gamewin, row.wins);
    EXPECT_EQ(fade->active(), row.fades);
    EXPECT_EQ(secondsToCompletion(), row.completesAfter);
    EXPECT_TRUE(frozen() && truck->active());
    // Checked only for rows that leave the level running, since a completed level may hold the
    // sound for its dialog.
    if (row.completesAfter < 0) {
      EXPECT_FALSE(audioPaused());
    }
  }
}

TEST_F(CargoRules, AFadeWaitsOutAPauseAndLeavesTheSoundOffUnderOne) {
  GameWin& mission = start(6);
  levelController().PauseBtnUp();
  mission.onTriggerEnter(zone("6complete"));
  runSeconds(1);
  // The truck is held as soon as the trigger fires, but the fade has not begun after a full second
  // of pause.
  EXPECT_TRUE(frozen() && !game().FadeProcess);
  levelController().ResumeBtnUp();
  // Pausing again at once makes the fade run its course under a second pause. Its end would
  // normally bring the sound back, which must not happen here.
  levelController().PauseBtnUp();
  runSeconds(1);
  EXPECT_TRUE(game().FadeProcess && audioPaused());
}

TEST_F(CargoRules, AFadeHeldBackByALostLevelSwitchesVehiclesOnceThePlayerContinues) {
  GameWin& mission = start(2);
  // Both the flag and the loss are in place before the trigger, so the fade has to wait for
  // Continue and not for a Resume.
  game().gameover = true;
  failLevel(Failure::kGameOver);
  mission.onTriggerEnter(zone("2complete"));
  runSeconds(1);
  EXPECT_FALSE(fade->active() || game().FadeProcess);
  levelController().unlock1();
  runSeconds(1.5f);
  EXPECT_TRUE(mission.chart[GameWin::kGravelTipper]->active());
  EXPECT_FALSE(truck->active() || audioPaused());
}

TEST_F(CargoRules, TheLoadingSceneEndsTheLevelOrSendsThePlayerOnToAFadeThatDoes) {
  struct Case {
    // The stop that shown names is active during the scene. An empty onward list means that the
    // level ends with the scene; otherwise those stops replace it and a further trigger is needed.
    int level, count, shown;
    float seconds;
    std::vector<int> onward;
  };
  for (const Case& row : {Case{1, 1, 1, 3},
                          {2, 1, 3, 3},
                          {3, 1, 5, 3, {6, 7}},
                          {3, 2, 8, 3},
                          {4, 1, 10, 4},
                          {5, 2, 1, 3},
                          {6, 1, 8, 4, {13, 14}},
                          {7, 1, 1, 3, {16, 17}},
                          {7, 2, 3, 4},
                          {8, 1, 8, 4, {19, 20}},
                          {9, 1, 22, 5, {23, 24}},
                          {9, 2, 1, 3},
                          {10, 1, 8, 4, {26, 27}}}) {
    SCOPED_TRACE(fmt::format("level {}, phase {}", row.level, row.count));
    GameWin& mission = start(row.level);
    game().count = row.count;
    truck->send("hide1");
    truck->send("animation");
    // The first phase and the later ones use different loading places, chosen by game().count.
    EXPECT_THAT(truck->position(), IsNear(row.count == 1 ? Vec3(250, 50.513f, 321.57f)
                                                         : Vec3(237.24f, 52.42f, 209.12f)));
    // Looking 0.1 seconds before and after the expected time pins the length of the scene. In
    // level 3, phase 1, stop 5 is still alone at 2.9 seconds, and 6 and 7 have taken over by 3.1.
    runSeconds(row.seconds - 0.1f);
    EXPECT_THAT(activeAmong(mission.stops), ElementsAre(row.shown));
    EXPECT_FALSE(levelController().completed());
    runSeconds(0.2f);
    EXPECT_EQ(levelController().completed(), row.onward.empty());
    if (row.onward.empty()) continue;

    EXPECT_EQ(activeAmong(mission.stops), row.onward);
    EXPECT_NEAR(truck->position().y, -4.24f, 0.01f);
    EXPECT_EQ(mission.man->active(), row.level == 3 || row.level == 7);
    // The trigger named after the level starts the fade that ends it, for example 3complete on
    // level 3, and completion follows 1.5 seconds later.
    mission.onTriggerEnter(zone(fmt::format("{}complete", row.level)));
    EXPECT_EQ(secondsToCompletion(), 1.5f);
  }
}

TEST_F(CargoRules, TippingBringsUpTheControlsOfTheLayoutInUse) {
  struct Case {
    // The layout is put into game().i before the tipper runs. The piece in large is scaled to 1.5
    // but is not among those shown.
    int level, layout;
    std::vector<int> shown;
    int large;
  };
  for (const Case& row : {Case{2, 1, {8, 12}, 7},
                          {11, 2, {10, 12}, 11},
                          {3, 1, {8, 10, 13}, 6},
                          {12, 2, {10, 11, 13}, 12}}) {
    start(row.level);
    game().i = row.layout;
    auto& tipper = makeObject("Tipper").add<damperdust>();
    tipper.fadeImg = fade;
    tipper.controls = pieces(damperdust::kPieceCount);
    tipper.car = truck;
    // One object with a particle system stands in for every part that is not compared, so the
    // tipper finds something to act on in each place.
    tipper.cam = tipper.map = tipper.stop = tipper.stop1 = tipper.dus = tipper.su1 =
        tipper.particles = makeObject("Dust").add<ParticleSystem>().object();
    tipper.dust3();
    runSeconds(1);
    EXPECT_EQ(activeAmong(tipper.controls), row.shown) << row.level;
    EXPECT_EQ(tipper.controls[row.large]->localScale(), Vec3(1.5f)) << row.level;
    // Levels 3 and 12 have to leave the count at 2, and levels 2 and 11 at 1.
    EXPECT_EQ(game().count, row.level % 3 == 0 ? 2 : 1);
    EXPECT_FALSE(tipper.object().active() || audioPaused());
  }
}

TEST_F(CargoRules, ALoadIsTippedOnceHoweverOftenTheBucketIsRaised) {
  start(1);
  auto& bucket = makeObject("Bucket").add<digobj>();
  bucket.obje = pieces(digobj::kPieceCount);
  bucket.stops = pieces(digobj::kMarkerCount);
  bucket.controls = pieces(2);
  bucket.part = makeObject("Dust").add<ParticleSystem>().object();
  for (const int load : {2, 3}) {
    game().dig = load;
    // Raising the bucket again half a second later, while the first tipping is still being
    // handled, must not count as another load.
    for (int tap = 0; tap < 2; ++tap, runSeconds(0.5f)) {
      game().up = true;
      bucket.onTriggerStay(zone("Dump", "Enter"));
    }
    runSeconds(1.5f);
    // Load 2 leaves the level open and load 3 completes it. Over all four contacts the timer gains
    // a single bonus, from 100 to 105.
    EXPECT_EQ(levelController().completed(), load == 3) << load;
  }
  EXPECT_EQ(game().timer, 105);
  EXPECT_THAT(activeAmong(bucket.stops), ElementsAre(3));
}

TEST_F(CargoRules, ALoweredForkNeedsTheStagesTagButARaisedOneTakesTheStagesInTurn) {
  start(4);
  auto& stages = truck->add<load>();
  stages.loads = pieces(4, true);
  stages.up1 = makeObject("Carriage");
  game().down = true;
  // With the fork lowered, an untagged zone changes nothing. The tag down then sets the second
  // flag although the first is still open.
  stages.onTriggerStay(zone("Any", ""));
  stages.onTriggerStay(zone("Any", "down"));
  EXPECT_THAT(stages.check, ElementsAre(false, true, false));
  game().up = true;
  // With the fork raised, no tag is needed. Two contacts set the first flag but must not run on to
  // the third, and only the first load disappears.
  for (int i = 0; i < 2; ++i) stages.onTriggerStay(zone("Any", ""));
  EXPECT_THAT(stages.check, ElementsAre(true, true, false));
  EXPECT_THAT(activeAmong(stages.loads), ElementsAre(1, 2, 3));
}

class Haulage : public CargoRules {
 protected:
  pickitem& carrier(int level) {
    start(level);
    auto& mission = truck->add<pickitem>();
    mission.fadeImg = fade;
    mission.controls = pieces(pickitem::kControlCount);
    // The yard's members refer to the mission's own lists, so filling them through a const yard
    // fills the lists that the tests read back, such as obj1 and stops.
    const pickitem::Yard yard = mission.yard();
    yard.waiting = pieces(24);
    yard.carried = pieces(24);
    yard.zones = pieces(24);
    yard.delivered = pieces(24);
    return mission;
  }
};

TEST_F(Haulage, OneItemAtATimeAndACountPastTheGoalWinsOnce) {
  pickitem& mission = carrier(7);
  mission.onTriggerStay(zone("P1", "Collect"));
  // The truck already carries the first item, so the second zone must change nothing: one carried
  // piece and one drop zone stay active.
  mission.onTriggerStay(zone("P2", "Collect"));
  EXPECT_THAT(activeAmong(mission.obj1), ElementsAre(3));
  EXPECT_THAT(activeAmong(mission.stops), ElementsAre(17));
  mission.onTriggerStay(zone("Pd1", "Drop"));
  EXPECT_THAT(activeAmong(mission.obj), ElementsAre(15));
  EXPECT_FALSE(game().gamewin);

  ++mission.i;
  // Repeated drops must win only once. The timer shows it: 100 plus one bonus of five, where a
  // second win would give 110.
  for (int i = 0; i < 3; ++i) mission.onTriggerStay(zone("Pd2", "Drop"));
  EXPECT_TRUE(game().gamewin && levelController().completed());
  EXPECT_EQ(game().timer, 105);
}

TEST_F(Haulage, TheFifthDeliveryFadesOnceToTheLifter) {
  pickitem& mission = carrier(13);
  mission.i = 6;
  // Nine contacts on nine successive frames take about 0.3 seconds, less than the fade needs, so
  // no control may be showing yet.
  for (int i = 0; i < 9; ++i, runFrames()) mission.onTriggerStay(zone("Any"));
  EXPECT_THAT(activeAmong(mission.controls), testing::IsEmpty()) << "a second fade would hurry it";
  runSeconds(0.5f);
  EXPECT_THAT(activeAmong(mission.controls), ElementsAre(5, 6, 7, 8, 9, 11, 13));
  EXPECT_THAT(activeAmong(mission.stops1), ElementsAre(6, 7));
  // The change of vehicle switches the truck off without winning the level, and the sound is back
  // once the fade is over.
  EXPECT_FALSE(game().gamewin || truck->active() || audioPaused());
}

}  // namespace
}  // namespace wf
