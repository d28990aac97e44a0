/*
 * Holds the table of mission sets and remembers which one is being played. A set is found by name
 * or taken from the table, then chosen with chooseSet, which also switches the prefix for stored
 * progress. buildScene later reads the choice and calls that set's own builders for the selection
 * and gameplay scenes. The choice is kept as a pointer into the table, which is built once and
 * then stays in place.
 */
#include "content/sets/mission_set.h"

#include <algorithm>
#include <array>

#include "content/art/icons.h"
#include "content/kit/fleet.h"
#include "content/menu/menu_scene.h"
#include "content/selection/archery_selection.h"
#include "content/selection/level_pickers.h"
#include "content/selection/vehicle_screens.h"
#include "content/sets/archery/archery_set.h"
#include "content/sets/arena/arena.h"
#include "content/sets/cargo/cargo.h"
#include "content/sets/cycle/cycle.h"
#include "content/sets/delivery/delivery.h"
#include "content/sets/derby/derby.h"
#include "content/sets/errands/errands.h"
#include "content/sets/parking/parking.h"
#include "content/sets/race/race.h"
#include "content/sets/sea/sea.h"
#include "content/sets/workshop/workshop.h"
#include "engine/scene/world.h"
#include "game/combat/endings.h"
#include "game/scenery/shader_inputs.h"
#include "game/state/game_manager.h"
#include "game/state/progress.h"

namespace wf {
namespace {

struct Choice {
  // Starts at the first set, so currentSet has an answer even before a choice is made.
  const MissionSet* set = &missionSets().front();
};

}  // namespace

std::span<const MissionSet> missionSets() {
  // Static, so that the table is built at the first call and its addresses hold from then on. The
  // first entry is special: it is the default choice and the one whose progress has no prefix, so
  // a new set belongs after it. The fields of an entry have to keep the order in which MissionSet
  // declares them. An entry may leave fields out, as workshop does with its selection screen.
  static const std::array kSets{
      MissionSet{.name = "archery",
                 .blurb = "Hit every melon and pineapple. Never hit people or bombs.",
                 .levels = kLastTimedLevel,
                 .buildSelection = buildArcherySelection,
                 .buildGameplay = archery::buildGameplay,
                 .endless = true},
      MissionSet{.name = "arena",
                 .title = "Car Combat",
                 .blurb = "Guns, missiles and rams in three arenas.",
                 .levels = kLastArenaLevel,
                 .buildSelection = arena::buildSelection,
                 .buildGameplay = arena::buildGameplay,
                 .icon = icons::missile,
                 .vehicles = kPlayerCars},
      MissionSet{.name = "derby",
                 .title = "Derby",
                 .blurb = "Ramming duels and stunts in the sky.",
                 .levels = derby::kLevels,
                 .buildSelection = derby::buildSelection,
                 .buildGameplay = derby::buildGameplay,
                 .icon = icons::car},
      MissionSet{.name = "cargo",
                 .title = "Building Site",
                 .blurb = "Dig, tip, hoist and haul with big machines.",
                 .levels = cargo::kLevels,
                 .buildSelection =
                     [] { buildLevelCarousel({}, ui::picturesOf({art::View::kBuildingSite})); },
                 .buildGameplay = cargo::buildGameplay,
                 .icon = icons::truck},
      MissionSet{
          .name = "parking",
          .title = "Parking",
          .blurb = "Ten bays, each tighter than the last.",
          .levels = parking::kLevels,
          .buildSelection =
              [] { buildLevelCarousel(buildShowroom(), ui::picturesOf({art::View::kTown})); },
          .buildGameplay = parking::buildGameplay,
          .icon = icons::parking,
          .vehicles = kPlayerCars},
      MissionSet{.name = "errands",
                 .title = "Errands",
                 .blurb = "Run the bazaar's rounds, and pay your way.",
                 .levels = errands::kLevels,
                 .buildSelection =
                     [] {
                       // Wrapped in a lambda because the builder takes an argument: the pictures
                       // are asked for when the selection scene is built, not when the table is.
                       buildLevelPager(ui::picturesOf({art::View::kBazaar, art::View::kOasis}));
                     },
                 .buildGameplay = errands::buildGameplay,
                 .icon = icons::crate},
      MissionSet{.name = "delivery",
                 .title = "Delivery",
                 .blurb = "Tow the fruit from farm to city.",
                 .levels = delivery::kLevels,
                 .buildSelection =
                     [] {
                       // The empty first argument stands where parking passes its showroom.
                       buildLevelCarousel(
                           {}, ui::picturesOf({art::View::kOrchard, art::View::kCountryRoad,
                                               art::View::kMarket}));
                     },
                 .buildGameplay = delivery::buildGameplay,
                 .icon = icons::apple},
      MissionSet{.name = "cycle",
                 .title = "Ice Cream",
                 .blurb = "Pedal cornets round the seaside park.",
                 .levels = cycle::kLevels,
                 .buildSelection =
                     [] {
                       buildItemCarousel(ui::picturesOf({art::View::kCoast, art::View::kMillPond}));
                     },
                 .buildGameplay = cycle::buildGameplay,
                 .icon = icons::iceCream},
      MissionSet{.name = "sea",
                 .title = "High Seas",
                 .blurb = "Sail, fight, and jump the jet ski.",
                 .levels = sea::kLevels,
                 .buildSelection = sea::buildLevelMap,
                 .buildGameplay = sea::buildGameplay,
                 .icon = icons::ship},
      MissionSet{.name = "race",
                 .title = "Bike Races",
                 .blurb = "Three tracks, seven rivals. Finish first!",
                 .levels = race::kLevels,
                 .buildSelection = race::buildSelection,
                 .buildGameplay = race::buildGameplay,
                 .icon = icons::bicycle},
      MissionSet{.name = "workshop",
                 .levels = workshop::exhibitCount(),
                 .buildGameplay = workshop::buildGameplay},
  };
  return kSets;
}

// Compares the whole name, case included: "errands" is found, while "Errands", which is a title,
// gives null. The result points into the table, so what it points to can go straight to chooseSet.
const MissionSet* findMissionSet(std::string_view name) {
  const auto match = std::ranges::find(missionSets(), name, &MissionSet::name);
  return match == missionSets().end() ? nullptr : &*match;
}

const MissionSet& currentSet() { return *service<Choice>().set; }

// Keeps the address of the set, so it has to be given an entry of the table and not a copy. The
// first set is told by its address too: it gets an empty prefix, while errands gets "errands."
// with the dot.
void chooseSet(const MissionSet& set) {
  service<Choice>().set = &set;
  setProgressPrefix(&set == &missionSets().front() ? "" : fmt::format("{}.", set.name));
}

// The clouds are made whatever the index. An index other than the three tested leaves just them,
// and so does gameplay for a set without a builder. The set has to be chosen before this runs, as
// the choice is read here.
void buildScene(int index) {
  makeObject("Clouds").add<CloudLayer>();
  if (index == kMenuScene) buildMenuScene();
  if (index == kSelectionScene && currentSet().buildSelection) currentSet().buildSelection();
  // Next leads to scene 1 in every set, so one without a way in of its own gets the plainest.
  if (index == kSelectionScene && !currentSet().buildSelection) buildLevelStrip();
  if (index == kGameplayScene && currentSet().buildGameplay) currentSet().buildGameplay();
}

}  // namespace wf
