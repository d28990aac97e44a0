/*
 * Builds the objects that a level's play needs around one GameController and hands back references
 * to the parts a set fills in. buildGameplayKit() runs the steps: the controller's arrays and
 * several of its references first point at hidden stand-bys, and the HUD, the briefing and the
 * loading panel then supply `tex2`, `storybg` and `Loading`. Buttons reach the controller by
 * message name, through its object. The TimeHandler sits on that same object, while the face and
 * digits it works on hang from the HUD.
 */
#include "content/kit/gameplay_kit.h"

#include "content/kit/dialogs.h"
#include "content/kit/loading_panel.h"
#include "content/sound/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/widgets/painter.h"
#include "game/level/clock.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

// The lengths of the controller's arrays.
constexpr int kLevelContents = kLastTimedLevel + kEnvironments;
constexpr int kAreas = 12, kVehicles = 5, kThings = 27;
// One more than kBriefArrows, so that kBriefArrows itself is a valid index into `texs`.
constexpr int kHudTexts = GameController::kBriefArrows + 1;

constexpr Vec2 kClockSize{2, 0.7f};
constexpr Vec2 kRowsSize{7, 1.3f};

// The entries of an array share one object, so a change made through one entry shows in the
// others; replace an entry before giving it a use of its own. The inactive parent keeps the
// children out of sight.
void fillWithStandBys(GameController& controller) {
  Object& store = makeObject("StandBys").setActive(false);
  const auto standBy = [&]() -> Object& { return store.addChild("StandBy"); };
  Object& body = standBy().add<RigidBody>().object();
  Object& image = standBy().add<Image>().object();
  Text& text = standBy().add<Text>();

  controller.temp = controller.position = body;
  controller.cars.assign(kVehicles, body);
  controller.things.assign(kThings, body);
  controller.camRotation = controller.map = controller.indicate = image;
  controller.connect = controller.drivingControls = image;
  controller.controls.assign(GameController::kControlCount, image);
  controller.levels.assign(kLevelContents, standBy());
  controller.environment.assign(kAreas, standBy());
  controller.texs.assign(kHudTexts, text);
  controller.text1 = text;
  controller.guideArrow = text;
  controller.skyboxes.assign(kEnvironments, Sky{});
}

/// Returns the root of the level being played.
Object& makeRoots() {
  // Index 0 gets no object: a size of 6 gives CameraLevel1 to CameraLevel5.
  for (std::size_t camera = 1; camera < game().go_LevelCamera.size(); ++camera) {
    makeObject(fmt::format("CameraLevel{}", camera));
  }
  for (int level = 1; level <= kLevelSlots; ++level) makeObject(fmt::format("Level{}", level));
  // Found by name, so the roots have to exist by now. The clamp keeps a number outside 1 to
  // kLevelSlots from asking for a root that was not made.
  return namedObject(fmt::format("Level{}", std::clamp(game().i_CurrentLevel, 1, kLevelSlots)));
}

/// The plate and its icon in one picture, because one renderer has to hide both.
ArtPtr clockFace() {
  static const ArtPtr art =
      makeArt({.size = kClockSize, .margin = 0.12f, .paint = [](Painter& p) {
                 ui::skin::glaze(p, shape::box({}, kClockSize, kClockSize.y / 2), 0.025f);
                 p.placed({0.3f - kClockSize.x / 2, 0.05f}, 0.41f, icons::clock()->paint);
               }});
  return art;
}

void buildClock(Object& hud, Object& gamePlay) {
  // The face rests at this scale, so the sizes and offsets below are divided by it to come out as
  // written. At a scale of 0.5 the sprite would be made 4 by 1.4 and show as 2 by 0.7.
  constexpr float kScale = TimeHandler::kRestingScale;
  Object& face = ui::pinned(hud, "TimerBg", edge::kTop, {0, -0.58f}).setLocalScale(kScale);
  face.add<Sprite>(clockFace(), kClockSize / kScale);

  auto& digits =
      ui::group(face, "TimerText", Vec2(0.27f, 0) / kScale).add<Text>("00:00", 0.42f / kScale);
  digits.outline = ui::kNight;
  digits.object().add<AudioSource>(sounds::tick()).loop = true;
  digits.object().add<Blinktext>();

  auto& clock = gamePlay.add<TimeHandler>();
  clock.timer = digits;
  clock.time = face;
}

void buildHud(GameController& controller) {
  Object& hud = ui::group(ui::root(), "Hud", {}, ui::depth::kHud);
  buildClock(hud, controller.object());
  Object& corner = ui::pinned(hud, "TopRight", edge::kTopRight, {-0.62f, -0.58f});
  controller.tex2 = ui::counter(corner, "Coins", icons::coin(), {-1.5f, 0}, 1.7f);
  ui::shortcut(ui::iconButton(corner, "PauseBtn", icons::pause(), {},
                              {controller.object(), "PauseBtnUp"}, ui::kOrange, 0.86f),
               {Key::kEscape});
  setHudShown(false);
}

struct Briefing {
  Object& rows;
  Text& goal;
};

Briefing buildBriefing(GameController& controller, const GameplayTexts& texts) {
  Object& screen = ui::blocker(ui::root(), "Briefing", 0.35f, ui::depth::kBriefing);
  controller.storybg = screen;

  // Offsets on the card count from its middle. With rows the height is 5.6 and `top` 2.8; without
  // them 4.3 and 2.15.
  const float height = 4.3f + (texts.hasRows ? kRowsSize.y : 0), top = height / 2;
  const std::string title =
      texts.title.empty() ? fmt::format("Level {}", game().i_CurrentLevel) : texts.title;
  Object& card = ui::panel(screen, "Card", {0, -0.2f}, {8, height}, title);
  Text& goal = ui::paragraph(card, texts.goal, {0, top - 1.07f}, {7, 0.9f}, 0.38f);
  // With rows the area runs from 1.23 down to -0.07, between the goal and the instructions.
  // Without them it would overlap the instructions, so fill it only if `hasRows` was set.
  Object& rows = ui::group(card, "Rows", {0, top - 1.57f - kRowsSize.y / 2});
  ui::paragraph(card, texts.howToPlay, {0, 2 - top}, {7, 1}, 0.27f).color = rgb(0x86603c);
  ui::shortcut(ui::textButton(card, "OK", {0, 0.88f - top}, {controller.object(), "okbtn"},
                              ui::kGreen, 2.8f, icons::tick()),
               {Key::kEnter, Key::kSpace});
  return {rows, goal};
}

}  // namespace

GameplayKit buildGameplayKit(const GameplayTexts& texts) {
  auto& controller = makeObject("GamePlay").add<GameController>();
  // Comes before the builders, so that a stand-by cannot overwrite a reference that they set.
  fillWithStandBys(controller);
  Object& levelRoot = makeRoots();

  Object& controls = ui::group(ui::root(), "Controls", {}, ui::depth::kControls);
  Object& counters =
      ui::pinned(ui::root(), "Counters", edge::kTopLeft, {1.1f, -0.58f}, ui::depth::kHud);
  buildHud(controller);
  Object& fade = ui::blocker(ui::root(), "Fade", 0, ui::depth::kFade).setActive(false);
  fade.get<Image>().color = withAlpha(kBlack, 0);
  const Briefing briefing = buildBriefing(controller, texts);
  buildDialogs(controller.object(), texts);
  controller.Loading = ui::loadingPanel();
  return {controller, controls, counters, briefing.rows, briefing.goal, fade, levelRoot};
}

// The figure starts out empty, and the caller sets it through the returned Text.
Text& addBriefingTile(const GameplayKit& kit, int index, int count, ArtPtr icon,
                      std::string_view caption) {
  // Three tiles are 2.3 apart and 2.16 wide, at x = -2.3, 0 and 2.3. Four have to share the 7
  // units, so they are 1.75 apart and 1.61 wide.
  const float pitch = std::min(kRowsSize.x / count, 2.3f), width = pitch - 0.14f;
  Object& tile =
      ui::well(kit.briefingRows, {(index - (count - 1) / 2.f) * pitch, 0}, {width, 1.2f}).object();
  ui::icon(tile, std::move(icon), {0.42f - width / 2, 0.15f}, 0.7f);
  ui::paragraph(tile, caption, {0, -0.39f}, {width - 0.1f, 0.3f}, 0.22f);
  return ui::paragraph(tile, "", {0.36f, 0.14f}, {width - 0.86f, 0.76f}, 0.5f);
}

}  // namespace wf
