// What every gameplay scene has. A set makes one call and then replaces what it uses:
//
//   GameplayKit kit = buildGameplayKit({.title = "Level 3", .goal = "...", .howToPlay = "..."});
//   kit.controller.controls[0] = ui::holdButton(corner, "Fire", ...);
//   kit.controller.text1 = ui::counter(kit.counters, "Melons", icons::melon(), {0, 0});
//
// Every array and reference of the controller starts out filled with stand-bys that are never seen.
// The clock is at the top centre and the coins and the pause button at the top right.
#pragma once

#include "content/kit/theme.h"
#include "game/level/game_controller.h"

namespace wf {

struct GameplayTexts {
  std::string title;      ///< "Level 3" and so on, if empty.
  std::string goal;       ///< Two lines at most.
  std::string howToPlay;  ///< Three lines at most.
  bool hasRows = false;   ///< Leaves room in the briefing for `briefingRows`.

  std::string gameOver = "That didn't go to plan.";
  std::string levelOver = "That didn't go to plan. Try again!";
  ArtPtr gameOverIcon, levelOverIcon;
  // Offer Continue only where play can really go on.
  bool continuesAfterGameOver = true;
  bool continuesAfterTimeOver = true;
};

struct GameplayKit {
  GameController& controller;
  Object& controls;  ///< At the middle of the screen, behind the HUD: the parent for ui::pinned.
  Object& counters;  ///< At the top left: the place of a counter; the next goes 0.7 lower.
  Object& briefingRows;  ///< The middle of a free area of 7 by 1.3 in the briefing.
  Text& goal;            ///< In the briefing.
  Object& fade;          ///< A black, full-screen Image; clear and inactive.
  Object& levelRoot;     ///< "Level3" or the like: hidden until the briefing's OK.
};

GameplayKit buildGameplayKit(const GameplayTexts& texts);

/// One of `count` tiles in the briefing's free area: an icon, a figure and a caption under it.
Text& addBriefingTile(const GameplayKit& kit, int index, int count, ArtPtr icon,
                      std::string_view caption);

}  // namespace wf
