/*
 * Compares the place and size worked out for a window with a table of usable screen areas.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"

namespace wf {
namespace {

// Unless a size is asked for, the window is 16:9, at most 1280 by 720, and centred with halves
// rounded down: 976 by 768 at x 48 gives a height of 976 * 9 / 16 = 549 and a top of (768 - 549) /
// 2 = 109. An asked size is kept even when too wide; the window then starts at the area's left
// edge.
TEST(WindowPlace, IsTheLargestWideWindowThatTheUsableAreaHoldsOrTheSizeAskedFor) {
  const struct {
    const char* screen;
    ScreenArea usable;
    std::optional<glm::ivec2> asked;
    ScreenArea window;
  } kCases[] = {
      {"4:3", {{0, 0}, {1024, 768}}, {}, {{0, 96}, {1024, 576}}},
      {"full HD", {{0, 0}, {1920, 1080}}, {}, {{320, 180}, {1280, 720}}},
      {"small", {{0, 0}, {800, 600}}, {}, {{0, 75}, {800, 450}}},
      {"task bar below", {{0, 0}, {1366, 728}}, {}, {{43, 4}, {1280, 720}}},
      {"task bar on the left", {{48, 0}, {976, 768}}, {}, {{48, 109}, {976, 549}}},
      {"short after its task bar", {{0, 32}, {1280, 688}}, {}, {{28, 32}, {1223, 687}}},
      {"portrait", {{0, 0}, {768, 1024}}, {}, {{0, 296}, {768, 432}}},
      {"second screen", {{1920, 0}, {1280, 1024}}, {}, {{1920, 152}, {1280, 720}}},
      {"asked for", {{0, 0}, {1920, 1080}}, glm::ivec2(800, 600), {{560, 240}, {800, 600}}},
      {"asked for, too large",
       {{0, 0}, {1024, 768}},
       glm::ivec2(1280, 720),
       {{0, 24}, {1280, 720}}},
  };
  for (const auto& test : kCases) {
    const ScreenArea window = placeWindow(test.usable, test.asked);
    EXPECT_EQ(window.position, test.window.position) << test.screen;
    EXPECT_EQ(window.size, test.window.size) << test.screen;
  }
}

}  // namespace
}  // namespace wf
