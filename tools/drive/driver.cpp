/*
 * Runs the game in fixed frames and turns scripted wishes, such as a tap, a shot or a spell of
 * play, into touches spread over those frames. Whatever takes time comes down to frame(): waits
 * count frames, while perform() steps a coroutine and runs frames until the clock reaches the
 * moment it asked for. Touches go out through the hands, and the screen queries decide what can be
 * pressed. The constructor calls enter(), so a scene has been loaded before other calls.
 */
#include "drive/driver.h"

#include "content/kit/ads.h"
#include "content/sets/mission_set.h"
#include "drive/bots/archery_bot.h"
#include "drive/bots/bots.h"
#include "engine/core/display.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/level/level_table.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr std::string_view kCloseAd = "closeAd";
constexpr int kMostAds = 8;  ///< In a row.

/// The set of the options, which must name a level of it, and a mode and a car that it has.
const MissionSet& checkedSet(const DriveOptions& options) {
  const MissionSet* set = findMissionSet(options.set);
  if (!set) throw DriveError(fmt::format("there is no set \"{}\"", options.set));
  if (!options.level) return *set;  // The menu, where the player chooses all the rest.
  // Endless levels are numbered after the others, one for each environment: with 20 levels and 3
  // environments an endless set takes 1 to 23, and any other set 1 to 20.
  const int level = *options.level, last = set->levels + (set->endless ? kEnvironments : 0);
  if (level < 1 || level > last) {
    throw DriveError(fmt::format("there is no level {} in the set \"{}\": it has 1 to {}", level,
                                 set->name, last));
  }
  if (options.mode != kLevelMode && !set->endless) {
    throw DriveError(fmt::format("the set \"{}\" has no endless modes", set->name));
  }
  if (options.vehicle < 0 || options.vehicle >= set->vehicles) {
    throw DriveError(fmt::format(
        "there is no vehicle {} in the set \"{}\": it has {}", options.vehicle, set->name,
        set->vehicles == 1 ? "only 0" : fmt::format("0 to {}", set->vehicles - 1)));
  }
  return *set;
}

/// Leaves the game state as the menus do on the way into a level.
void chooseLevel(const DriveOptions& options) {
  GameManager& state = game();
  const int level = *options.level;
  state.carsno = options.vehicle;
  state.mode = options.mode;
  state.i_CurrentLevel = level;
  // Mode and level are written first, so that isEndless() is asked about the new choice. An
  // endless level of kLastTimedLevel + 2 gives environment 2, and one still in level mode becomes
  // a challenge.
  state.environment = state.isEndless() ? level - kLastTimedLevel : environmentOf(level);
  if (state.isEndless() && state.mode == kLevelMode) state.mode = kChallengeMode;
  if (state.mode != kLevelMode) state.i_CurrentLevel = kLastTimedLevel + state.environment;
}

}  // namespace

Driver::Driver(const DriveOptions& options) : engine_(options.seed) {
  service<Log>().verbose = options.verbose;
  display().size = options.size;
  host_ = options.window ? openWindow("Windfall", options.size) : openHeadless();
  if (!options.data.empty()) preferences().open(options.data);

  world().sceneBuilder = buildScene;
  enter(options);
}

void Driver::enter(const DriveOptions& options) {
  // Checked before anything changes, so a refused request leaves the current game as it was.
  const MissionSet& set = checkedSet(options);
  if (options.level) {
    // lockOnce() runs under the first set; the set asked for is chosen after it, so that it is the
    // current one when the level is set up.
    chooseSet(missionSets().front());
    LockInApps::lockOnce();
    chooseSet(set);
    chooseLevel(options);
    ensureAds();
  }
  loadScene(options.level ? kGameplayScene : kMenuScene);
  frame();
}

void Driver::frame() {
  if (beforeFrame) beforeFrame();
  host_->pollEvents();
  engine_.frame(kFrameSeconds);
  host_->present();
  host_->pace();
  if (afterFrame) afterFrame();
}

void Driver::wait(float realSeconds) {
  waitUntil([] { return false; }, realSeconds);
}

bool Driver::waitUntil(const std::function<bool()>& done, float realSeconds) {
  // Counts whole frames: 0.3 s is 9 of them, 0.01 s none. The condition is tested before the first
  // frame and once more after the last.
  for (long left = std::lround(realSeconds / kFrameSeconds); !done(); --left) {
    if (left <= 0) return false;
    frame();
  }
  return true;
}

void Driver::perform(Routine action, const std::function<bool()>& stop) {
  const GameTime& time = gameTime();
  const auto stopped = [&] { return stop && stop(); };
  try {
    for (Wait wait; !stopped() && action.advance(wait);) {
      // A reference, so that it follows the chosen clock as frames pass. The tolerance keeps a
      // wait of 0.2 s at 6 frames when rounding leaves the sum a hair short.
      const double& now = wait.realTime ? time.realNow : time.now;
      const double due = now + wait.seconds - kTimeTolerance;
      do {
        frame();
      } while (now < due && !stopped());
    }
  } catch (const SceneError& error) {
    hands.liftAll();
    throw DriveError(fmt::format("the bot {}", error.what()));
  }
  hands.liftAll();
}

void Driver::press(std::string_view handler, std::optional<int> item) {
  const std::optional<VisibleButton> button = findButton(handler, item);
  if (!button) throw DriveError(fmt::format("no button \"{}\" can be pressed now", handler));
  perform(hands.tap(button->centre));
}

void Driver::pressWhenReady(std::string_view handler, std::optional<int> item) {
  constexpr int kFramesAtRest = 5;
  std::optional<VisibleButton> last;
  int framesAtRest = 0;
  // At rest means five moves in a row of under a pixel, so six sightings. Closing an ad runs
  // frames of its own inside this test, which the 30 s limit does not count. If time runs out,
  // press() below still taps a button within reach and throws otherwise.
  waitUntil([&] {
    if (handler != kCloseAd && findButton(kCloseAd)) press(kCloseAd);
    const std::optional<VisibleButton> button = findButton(handler, item);
    const bool still = button && last && glm::distance(button->centre, last->centre) < 1;
    framesAtRest = still ? framesAtRest + 1 : 0;
    last = button;
    return framesAtRest >= kFramesAtRest;
  });
  press(handler, item);
}

void Driver::shoot(std::string_view tag) {
  if (!findButton("drawBow")) throw DriveError("no bow can be drawn now");
  if (tag != "sky" && !game().isEndless() && !findTagged(tag)) {
    throw DriveError(fmt::format("nothing is tagged \"{}\"", tag));
  }
  const double giveUp = gameTime().realNow + 30;
  perform(shootAt(hands, std::string(tag)), [&] { return gameTime().realNow > giveUp; });
  // perform() does not tell why it returned, so the clock is read again.
  if (gameTime().realNow > giveUp) throw DriveError(fmt::format("no clear shot at \"{}\"", tag));
}

void Driver::autoplay(float realSeconds) {
  if (world().sceneIndex() != kGameplayScene) throw DriveError("no level is being played");
  const double end = gameTime().realNow + realSeconds - kTimeTolerance;
  // playLevel() loops without end, so this condition is what stops it.
  perform(playLevel(), [&] {
    return gameTime().realNow >= end || world().sceneIndex() != kGameplayScene ||
           outcomeHasArrived();
  });
  const bool inTime = gameTime().realNow < end;
  for (int tries = 0; inTime && findButton(kCloseAd); ++tries) {
    if (tries == kMostAds) throw DriveError("an ad cannot be closed");
    press(kCloseAd);
  }
}

Routine Driver::playLevel() {
  static constexpr std::array<std::string_view, 3> kInTheWay{kCloseAd, "ResumeBtnUp", "okbtn"};
  const auto obstacle = []() -> std::optional<VisibleButton> {
    for (const VisibleButton& button : visibleButtons()) {
      if (std::ranges::count(kInTheWay, button.handler) > 0) return button;
    }
    return {};
  };
  const Bot bot = botFor(currentSet().name);
  if (!bot) throw DriveError(fmt::format("the set \"{}\" has no bot", currentSet().name));

  // A bot reads all it needs from the scene, so it can simply start again after an interruption.
  for (;;) {
    // Without this wait, a bot that ends at once would keep the loop spinning, with no frame run
    // and no chance for perform() to stop it.
    co_await nextFrame();
    if (const auto button = obstacle()) {
      co_await hands.tap(button->centre);
      continue;
    }
    Routine play = bot(hands);
    // The bot's waits are passed on to perform() one by one, so that obstacles are looked for
    // between its steps.
    for (Wait wait; !obstacle() && play.advance(wait);) co_await wait;
    hands.liftAll();
  }
}

}  // namespace wf
