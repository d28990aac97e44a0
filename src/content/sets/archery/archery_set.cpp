/*
 * Assembles the gameplay scene for the level held in the game state. The kit comes first, since it
 * supplies the GameController that the later steps fill; the archer follows, because the controls
 * need the bow; last comes either a timed level or an endless ground. Both kinds file their roots,
 * still inactive, in the controller's `levels`, and a timed level also files its area in
 * `environment`.
 */
#include "content/sets/archery/archery_set.h"

#include "content/sets/archery/archer.h"
#include "content/sets/archery/areas.h"
#include "content/sets/archery/controls.h"
#include "content/sets/archery/endless.h"
#include "content/sets/archery/level_designs.h"
#include "content/sets/archery/targets.h"
#include "content/sound/sounds.h"
#include "game/archery/mishap_view.h"
#include "game/level/level_table.h"

namespace wf::archery {
namespace {

/// Where the archer stands in the levels that have no spawn point of their own.
constexpr Vec3 kOrchardSpawn{235.17f, 1680.15f, 221.35f};

// Environments count from 1, Land from 0.
art::Land landOf(int environment) { return static_cast<art::Land>(environment - 1); }

/// An inactive root on the ground below the archer, for the level controller to switch on.
Object& makeRoot(std::string_view name, Vec3 spawn) {
  return makeObject(name, spawn - kUp * kRise).setActive(false);
}

GameplayTexts textsFor(int level) {
  GameplayTexts texts{.hasRows = true,
                      .levelOver = "Don't run out of arrows, and never hit a person or a bomb!",
                      .levelOverIcon = icons::target()};
  // An endless level leaves here with the level-over texts alone, so levelDesign() is asked about
  // timed levels only.
  if (!timedLevel(level)) return texts;
  const LevelDesign& design = levelDesign(level);
  texts.title = fmt::format("{}. {}", level, design.title);
  texts.goal =
      timedLevel(level)->melons > 0 ? "Hit every melon and pineapple!" : "Hit every pineapple!";
  texts.howToPlay = design.tip;
  return texts;
}

void buildTimedLevel(GameController& controller, int level) {
  const TimedLevel& row = *timedLevel(level);
  const LevelDesign& design = levelDesign(level);
  const Vec3 spawn = row.spawn.value_or(kOrchardSpawn);

  Object& field = makeRoot("Targets", spawn);
  // Seeds run on from 100 times the level: level 3 uses 300, 301 and so on, which stay apart from
  // those of level 4 as long as a level has at most 100 stands.
  for (std::uint32_t seed = 100 * level; const Stand& stand : design.stands) {
    addStand(field, stand, landOf(environmentOf(level)), seed++);
  }
  controller.levels[row.content] = field;
  controller.environment[row.area] = makeRoot("Area", spawn);
  buildArea(*controller.environment[row.area], row.area, design);
}

void buildEndlessLevel(GameController& controller, int environment) {
  const EndlessLevel& row = *endlessLevel(environment);
  Object& field = makeRoot("EndlessGround", row.spawn);
  buildEndlessGround(field, landOf(environment));
  addSpawner(controller.object(), field);
  controller.levels[row.content] = field;
}

}  // namespace

void buildGameplay() {
  const GameManager& state = game();
  const GameplayKit kit = buildGameplayKit(textsFor(state.i_CurrentLevel));
  GameController& controller = kit.controller;
  for (int environment = 1; environment <= kEnvironments; ++environment) {
    controller.skyboxes[environment - 1] = art::paletteOf(landOf(environment)).sky;
  }

  Bow& bow = addArcher(kOrchardSpawn, arrowTemplate());
  controller.position = controller.temp = bow.object();
  makeObject("Fruitsound").add<AudioSource>(sounds::splat());
  addControls(kit, bow);
  addHint(kit);
  namedObject("LevelOverDialog").add<MishapView>();

  // The timed table is asked first, so `environment` counts only when the level has no row there.
  // With no row in either table, the scene holds just the archer and the interface.
  if (timedLevel(state.i_CurrentLevel)) {
    buildTimedLevel(controller, state.i_CurrentLevel);
    bow.aimBy({-3, -7});
  } else if (endlessLevel(state.environment)) {
    buildEndlessLevel(controller, state.environment);
    addEndlessHeadline(kit);
  }
}

}  // namespace wf::archery
