#include "content/sets/archery/controls.h"

#include "engine/input/touch_area.h"
#include "engine/tween/tween.h"
#include "game/archery/bow_controls.h"
#include "game/archery/outcome_watcher.h"
#include "game/level/briefing.h"

namespace wf::archery {
namespace {

/// Entries of the controller's `controls`.
enum Control { kPad, kFire, kArrows, kMelons, kPineapples };

constexpr Vec2 kWholeScreen{100, 100};
constexpr float kRow = 0.7f;  ///< From one counter to the next.
/// Where the level controller puts the arrow counter in an endless level, within its parent.
constexpr Vec2 kEndlessArrowPlace{-2.8f, 0.65f};

Object& addAimPad(Object& parent, Bow& bow) {
  Object& pad = ui::group(parent, "AimPad", {}, 1);
  pad.add<TouchArea>(kWholeScreen);
  pad.add<AimPad>().bow = bow;
  // It shrinks away with the pad but stays active: an arrow still in the air looks for it.
  ui::group(pad, "Crosshairs").add<Image>(icons::crosshair(), Vec2(0.72f));
  return pad;
}

Object& addFireButton(Object& parent, Bow& bow) {
  Object& corner = ui::pinned(parent, "Fire", edge::kBottomRight, {-1.45f, 1.4f});
  Object& button = ui::holdButton(corner, "FireButton", icons::bow(), {}, {}, {Key::kSpace}, 2);
  button.add<FireButton>().bow = bow;
  button.get<SpriteButton>().targetObject = button;
  button.get<SpriteButton>().ActionDown = "drawBow";
  return corner;
}

void addCounters(const GameplayKit& kit) {
  GameController& level = kit.controller;
  const auto add = [&](Control entry, Object& parent, std::string_view name, ArtPtr icon, Vec2 at) {
    Text& number = ui::counter(parent, name, std::move(icon), at);
    level.controls[entry] = number.object().parent();
    return Ref<Text>(number);
  };
  Object& arrowHolder = ui::group(kit.counters, "ArrowHolder", -kEndlessArrowPlace);
  level.texs[GameController::kArrows] =
      add(kArrows, arrowHolder, "Arrows", icons::arrow(), kEndlessArrowPlace);
  level.text1 = add(kMelons, kit.counters, "Melons", icons::melon(), {0, -kRow});
  level.texs[GameController::kPineapples] =
      add(kPineapples, kit.counters, "Pineapples", icons::pineapple(), {0, -2 * kRow});

  if (game().isEndless()) {
    // There are no targets to count, and a resume shows every entry of `controls`.
    Object& unseen = ui::group(kit.counters, "Unseen").setActive(false);
    for (const Control entry : {kMelons, kPineapples}) level.controls[entry]->setParent(unseen);
  }

  level.texs[GameController::kBriefMelons] = addBriefingTile(kit, 0, 4, icons::melon(), "Melons");
  level.texs[GameController::kBriefPineapples] =
      addBriefingTile(kit, 1, 4, icons::pineapple(), "Pineapples");
  level.texs[GameController::kBriefArrows] = addBriefingTile(kit, 2, 4, icons::arrow(), "Arrows");
  level.texs[GameController::kBriefSeconds] = addBriefingTile(kit, 3, 4, icons::clock(), "Time");
}

}  // namespace

void addControls(const GameplayKit& kit, Bow& bow) {
  GameController& level = kit.controller;
  level.controls[kPad] = addAimPad(kit.controls, bow);
  level.controls[kFire] = addFireButton(kit.controls, bow);
  addCounters(kit);
  setControlsShown(level.controls, kMainControls, false);
  level.object().add<fruitok>().controls = level.controls;
}

void addHint(const GameplayKit& kit) {
  // In front of the briefing, below which it first appears.
  Object& place =
      ui::pinned(ui::root(), "Hint", edge::kBottom, {0, 0.3f}, ui::depth::kBriefing - 0.5f);
  Object& hint = ui::group(place, "tag1").setLocalScale(0);
  ui::label(hint, "Drag to aim. Hold the bow to draw, let go to shoot!", {}, 0.3f, 8.6f);
  kit.controller.object().add<tagScrript>();
}

void addEndlessHeadline(const GameplayKit& kit) {
  constexpr float kSeconds = 4.5f;  // Until the first target comes.
  const bool balloons = game().mode == kBalloonMode;
  Object& headline = ui::group(kit.controls, "Headline", {0, 1.9f});
  ui::heading(headline, balloons ? "Balloons" : "Challenge", {}, 4.2f);
  ui::label(headline,
            balloons ? "Every hit wins arrows back. Never drop a bomb!"
                     : "Every hit wins arrows back. Let the bombs fly by!",
            {0, -0.85f}, 0.32f, 8.6f);
  scaleTo(headline, {.to = Vec3(0), .time = 0.4f, .delay = kSeconds, .ease = Ease::kInCubic});
}

}  // namespace wf::archery
