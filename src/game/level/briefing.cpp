/*
 * Shows the texts of a level's start: a typed mission line and a hint. A routine reveals the line
 * in growing prefixes until it is done or btnBook stops it. The hint works by tweens: onFrame
 * starts the growth, whose completion calls hidetags by name, so that name must stay in the
 * handler table.
 */
#include "game/level/briefing.h"

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

/// The missions of levels 1 to 10.
constexpr std::array<std::string_view, 10> lineTxt{
    "Steer Quad Bike to Fruit Farm & Connect it to Small Cart.",
    "Load Apple Crates & Deliver to Main Fruit Market in the City.",
    "Drive Quad Bike to Fruit Farm & Load Cherry Buckets.",
    "Steer To City Main Fruit Market & Load Apple Bucket.",
    "Drive and Deliver Fruits To City Fruit Market & Super Market.",
    "Load Cherry on Quad Bike from Farm & Deliver it to 2 Fruit Shops.",
    "Collect Empty Buckets from 3 points & Deliver them to Fruit Farm.",
    "Load Fruit Buckets on Cart from 2 Farmhouses and Deliver to Fruit Market, Super Store and "
    "Fruit Shop.",
    "Load Fruits from Super Store and Deliver to Three Customers & a Café in City.",
    "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 "
    "Fruit Shops in City.",
};

// UTF-8 gives each byte after a character's first the top bits 10: é is c3 a9, and only a9 passes.
bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

Handlers BookReadingScript::handlers() const {
  static const Handler kTable[] = {{"btnBook", &BookReadingScript::btnBook}};
  return kTable;
}

void BookReadingScript::onStart() {
  storywrite->setText("");
  run(AutoTypeLion());
}

void BookReadingScript::btnBook(int) { stopRoutines(); }

Routine BookReadingScript::AutoTypeLion() {
  co_await afterSeconds(1);
  logDebug("vbh");
  const int level = game().i_CurrentLevel;
  if (Counter != 1 || level < 1 || level > std::ssize(lineTxt)) co_return;

  // Each character has its own moment, so that the pace does not depend on the frame rate.
  const std::string_view line = lineTxt[level - 1];
  storywrite->whole = line;  // So that no word moves to another line as the rest is typed.
  double due = gameTime().now;
  for (std::size_t typed = 1; typed <= line.size(); ++typed) {
    // A prefix must not end inside a character. In "Café" length 4 is skipped, since the next byte
    // is a9, and é appears whole at length 5. The size test keeps the last step from reading past
    // the line.
    if (typed < line.size() && continuesCharacter(line[typed])) continue;
    ++Count;
    storywrite->setText(line.substr(0, typed));
    due += 0.05;
    // A wake-up 0.02 s late shortens the next wait to 0.03 s.
    co_await afterSeconds(static_cast<float>(due - gameTime().now));
  }
}

Handlers tagScrript::handlers() const {
  static const Handler kTable[] = {{"hidetags", &tagScrript::hidetags}};
  return kTable;
}

void tagScrript::onFrame() {
  GameManager& state = game();
  if (!state.firsttimetag || !state.showtag || state.i_CurrentLevel != 1) return;
  // Cleared first, or the next frame would start the tween again.
  state.firsttimetag = false;
  scaleTo(namedObject("tag1"), {.to = Vec3(1), .time = 1, .onComplete = {object(), "hidetags"}});
}

void tagScrript::hidetags() {
  // 1 s of growth, 7 s of rest and 1 s of shrinking: the hint is gone 9 s after it began.
  scaleTo(namedObject("tag1"), {.to = Vec3(0), .time = 1, .delay = 7});
}

}  // namespace wf
