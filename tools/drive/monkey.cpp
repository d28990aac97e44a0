/*
 * Plays at random and watches for states from which the game does not recover. Each act is drawn
 * by weight and followed by a few frames. The watch hangs on the driver's afterFrame, so it also
 * looks on during waits and bot play, and its error unwinds from the middle of whatever act is
 * running. The monkey's destructor then unhooks the watch and lets go of all it held.
 */
#include "drive/monkey.h"

#include "content/sets/mission_set.h"
#include "drive/bots/bots.h"
#include "engine/audio/audio_source.h"
#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

constexpr int kFingers = 4;
constexpr std::array kKeys{Key::kSpace, Key::kEscape, Key::kEnter, Key::kBackspace,
                           Key::kLeft,  Key::kRight,  Key::kUp,    Key::kDown};

bool inLevel() { return world().sceneIndex() == kGameplayScene; }

/// A state that may pass, but not last.
struct DeadEnd {
  const char* what;
  float seconds;
  bool (*holds)();
};
// Each limit is in real seconds, counted from the last look at which the state did not hold. The
// tests capture nothing, so they fit plain function pointers in a constant table.
constexpr std::array kDeadEnds{
    DeadEnd{"no button can be pressed", 25, [] { return visibleButtons().empty(); }},
    DeadEnd{"the level has ended without a dialog", 25,
            [] {
              return inLevel() && (game().gameover || game().gamewin || game().time) &&
                     dialogsOnScreen().empty();
            }},
    DeadEnd{"play goes on without sound", 12,
            [] { return inLevel() && audioPaused() && findButton("PauseBtnUp"); }},
    DeadEnd{"the menu has no sound", 12,
            [] { return world().sceneIndex() == kMenuScene && audioPaused(); }},
    DeadEnd{"time does not return to its pace", 40, [] { return gameTime().scale < 0.3f; }},
};

class Monkey {
 public:
  Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), random_(seed) {
    driver.afterFrame = [this] { watch(); };
    // Starts every count now; from zero, a monkey released late in a run would report a dead end
    // at once.
    lastClear_.fill(gameTime().realNow);
  }
  ~Monkey() {
    // The hook holds `this`, so it must go before the monkey does.
    driver_.afterFrame = {};
    letGo();
  }

  void act() {
    struct Whim {
      float weight;
      void (Monkey::*act)();
    };
    static constexpr std::array kWhims{
        Whim{0.5f, &Monkey::moveAFinger},  Whim{0.2f, &Monkey::strikeAKey},
        Whim{0.2f, &Monkey::pressAButton}, Whim{0.02f, &Monkey::type},
        Whim{0.03f, &Monkey::idle},        Whim{0.05f, &Monkey::letTheBotPlay}};
    float draw = random_.value();
    for (const Whim& whim : kWhims) {
      // The weights add up to 1. A draw of 0.6 leaves 0.1 after the first whim and falls below
      // zero at the second, so a key is struck.
      if ((draw -= whim.weight) > 0) continue;
      (this->*whim.act)();
      break;
    }
    // From 0 to 7 frames; with 0, the next act can fall into the same frame.
    for (int frames = random_.integer(0, 8); frames > 0; --frames) driver_.frame();
  }

 private:
  template <class List>
  auto anyOf(const List& list) {
    // The upper bound is excluded, and the list must not be empty.
    return list[random_.integer(0, static_cast<int>(list.size()))];
  }

  void moveAFinger() {
    const int finger = random_.integer(0, kFingers);
    const Vec2 pixel = Vec2{random_.value(), random_.value()} * Vec2(display().size);
    if (!driver_.hands.position(finger)) return driver_.hands.down(finger, pixel);
    random_.chance(0.5f) ? driver_.hands.move(finger, pixel) : driver_.hands.lift(finger);
  }

  void strikeAKey() {
    const Key key = anyOf(kKeys);
    // Flips the key, so it may stay down through many later acts. Escape gets through only three
    // times in ten.
    if (key != Key::kEscape || random_.chance(0.3f))
      input().post(KeyEvent{key, !input().down(key)});
  }

  /// With one finger or two at once, and without waiting for what the press brings.
  void pressAButton() {
    const std::vector<VisibleButton> buttons = visibleButtons();
    for (int finger = random_.chance(0.2f) ? 1 : 0; finger >= 0 && !buttons.empty(); --finger) {
      const VisibleButton button = anyOf(buttons);
      // Leaving at every chance, it would see little but the menus.
      if (button.handler == "MenuBtnUp" && random_.chance(0.8f)) continue;
      driver_.hands.down(finger, button.centre);
    }
    // Up to 9 frames. The lift that follows also takes up fingers left down by earlier moves.
    driver_.wait(random_.between(0, 0.3f));
    driver_.hands.liftAll();
  }

  void type() {
    std::string text;
    // From 1 to 29 bytes of any value, so the text may hold zeros and broken UTF-8.
    for (int i = random_.integer(1, 30); i > 0; --i)
      text += static_cast<char>(random_.integer(0, 256));
    input().post(TextEvent{text});
  }

  // The long pause of 150 s outlasts every dead end limit.
  void idle() { driver_.wait(random_.chance(0.05f) ? 150 : random_.between(1, 8)); }

  void letTheBotPlay() {
    letGo();
    // Both conditions are tested first because autoplay() throws without them, which would end the
    // run like a dead end.
    if (inLevel() && botFor(currentSet().name)) driver_.autoplay(random_.between(1, 25));
  }

  void letGo() {
    driver_.hands.liftAll();
    for (const Key key : kKeys) input().post(KeyEvent{key, false});
  }

  void watch() {
    const GameTime& time = gameTime();
    // Looks three times per second of game frames, so a state that clears only between two looks
    // still counts as lasting.
    if (time.frame % 10 != 0) return;
    for (std::size_t i = 0; i < kDeadEnds.size(); ++i) {
      if (!kDeadEnds[i].holds()) lastClear_[i] = time.realNow;
      if (time.realNow - lastClear_[i] < kDeadEnds[i].seconds) continue;
      throw DriveError(fmt::format("dead end in scene {} of {} {} after {:.0f} s: {}",
                                   world().sceneIndex(), currentSet().name, game().i_CurrentLevel,
                                   time.realNow, kDeadEnds[i].what));
    }
  }

  Driver& driver_;
  Random random_;  ///< Its own, so that it draws nothing from the game's.
  std::array<double, kDeadEnds.size()> lastClear_;
};

}  // namespace

void releaseMonkey(Driver& driver, float realSeconds, std::uint32_t seed) {
  Monkey monkey(driver, seed);
  // Time is tested between acts, so the last one may run past the end.
  for (const double end = gameTime().realNow + realSeconds; gameTime().realNow < end;) monkey.act();
}

}  // namespace wf
