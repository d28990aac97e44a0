/*
 * Runs two level pickers, one with three neighbouring entries in view and one with a single level.
 * In the first, both arrows go through openWindow, and select starts a level. In the second,
 * turnTo swaps the level in view and offers Play only if it is unlocked. Both end in startLevel
 * after a short delay, with the loading display already up.
 */
#include "game/frontend/level_strips.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr float kStartDelay = 0.1f;

void startLevel(int level) {
  game().i_CurrentLevel = level;
  loadSceneInBackground(kGameplayScene);
}

}  // namespace

Handlers levelselection1::handlers() const {
  using Self = levelselection1;
  static const Handler kTable[] = {
      {"select", &Self::select}, {"Play", &Self::Play},         {"next1", &Self::next1},
      {"back1", &Self::back1},   {"stop", &Self::stop},         {"stop1", &Self::stop1},
      {"stop2", &Self::stop2},   {"backlevl", &Self::backlevl}, {"starting", &Self::starting},
      {"wait", &Self::wait},
  };
  return kTable;
}

void levelselection1::onStart() {
  setAudioPaused(false);
  const int level = game().i_CurrentLevel;
  // Level 3 asks for window 2, which shows entries 2, 3 and 4, counted from zero. For level 1 and
  // the last level the entries stay as the scene has them.
  if (level >= 2 && level < levels.count()) openWindow(level - 1);
  for (Ref<Object> overlay : locked) overlay->setActive(false);
}

void levelselection1::openWindow(int first) {
  // The clamp lets next1 ask for one window more without testing for the end.
  i = std::clamp(first, 0, lastWindow());
  // Until a window has been opened here, back1 does nothing.
  ++a;
  for (int entry = 0; entry < levels.count(); ++entry) {
    // Entry i gets -1, i + 1 gets 0 and i + 2 gets 1; everything else is hidden.
    const int fromCentre = entry - i - 1;
    levels[entry]->setActive(std::abs(fromCentre) <= 1);
    levels[entry]->setLocalPosition({kEntrySpacing * fromCentre, kEntryY, 0});
  }
  back->setActive(i > 0);
  next->setActive(i < lastWindow());
}

void levelselection1::next1() { openWindow(i + 1); }

void levelselection1::back1() {
  if (a == 0 || i == 0) return;
  openWindow(i - 1);
  if (i <= 1) logDebug("{}", i == 0 ? "dc" : "dc1");
}

void levelselection1::select(int pNum) {
  // Has to be stored before the delay, since wait reads it from the member.
  levelselect = pNum;
  for (Ref<Object> control : {next, back, bg}) control->setLocalScale(0);
  loading->setActive(true);
  callLater(kStartDelay, &levelselection1::wait);
}

void levelselection1::Play() {
  logDebug("{}", game().i_CurrentLevel);
  play1->setLocalScale(0);
  // Zero counts as no choice, and then window 4 starts level 5.
  select(levelselect != 0 ? levelselect : i + 1);
}

void levelselection1::backlevl() { loadScene(kMenuScene); }

void levelselection1::wait() { startLevel(levelselect); }

Handlers levelselection2::handlers() const {
  using Self = levelselection2;
  static const Handler kTable[] = {
      {"next1", &Self::next1},         {"back1", &Self::back1},
      {"select", &Self::select},       {"Play", &Self::Play},
      {"backlevl", &Self::backlevl},   {"nextfalse", &Self::arrowsOff},
      {"backfalse", &Self::arrowsOff}, {"nexttrue", &Self::nexttrue},
      {"backtrue", &Self::backtrue},   {"stop", &Self::stop},
      {"stop1", &Self::stop1},         {"stop2", &Self::stop2},
      {"starting", &Self::starting},   {"wait", &Self::wait},
  };
  return kTable;
}

void levelselection2::onStart() {
  loading->setActive(false);
  setAudioPaused(false);
  if (!isLevelLocked(2)) Glow[0]->setActive(true);
  turnTo(level);
}

void levelselection2::turnTo(int shown) {
  // Must run before level changes, or the old entry would stay in view. When onStart passes the
  // same level again, it is hidden here and shown again below.
  levels[level - 1]->setActive(false);
  level = shown;
  // Equals level except on the last one, where it is 0, so that next1 wraps round: if 8 is the
  // last level, i becomes 0 and the next one is 1.
  i = level % lastLevel();
  levels[level - 1]->setActive(true);
  play1->setActive(!isLevelLocked(level));
}

void levelselection2::next1() {
  scaleFlat(*next, 1.05f);
  scaleFlat(*back, 1);
  turnTo(i + 1);
}

void levelselection2::back1() {
  scaleFlat(*next, 1);
  scaleFlat(*back, 1.05f);
  if (level == 1) return loadScene(kMenuScene);
  // Counts from level and not from i, which is 0 on the last level.
  turnTo(level - 1);
}

void levelselection2::select(int pNum) {
  levelselect = pNum;
  play1->setActive(!isLevelLocked(level));
  if (pNum < 1 || pNum > lastLevel()) return;
  levels[pNum - 1]->setActive(false);
  levels[pNum]->setActive(true);
  scaleFlat(*next, pNum < lastLevel() ? 1.15f : 1);
  if (pNum == lastLevel()) next->setActive(false);
}

void levelselection2::Play() {
  scaleFlat(*play1, 1.15f);
  scaleFlat(*next, 1);
  scaleFlat(*back, 1);
  logDebug("{}", game().i_CurrentLevel);
  loading->setActive(true);
  // Without the arrows on screen, they cannot change level before wait reads it.
  setShown({play1, next, back}, false);
  callLater(kStartDelay, &levelselection2::wait);
}

void levelselection2::backlevl() {
  scaleFlat(*bg, 1.15f, 0.25f, Ease::kInOutQuad);
  scaleFlat(*play1, 1);
  loadScene(kMenuScene);
}

void levelselection2::nexttrue() {
  arrowsOn();
  if (i == 3) next->setActive(false);
  if (i == 1) back->setActive(true);
}

void levelselection2::backtrue() {
  if (i == 2) next->setActive(true);
  if (i == 0) {
    back->setActive(false);
    bg->setActive(true);
  }
  arrowsOn();
}

// Starts the level in view; the number given to select plays no part here.
void levelselection2::wait() { startLevel(level); }

}  // namespace wf
