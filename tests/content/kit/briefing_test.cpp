/*
 * Plays into every level of each set but the workshop, at three shapes of screen, and hands each
 * wrapped text it finds there to `expectBalanced`.
 */
#include "content/sets/mission_set.h"
#include "engine/render/renderer.h"
#include "engine/widgets/text.h"
#include "support/play_test.h"
#include "support/text_checks.h"

namespace wf {
namespace {

/// The briefings of a set, every one at every shape of screen.
class Briefings : public PlayTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(Briefings, WrapBalancedWithinTheirBoxesAndEndNoParagraphOnALoneWord) {
  // The result is used unchecked, which holds because the names come from `briefedSets`.
  const MissionSet& set = *findMissionSet(GetParam());
  for (const glm::ivec2& size :
       {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    for (int level = 1; level <= set.levels; ++level) {
      SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
      launch({.set = std::string(set.name), .level = level, .size = size});
      driver->wait(8);  // Until a typed order has been typed in full.
      int wrapped = 0;
      for (const Renderer* renderer : Renderer::all()) {
        const auto* text = dynamic_cast<const Text*>(renderer);
        // The cast gives null for a renderer that is no text. Unwrapped and empty texts have no
        // line breaks to judge.
        if (!text || !text->wrap || text->text().empty()) continue;
        expectBalanced({text->text(), text->size, text->align, text->box, true});
        ++wrapped;
      }
      // Without this, a level that showed no wrapped text would pass unexamined.
      EXPECT_GT(wrapped, 0);
    }
  }
}

std::vector<std::string_view> briefedSets() {
  std::vector<std::string_view> names;
  for (const MissionSet& set : missionSets()) {
    if (set.name != "workshop") names.push_back(set.name);
  }
  return names;
}

// The set's name ends the test's name, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EverySet, Briefings, testing::ValuesIn(briefedSets()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wf
