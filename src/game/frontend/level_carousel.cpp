/*
 * Shows the page of level buttons that belongs to the environment, moves through it one place at a
 * time, and starts the chosen level. onStart centres a place and opens what is unlocked; after
 * that, step shifts the buttons and i together. Levels count from 1, array indices from 0, and i
 * from 1 within the page, so the centred level is base + i and its index is one less. The unlock
 * animation is a separate chain of timed calls from glow to en, and works on count.
 */
#include "game/frontend/level_carousel.h"

#include "engine/audio/audio_source.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/world.h"
#include "game/frontend/menu_effects.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr float kSideX = 2.25f, kParkedX = 10, kCentreScale = 1.1f;
constexpr float kLoadingSeconds = 6;
constexpr int kLastGlowingLevel = 10;

bool glows(int level) { return level >= 2 && level <= kLastGlowingLevel; }

}  // namespace

Handlers levelselection::handlers() const {
  using Self = levelselection;
  static const Handler kTable[] = {
      {"select", &Self::select},
      {"next1", &Self::next1},
      {"back1", &Self::back1},
      {"Play", &Self::Play},
      {"backlevl", &Self::backlevl},
      {"nextfalse", &Self::arrowsOff},
      {"backfalse", &Self::arrowsOff},
      {"nexttrue", &Self::arrowsOn},
      {"backtrue", &Self::arrowsOn},
      {"stop", &Self::stop},
      {"stop1", &Self::stop1},
      {"stop2", &Self::stop2},
      {"glow", &Self::glow},
      {"glow1", &Self::glow1},
      {"glow2", &Self::glow2},
      {"glow3", &Self::glow3},
      {"en", &Self::en},
  };
  return kTable;
}

levelselection::Page levelselection::page(int index) const {
  // An index out of range gives a page of size 0, on which step and the loops over a page do
  // nothing.
  if (index < 0 || index >= pageBases.count()) return {};
  // A page ends where the next begins, and the last one where the levels end: bases 0, 8 and 16
  // with 20 levels give sizes 8, 8 and 4.
  const int end = index + 1 < pageBases.count() ? pageBases[index + 1] : levels.count();
  return {index, pageBases[index], end - pageBases[index]};
}

levelselection::Page levelselection::pageOf(int level) const {
  if (level > levels.count()) return {};
  // Level 8 has one base below it and lies on page 0; level 9 has two, 0 and 8, and lies on page
  // 1. Level 0 has none, which leads to the empty page.
  const auto begun = std::ranges::count_if(pageBases, [&](int base) { return base < level; });
  return page(static_cast<int>(begun) - 1);
}

void levelselection::onStart() {
  const GameManager& state = game();
  logDebug("{}", i);
  loading->setActive(false);
  setAudioPaused(false);
  logDebug("{}", state.i_CurrentLevel);

  const Page shown = currentPage();
  if (shown.size == 0) return;
  environmentlevels[shown.index]->setActive(true);
  // Level 12 on the page with base 8 is place 4. The clamp catches a current level from another
  // page: level 8 would give place 0 here, and becomes 1.
  centreOn(state.nextlevel ? std::clamp(state.i_CurrentLevel - shown.base, 1, shown.size) : 1);
  openUnlockedLevels();
}

void levelselection::centreOn(int position) {
  const Page shown = currentPage();
  i = position;
  for (int place = 1; place <= shown.size; ++place) {
    const int away = place - i;
    Object& button = *levels[shown.base + place - 1];
    // Neighbours stand 2.25 to either side; the others wait at 10, on the side from which they
    // will come in.
    moveTo(button, {.x = std::abs(away) <= 1 ? kSideX * away : kParkedX * glm::sign(away)});
    scaleFlat(button, away == 0 ? kCentreScale : 1);
    leveimg[shown.base + place - 1]->setActive(away == 0);
  }
  showArrows();
}

void levelselection::openUnlockedLevels() {
  const Page shown = currentPage();
  for (int level = 2; level <= levels.count(); ++level) {
    const Page own = pageOf(level);
    const bool firstOfPage = level == own.base + 1;
    // Of the other pages only the first level is considered.
    if ((own.index != shown.index && !firstOfPage) || isLevelLocked(level)) continue;
    setPressable({levels[level - 1]}, true);
    // The first level of each page has no overlay, so the index skips one for each page begun.
    // Level 10 on page 1 has overlay 10 - 2 - 1 = 7, right after 0 to 6 for levels 2 to 8.
    if (!firstOfPage) locked[level - 2 - own.index]->setActive(false);
    // Levels come in rising order, so the last one to get here decides count.
    if (level > 2) count = std::min(level, kLastGlowingLevel) + (level == kLastTimedLevel);
  }
}

void levelselection::select(int pNum) {
  levelselect = pNum;
  play1->setActive(true);
  const Page own = pageOf(pNum);
  for (int level = own.base + 1; level <= own.base + own.size; ++level) {
    leveimg[level - 1]->setActive(level == pNum);
  }
}

void levelselection::back1() {
  step(-1);
  GameManager& state = game();
  const std::array positions{&state.e, &state.c, &state.d};
  // Environments 1, 2 and 3 keep their place in e, c and d. An empty page also has index 0 and
  // would overwrite e without the test.
  if (currentPage().size > 0) *positions[currentPage().index] = i;
}

void levelselection::step(int way) {
  const Page shown = currentPage();
  const auto inPage = [&](int place) { return place >= 1 && place <= shown.size; };
  if (!inPage(i + way)) return;
  // These are array indices. With base 8, place 3 and a step forward they are 10, 11 and 12, for
  // levels 11, 12 and 13.
  const int from = shown.base + i - 1, to = from + way, beyond = to + way;
  const bool hasBeyond = inPage(i + 2 * way);
  const Ease ease = stepEase(way, false);
  // Given to the move that ends last, which takes 0.4 seconds with a button beyond and 0.3
  // without, so the arrows come back once the buttons have settled.
  const Completion done{object(), "nexttrue"};

  if (inPage(i - way)) moveTo(*levels[from - way], {.x = -kParkedX * way});
  scaleFlat(*levels[from], 1, 0.1f, stepEase(way, true),
            {object(), way > 0 ? "nextfalse" : "backfalse"});
  moveTo(*levels[from], {.x = -kSideX * way, .time = 0.2f, .ease = ease});
  scaleFlat(*levels[to], kCentreScale, 0.25f, ease);
  moveTo(*levels[to],
         {.x = 0, .time = 0.3f, .ease = ease, .onComplete = hasBeyond ? Completion{} : done});
  if (hasBeyond) {
    moveTo(*levels[beyond], {.x = kSideX * way, .time = 0.4f, .ease = ease, .onComplete = done});
    leveimg[beyond]->setActive(true);
    setPressable({levels[beyond]}, false);
  }
  leveimg[from]->setActive(true);
  leveimg[to]->setActive(false);
  setPressable({levels[from]}, false);

  // Changed only after the moves are set up, because stepEase judges by the place being left.
  i += way;
  // A page's first level is open whenever its environment is, whatever its key says.
  if (i == 1 || !isLevelLocked(to + 1)) setPressable({levels[to]}, true);
  showArrows();
}

Ease levelselection::stepEase(int way, bool leavingCentre) const {
  // A step forward from place 2 in environment 1 is smooth for the button that leaves the centre
  // and linear for the others.
  const int lastSmoothStep = game().environment == 3 ? 6 : leavingCentre ? 2 : 1;
  return way > 0 && i <= lastSmoothStep ? Ease::kInOutCubic : Ease::kLinear;
}

void levelselection::showArrows() {
  back->setActive(i > 1);
  next->setActive(i < currentPage().size);
}

void levelselection::Play() {
  if (vehicleScreen) {
    // Stored here because loadLevel, which does it otherwise, is not reached on this path.
    game().i_CurrentLevel = levelselect;
    object().setActive(false);
    vehicleScreen->setActive(true);
    return;
  }
  scaleFlat(*play1, 1.1f);
  scaleFlat(*bg, 1);
  logDebug("{}", game().i_CurrentLevel);
  loading->setActive(true);
  play1->get<Renderer>().setEnabled(false);
  setPressable({play1}, false);
  bg->setActive(false);
  setAudioPaused(true);
  run(loadLevel());
}

Routine levelselection::loadLevel() {
  co_await afterSeconds(0.1f);
  game().i_CurrentLevel = levelselect;
  co_await waitForLoading(kGameplayScene, kLoadingSeconds);
}

void levelselection::backlevl() {
  // Unless this is set again, the next onStart centres place 1.
  game().nextlevel = false;
  game().backlevel = true;
  loadScene(kSelectionScene);
}

void levelselection::showGlow(int frame, void (levelselection::*then)()) {
  if (!glows(count)) return;
  // Even levels have five frames and odd ones four.
  const int first = (9 * (count - 2) + 1) / 2;
  // Level 2 has frames 0 to 4, level 3 has 5 to 8, and level 4 starts at (9 * 2 + 1) / 2 = 9. Each
  // call replaces one frame with the next.
  Glow[first + frame - 1]->setActive(false);
  Glow[first + frame]->setActive(true);
  // A null next step marks the last frame, after which the effects play and en opens the level 2
  // seconds later.
  if (then) return callLater(0.5f, then);
  part[count - 2]->get<ParticleSystem>().play();
  part[count - 2]->get<AudioSource>().play();
  callLater(2, &levelselection::en);
}

void levelselection::glow3() {
  // Only even levels have this fifth frame; odd ones have already finished in glow2.
  if (count % 2 == 0) showGlow(4, nullptr);
}

void levelselection::en() {
  if (!glows(count)) return;
  locked[count - 2]->setActive(false);
  setPressable({levels[count - 1]}, true);
  levels[count - 1]->get<ScaleBtnEffect>().setEnabled(true);
  i = count;
}

}  // namespace wf
