/*
 * Plays the archery levels and endless modes by key, finger and bot, and checks the rules, the
 * cameras and what is seen in the picture. A test launches a level, shoots through the driver and
 * waits for the arrow to land before it reads coins, counters or dialogs. Camera tests instead
 * hang a check on driver->afterFrame, which measures the frames while the shots go on. Shooting
 * has lasting effects, since arrows, targets and coins carry over from one shot to the next until
 * another launch.
 */
#include "content/art/palette.h"
#include "content/sets/archery/level_designs.h"
#include "drive/bots/archery_bot.h"
#include "engine/core/display.h"
#include "engine/motion/animation.h"
#include "engine/motion/bow.h"
#include "engine/physics/physics.h"
#include "engine/render/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/services/preferences.h"
#include "engine/widgets/image.h"
#include "game/level/level_table.h"
#include "game/state/progress.h"
#include "support/play_test.h"
#include "support/touching.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Found by name on each call, so it is the bow of whichever level a test has launched last.
Bow& bow() { return namedObject("Player").get<Bow>(); }

class Archery : public PlayTest {
 protected:
  /// Shoots, and waits until the arrow has come down.
  void hit(std::string_view tag) {
    driver->shoot(tag);
    driver->waitUntil([] { return !bow().arrowInFlight(); });
  }
  void key(Key key, bool down, float seconds) {
    input().post(KeyEvent{key, down});
    driver->wait(seconds);
  }
};

using ArcheryLevel = LevelTest;

TEST_P(ArcheryLevel, HasItsTargetsInPlainViewAndIsWonByTouch) {
  play("archery", GetParam());
  // The level counts these down as they are hit, so a counter above what hangs in the scene could
  // not be brought to 0.
  EXPECT_EQ(findAllTagged("Melon").count(), game().totalwatermelon);
  EXPECT_EQ(findAllTagged("Pineapple").count(), game().totalpineapple);

  constexpr float kNarrowestFruit = 0.54f;
  for (const char* tag : {"Melon", "Pineapple", "Orange", "Apple", "Banana"}) {
    for (Ref<Object> fruit : findAllTagged(tag)) {
      const float distance = glm::distance(fruit->position(), bow().sight().origin);
      // Width over distance is the apparent size, and halfExtent().y corresponds to 360 pixels.
      // With an extent of 0.5, for example, a fruit of scale 1 at distance 20 measures 0.54 / 20 /
      // 0.5 * 360, about 19 pixels, and passes the limit of 14.
      const float pixels =
          kNarrowestFruit * fruit->scale().x / distance / bow().camera->halfExtent().y * 360;
      EXPECT_GE(pixels, 14) << tag << " at " << distance;
    }
  }

  // Nothing loses the level by itself.
  driver->wait(30);
  ASSERT_FALSE(game().gameover);
  expectBotWins();
}
INSTANTIATE_TEST_SUITE_P(All, ArcheryLevel, levelsUpTo(kLastTimedLevel));

/// The share of the picture that the archer takes: what changes when he is not drawn.
float archerShare(Host& host) {
  const Refs<MeshRenderer> parts = namedObject("Player").findBelow<MeshRenderer>();
  host.draw();
  // Kept as a value of its own, because the host draws again before the two pictures are compared.
  const Texture seen = host.picture();
  for (Ref<MeshRenderer> part : parts) part->setEnabled(false);
  host.draw();
  const Texture unseen = host.picture();
  // The parts are switched on again before returning, since the callers measure in the middle of a
  // game that goes on.
  for (Ref<MeshRenderer> part : parts) part->setEnabled(true);
  int changed = 0;
  for (std::size_t pixel = 0; pixel < seen.pixels.size(); ++pixel) {
    // Signed numbers are needed because a channel may be darker in the first picture: 10 - 30 has
    // to be -20.
    const glm::ivec3 step = glm::ivec3(seen.pixels[pixel]) - glm::ivec3(unseen.pixels[pixel]);
    // The three differences are added up: 8, 8 and 8 make 24 and do not count yet, while 8, 8 and
    // 9 do. Slight changes of shade are thus left out.
    changed += std::abs(step.r) + std::abs(step.g) + std::abs(step.b) > 24;
  }
  return static_cast<float>(changed) / seen.pixels.size();
}

using ArcheryView = LevelTest;

// Over the shoulder while the bow is drawn, and behind the arrow from the moment it leaves, the
// archer keeps to a corner of the view. A level of each land, with stands near and far.
TEST_P(ArcheryView, KeepsTheArcherInACornerFromTheDrawToTheLanding) {
  play("archery", GetParam());
  float most = 0;
  driver->afterFrame = [&] {
    // Other frames are skipped, as the limits hold only from the draw to the landing. The largest
    // share over both shots is what counts.
    if (bow().bend() > 0 || bow().arrowInFlight())
      most = std::max(most, archerShare(driver->host()));
  };
  for (int shot = 0; shot < 2; ++shot) {
    driver->shoot("Pineapple");
    driver->waitUntil([] { return !bow().arrowInFlight(); });
  }
  EXPECT_GT(most, 0.02f);  // He is in view, at the draw.
  EXPECT_LT(most, 1 / 6.f);
}
INSTANTIATE_TEST_SUITE_P(Some, ArcheryView, testing::Values(6, 9, 19, 23));

// From the frame of the release on, the ride behind the arrow is seen: it starts where the
// archer's camera is, and within a few frames it has left him out of it.
TEST_P(ArcheryView, RidesBehindTheArrowFromTheFrameOfTheRelease) {
  constexpr int kSettlingFrames = 6;
  play("archery", GetParam());
  const Image& crosshair = namedObject("Crosshairs").get<Image>();
  // Starting at the limit keeps the check below quiet until a shot: the first increment already
  // passes 6. A release sets the count back to 0, and the sixth frame after it is the one
  // measured.
  int released = 0, flown = kSettlingFrames;
  driver->afterFrame = [&] {
    if (++flown == kSettlingFrames) {
      EXPECT_LT(archerShare(driver->host()), 0.02f);
    }
    // The number of arrows shot changes in the frame of the release, so what follows runs once for
    // each arrow, in that very frame.
    if (bow().arrowsShot() == released) return;
    released = bow().arrowsShot();
    flown = 0;
    EXPECT_EQ(Camera::main()->object().name(), "ArrowCamer");
    EXPECT_LT(glm::distance(Camera::main()->object().position(), bow().camera->object().position()),
              0.5f);
    EXPECT_FLOAT_EQ(gameTime().scale, 0.4f);
    EXPECT_FALSE(crosshair.enabled());
  };
  for (int shot = 0; shot < 2; ++shot) {
    driver->shoot("Pineapple");
    driver->waitUntil([] { return !bow().arrowInFlight(); });
  }
  EXPECT_EQ(released, 2);
}

/// A level, or an endless mode on its level.
class ArcheryCamera : public PlayTest, public testing::WithParamInterface<std::tuple<int, Mode>> {
 protected:
  // All keys are posted before the wait, so they go down together, and they stay down until a
  // second call lifts them.
  void hold(std::initializer_list<Key> keys, bool down, float seconds) {
    for (const Key key : keys) input().post(KeyEvent{key, down});
    driver->wait(seconds);
  }
};

// At each corner of the aim, with the bow at rest and drawn, the camera keeps out of every
// collider and above the archer's stand, which has none, and he is seen in a corner of the view.
TEST_P(ArcheryCamera, KeepsOutOfEverythingWithTheArcherInACornerAtEveryAim) {
  const auto [level, mode] = GetParam();
  if (mode == kLevelMode) {
    play("archery", level);
  } else {
    launch({.level = level, .mode = mode}).wait(1);
  }
  const Vec3 feet = namedObject("Player").position();
  for (const auto& [upright, side] : {std::pair{Key::kUp, Key::kLeft},
                                      {Key::kUp, Key::kRight},
                                      {Key::kDown, Key::kLeft},
                                      {Key::kDown, Key::kRight}}) {
    hold({upright, side}, true, 3.5f);
    const Vec2 corner{side == Key::kLeft ? bow().lowestAim.x : bow().highestAim.x,
                      upright == Key::kDown ? bow().lowestAim.y : bow().highestAim.y};
    // The exact comparison proves that 3.5 s brought the aim to its limits. Short of them, the
    // measurements below would be of some other aim.
    ASSERT_EQ(bow().aim(), corner);
    for (const bool drawn : {false, true}) {
      // The keys of the corner are still held, so the bow is drawn without the aim leaving its
      // limit.
      if (drawn) hold({Key::kSpace}, true, 1);
      SCOPED_TRACE(fmt::format("aim {} {}, {}", corner.x, corner.y, drawn ? "drawn" : "at rest"));
      const Vec3 seat = bow().camera->object().position();
      const Ref<Collider> touched = touchedBy(seat, 0.2f);
      // The name is read only if the expectation fails, and then there is a collider to ask.
      EXPECT_FALSE(touched) << touched->object().name();
      EXPECT_GT(seat.y, feet.y + 0.3f);
      // A ray downward from below the ground would meet nothing, so a hit shows that the camera is
      // above it.
      EXPECT_TRUE(raycast({seat, -kUp}, 30)) << "it is under the ground";
      const float share = archerShare(driver->host());
      EXPECT_GT(share, 0.02f);
      EXPECT_LT(share, 1 / 6.f);
    }
    // Relaxing comes before the keys are lifted, because letting go of Space with the bow drawn
    // would loose an arrow.
    bow().relax();
    hold({upright, side, Key::kSpace}, false, 1);
  }
}
/// The worst that the picture showed in the frames of one flight.
struct Flight {
  /// At the release the arrow lies in the archer's hands, which cover nearly all of it from
  /// anywhere behind him, for as long as it takes to leave them; from then on it is to be seen
  /// more than half.
  static constexpr int kLeavingFrames = 4;

  std::string aim;
  // Also tells the state of the flight: -1 waits for the release, 0 and more counts the frames
  // measured, and -n - 1 marks a flight that ended after n. A flight of 40 frames ends as -41, and
  // one that measured none falls back to -1.
  int frames = 0;
  // These start at the best possible values, so the first worse frame replaces them.
  float leastShare = 1, mostHidden = 0, mostNear = 0;
  int worstFrame = -1;  ///< Where the arrow was seen least, or something pressed the lens most.
};

// From the frame of the release to the landing, at every aim, the arrow is in the picture and
// seen, and nothing else presses against the lens: at what scores, at the corners of the aim,
// and low across the stand's barrel and posts.
TEST_P(ArcheryCamera, ShowsTheArrowInEveryFrameOfItsFlightAtEveryAim) {
  const auto [level, mode] = GetParam();
  const DriveOptions options{.level = level, .mode = mode, .size = {640, 360}};
  // The endless modes are given a second to start, where a level waits for its button to be
  // pressed.
  mode == kLevelMode ? launch(options).pressWhenReady("okbtn") : launch(options).wait(1);
  const Vec2 low = bow().lowestAim, high = bow().highestAim;
  const std::pair<const char*, std::optional<Vec2>> kAims[] = {
      {"at what scores", {}},
      {"high left", high * Vec2(0, 1) + low * Vec2(1, 0)},
      {"high right", high},
      {"low left", low},
      {"low right", low * Vec2(0, 1) + high * Vec2(1, 0)},
      {"low, a third left", {{low.x / 3, low.y}}},
      {"low ahead", {{0, low.y}}},
      {"low, a third right", {{high.x / 3, low.y}}},
  };
  std::vector<Flight> flights;
  int released = bow().arrowsShot();
  driver->afterFrame = [&] {
    // The exchange stores the new count and returns the old one, so the two differ in just one
    // frame for each arrow. That frame sets the count to 0 and goes on to be measured itself.
    if (bow().arrowsShot() != std::exchange(released, bow().arrowsShot())) {
      flights.back().frames = 0;
    } else if (flights.empty() || flights.back().frames < 0) {
      return;
    }
    Flight& flight = flights.back();
    const Camera& camera = *Camera::main();
    // Any other camera ends the flight. If it is already there at the release, with no frame
    // measured, that is a failure of its own.
    if (camera.kind != "arrow") {
      EXPECT_GT(flight.frames, 0) << flight.aim << ": not the arrow's view at the release";
      flight.frames = -flight.frames - 1;
      return;
    }
    const ViewMeasure seen = driver->host().device().measure(camera);
    const bool leaving = flight.frames < Flight::kLeavingFrames;
    // While the arrow leaves the hands, its share and what hides it take harmless values. How much
    // lies near the lens is judged from the first frame all the same.
    const float share = leaving ? 1 : seen.subjectShare, hidden = leaving ? 0 : seen.subjectHidden;
    const bool worse =
        share < flight.leastShare || hidden > flight.mostHidden || seen.nearShare > flight.mostNear;
    if (worse) flight.worstFrame = flight.frames;
    flight.leastShare = std::min(flight.leastShare, share);
    flight.mostHidden = std::max(flight.mostHidden, hidden);
    flight.mostNear = std::max(flight.mostNear, seen.nearShare);
    ++flight.frames;
  };
  for (const auto& [name, aim] : kAims) {
    // The entry must exist before the shot, because the hook writes to the last one. It looks that
    // up anew in each frame, so the vector may move its contents when it grows.
    flights.push_back({name, -1});
    // A miss costs an arrow, and the level is not to end for want of them here.
    game().arrowcount = std::max(game().arrowcount, 2);
    driver->perform(aim ? shootToward(driver->hands, *aim) : shootWhatScores(driver->hands));
    // The wait gives up after its limit, and a shot that never flew is then reported as no flight
    // below.
    driver->waitUntil([&] { return flights.back().frames < -1; }, 10);
  }
  driver->afterFrame = {};
  for (const Flight& flight : flights) {
    SCOPED_TRACE(fmt::format("{}, {} frames, the worst {}", flight.aim, -flight.frames - 1,
                             flight.worstFrame));
    EXPECT_LT(flight.frames, -1) << "no flight";
    EXPECT_GT(flight.leastShare, 0);
    EXPECT_LT(flight.mostHidden, 0.5f);
    EXPECT_LE(flight.mostNear, 0.08f);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ArcheryCamera,
                         testing::Combine(levelsUpTo(kLastTimedLevel),
                                          testing::Values(kLevelMode)));
INSTANTIATE_TEST_SUITE_P(Endless, ArcheryCamera,
                         testing::Combine(testing::Values(26, 27, 28),
                                          testing::Values(kChallengeMode, kBalloonMode)));

class Endless : public PlayTest, public testing::WithParamInterface<std::tuple<Mode, int>> {};

TEST_P(Endless, PaysAGoodShotAndCleansUpAfterItself) {
  const auto [mode, level] = GetParam();
  launch({.level = level, .mode = mode}).wait(60);
  // The number of objects after a minute of play is the measure for the end: 150 s of shooting may
  // add fewer than 25, so spent arrows and targets have to be removed.
  const int objects = world().objectCount();
  EXPECT_NEAR(game().timer, 60, 0.2);

  // The game is handed over paused, so the bot has to find its own way out of the dialog before it
  // can shoot.
  driver->press("PauseBtnUp");
  driver->autoplay(150);
  EXPECT_FALSE(findObject("Melons"));
  EXPECT_THAT(dialogsOnScreen(), IsEmpty());
  EXPECT_GT(game().arrowcount, 20);
  EXPECT_LT(world().objectCount(), objects + 25);
}
INSTANTIATE_TEST_SUITE_P(All, Endless,
                         testing::Combine(testing::Values(kChallengeMode, kBalloonMode),
                                          testing::Values(26, 27, 28)));

TEST(ArcheryTitles, NameOnlyATimeOfDayThatTheSkyOfTheirLandShows) {
  struct TimeOfDay {
    std::string_view word;
    float lowestSun, highestSun;  ///< Degrees above the horizon.
  };
  constexpr TimeOfDay kTimes[]{{"Noon", 60, 90},    {"Midday", 60, 90}, {"Dawn", 0, 20},
                               {"Morning", 20, 50}, {"Dusk", 0, 30},    {"Sundown", 0, 35},
                               {"Evening", 0, 30},  {"Night", 0, 30}};
  for (int level = 1; level <= kLastTimedLevel; ++level) {
    const std::string_view title = archery::levelDesign(level).title;
    const float sun =
        art::paletteOf(static_cast<art::Land>(environmentOf(level) - 1)).sky.sunAngles.x;
    for (const TimeOfDay& time : kTimes) {
      // The search minds capitals, so Night is not found in Midnight. A title with none of these
      // words passes unchecked.
      if (title.find(time.word) == std::string_view::npos) continue;
      EXPECT_TRUE(sun >= time.lowestSun && sun <= time.highestSun)
          << "level " << level << ", \"" << title << "\", under a sun at " << sun << " degrees";
    }
  }
}

TEST_F(Archery, EachHitPaysAndCostsByItsRule) {
  struct Case {
    const char* tag;
    int coins, arrows, melons, pineapples;
  };
  play("archery", 2);
  // The arrows are the net change, with the one just shot included. A miss gives -1, so the 1 of
  // an orange means that two arrows were handed out.
  for (const Case& rule : {Case{"Melon", 20, -1, -1, 0},
                           {"Pineapple", 30, -1, 0, -1},
                           {"Orange", 10, 1, 0, 0},
                           {"Apple", 40, 1, 0, 0},
                           {"Banana", 50, 1, 0, 0},
                           {"sky", 0, -1, 0, 0}}) {
    SCOPED_TRACE(rule.tag);
    // A copy, not a reference, so it keeps the counters from before the hit.
    const GameManager before = game();
    const int balance = coins();
    hit(rule.tag);
    EXPECT_EQ(coins(), balance + rule.coins);
    EXPECT_EQ(game().arrowcount, before.arrowcount + rule.arrows);
    EXPECT_EQ(game().totalwatermelon, before.totalwatermelon + rule.melons);
    EXPECT_EQ(game().totalpineapple, before.totalpineapple + rule.pineapples);
  }

  // A melon pays 20 where only 5 still fit into an int, so the sum has to stop at the maximum
  // instead of overflowing.
  preferences().setInt(kCoinsKey, std::numeric_limits<int>::max() - 5);
  hit("Melon");
  EXPECT_EQ(coins(), std::numeric_limits<int>::max());
}

TEST_F(Archery, TheRestingArrowFliesInSlowMotionAndLandsUnderTheCrosshair) {
  play("archery", 1);
  key(Key::kDown, true, 0.3f);
  key(Key::kDown, false, 0);
  key(Key::kSpace, true, 1);
  EXPECT_LT(bow().camera->fieldOfView, 30);
  // The mark is taken while the bow is still drawn, because the release moves the view to the
  // arrow.
  const Vec3 mark = raycast(bow().sight())->point;

  key(Key::kSpace, false, 0.2f);
  const Image& crosshair = namedObject("Crosshairs").get<Image>();
  const Object& seat = Camera::main()->object();
  // The camera hangs on the flying arrow, so its parent is that arrow. Both are kept now, as the
  // main camera is the bow's again after the landing.
  const Object& arrow = *seat.parent();
  EXPECT_EQ(seat.name(), "ArrowCamer");
  EXPECT_FLOAT_EQ(gameTime().scale, 0.4f);
  EXPECT_FALSE(crosshair.enabled());

  driver->wait(3);
  EXPECT_LT(glm::distance(arrow.position(), mark), 0.35f);
  EXPECT_EQ(Camera::main(), bow().camera);
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_TRUE(crosshair.enabled());
}

TEST_F(Archery, AHastyShotComesFromThePoolAndStillCosts) {
  play("archery", 1).shoot("sky");
  driver->perform(driver->hands.tap(findButton("drawBow")->centre));
  driver->waitUntil([] { return bow().arrowsShot() == 2; });
  EXPECT_EQ(findAllNamed("ArrowCamer").count(), 1);
  driver->wait(5);
  // A single shot leaves 7 arrows on this level, so 6 means that the hasty one was charged as
  // well.
  EXPECT_EQ(game().arrowcount, 6);
  EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(Archery, OneFingerCanDrawAimAndLooseAndAPauseCostsNoArrow) {
  Hands& hands = play("archery", 1).hands;
  const Vec2 button = findButton("drawBow")->centre, aim = bow().aim();
  hands.down(kMouseFinger, button);
  driver->wait(1);
  // A drag of 400 pixels to the left turns the aim by 15 degrees, with the same finger that holds
  // the bow drawn.
  hands.move(kMouseFinger, button - Vec2(400, 0));
  driver->wait(0.2f);
  EXPECT_NEAR(bow().aim().x, aim.x - 15, 0.5);
  hands.lift(kMouseFinger);
  driver->wait(4);
  EXPECT_EQ(game().arrowcount, 7);

  key(Key::kSpace, true, 1);
  // The pause comes while the bow is drawn, and the key is let go behind the dialog. The count
  // must stay at the 7 that the first shot left.
  driver->press("PauseBtnUp");
  key(Key::kSpace, false, 4);
  EXPECT_EQ(game().arrowcount, 7);
}

TEST_F(Archery, TheArrowAfterTheLastLosesUnlessItWins) {
  for (const bool wins : {false, true}) {
    play("archery", 1);
    hit("Melon");
    hit("Melon");
    while (game().arrowcount > 0) hit("sky");
    // A count of 0 does not end the level, as one more arrow can still be shot. After both melons
    // a pineapple is all that is missing, so that arrow decides.
    EXPECT_THAT(outcome(3), IsEmpty());
    hit(wins ? "Pineapple" : "sky");
    EXPECT_THAT(outcome(), ElementsAre(wins ? "LevelCompleteDialog" : "LevelOverDialog"));
  }
}

TEST_F(Archery, PeopleAndBombsEndTheLevel) {
  for (const auto& [level, tag, clip] :
       {std::tuple{7, "Enemy", "Backward"}, {8, "Enemy1", "Death"}, {9, "Bomb", ""}}) {
    play("archery", level);
    hit(tag);
    const auto plays = [&](Ref<Animation> figure) { return figure->isPlaying(clip); };
    if (*clip) {
      // Exactly one figure may play the clip: the one that was hit reacts and the others do not.
      EXPECT_EQ(std::ranges::count_if(world().findAll<Animation>(), plays), 1) << tag;
    }
    EXPECT_THAT(outcome(), ElementsAre("LevelOverDialog")) << tag;
  }
}

TEST_F(Archery, ABombThatReachesTheGroundEndsTheLevel) {
  play("archery", 12);
  hit("BallonR");
  EXPECT_FALSE(game().gameover) << "it is still falling";
  EXPECT_THAT(outcome(), ElementsAre("LevelOverDialog"));
}

TEST_F(Archery, ABurstBalloonStopsNothingAndItsGroupGoes) {
  launch({.level = 26, .mode = kBalloonMode, .seed = 2}).waitUntil([] {
    return static_cast<bool>(findObject("Balloon"));
  });
  const Ref<Object> balloon = findObject("Balloon"), group = balloon->parent();
  driver->wait(4);
  hit(balloon->tag());
  EXPECT_EQ(game().arrowcount, 16);
  // The ray starts 2 in front of the balloon and ends 2 behind it. It has to pass through, though
  // the burst balloon's object is still there.
  EXPECT_FALSE(raycast({balloon->position() - kForward * 2.f, kForward}, 4));
  driver->wait(3.2f);
  // The reference turns false once its object is gone, which is how the removal shows.
  EXPECT_FALSE(group);
}

TEST_F(Archery, EveryBalloonGivesArrowsButOnlyTheSpecialOneHoldsItsArrowAndStops) {
  launch({.level = 26, .mode = kBalloonMode, .seed = 3});
  for (const auto& [tag, special] :
       {std::pair{"BallonG", false}, {"BallonY", false}, {"BallonO", false}, {"BallonSB", true}}) {
    SCOPED_TRACE(tag);
    ASSERT_TRUE(driver->waitUntil([&] { return !findAllTagged(tag).empty(); }, 300));
    driver->wait(4);
    const int arrows = game().arrowcount;
    hit(tag);
    Ref<Object> balloon;
    for (Ref<Object> candidate : findAllTagged(tag)) {
      // Several balloons may carry the tag, and the one that was hit is known by its renderer
      // being switched off.
      if (!candidate->get<Renderer>().enabled()) balloon = candidate;
    }
    ASSERT_TRUE(balloon);
    const Ref<Object> group = balloon->parent();
    EXPECT_EQ(game().arrowcount, arrows + 1);
    EXPECT_EQ(static_cast<bool>(balloon->findChild("Arrow")), special);

    const float height = group->position().y;
    driver->wait(1);
    // Compares two facts: the special group must hang at exactly the same height after a second,
    // and any other must have moved on.
    EXPECT_EQ(group->position().y == height, special);
    driver->wait(2.2f);
    EXPECT_FALSE(group);
  }
}

TEST_F(Archery, InTheEndlessModesMelonsAndPineapplesGiveArrowsAndCountForNothing) {
  launch({.level = 27, .mode = kBalloonMode, .seed = 3});
  for (const auto& [tag, pay] : {std::pair{"Melon", 20}, {"Pineapple", 30}}) {
    SCOPED_TRACE(tag);
    ASSERT_TRUE(driver->waitUntil([&] { return !findAllTagged(tag).empty(); }, 300));
    driver->wait(4);
    // The fruit counters are compared with this copy, since in these modes a hit must change the
    // arrows and the coins but leave them alone.
    const GameManager before = game();
    const int balance = coins();
    hit(tag);
    EXPECT_EQ(game().arrowcount, before.arrowcount + 1);
    EXPECT_EQ(coins(), balance + pay);
    EXPECT_EQ(game().totalwatermelon, before.totalwatermelon);
    EXPECT_EQ(game().totalpineapple, before.totalpineapple);
  }
}

TEST_F(Archery, TheEndlessTargetsComeFiveSecondsInAndThenAtTheirOwnPace) {
  for (const auto& [mode, name, interval] :
       {std::tuple{kChallengeMode, "Thrown", 4.f}, {kBalloonMode, "BalloonGroup", 7.f}}) {
    SCOPED_TRACE(name);
    // Each appearance is caught between two looks. For an interval of 4 these come at 4.8, 5.2,
    // 8.8 and 9.2 s, around targets at 5 and 9 s; for 7 the last two come at 11.8 and 12.2 s.
    launch({.level = 28, .mode = mode}).wait(4.8f);
    EXPECT_EQ(findAllNamed(name).count(), 0);
    driver->wait(0.4f);
    EXPECT_EQ(findAllNamed(name).count(), 1);
    driver->wait(interval - 0.4f);
    EXPECT_EQ(findAllNamed(name).count(), 1);
    driver->wait(0.4f);
    EXPECT_EQ(findAllNamed(name).count(), 2);
  }
}

TEST_F(Archery, TimeRunsOutAndContinueGivesEverythingBack) {
  play("archery", 3);
  EXPECT_THAT(outcome(125), ElementsAre("TimeOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(0.2f);
  EXPECT_NEAR(game().timer, 30.8f, 0.3f);
  for (const char* piece : {"Arrows", "Melons", "Pineapples"})
    EXPECT_TRUE(findObject(piece)) << piece;
  expectBotWins();
}

TEST_F(Archery, ALastArrowBehindTheTimeOverDialogStillCounts) {
  play("archery", 1);
  game().arrowcount = 0;
  driver->shoot("sky");
  // The time is cut short only after the last arrow has left, so the clock runs out before the
  // loss is shown. Continuing must not wipe out that loss.
  game().timer = 1.1f;
  driver->wait(6);
  driver->pressWhenReady("unlock1");
  driver->wait(1);
  EXPECT_THAT(outcome(), ElementsAre("LevelOverDialog"));
}

TEST_F(Archery, TheSameSeedAndTouchesGiveTheSameGame) {
  const auto playOnce = [&](std::uint32_t seed) {
    launch({.level = 27, .mode = kChallengeMode, .seed = seed}).autoplay(40);
    return std::tuple{coins(), game().timer, bow().aim().x, world().objectCount()};
  };
  const auto first = playOnce(5);
  EXPECT_EQ(playOnce(5), first);
  // Another seed has to give another result, or the equality above would also hold for values that
  // never change.
  EXPECT_NE(playOnce(6), first);
}

}  // namespace
}  // namespace wf
