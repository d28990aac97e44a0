#pragma once

#include <gmock/gmock.h>

#include "content/kit/ads.h"
#include "drive/screen.h"
#include "engine/core/display.h"

namespace wf {

/// 4:3 and 21:9, between which every layout has to hold.
inline constexpr std::array kExtremeScreens{glm::ivec2(960, 720), glm::ivec2(1680, 720)};

/// Expects every button to be large enough, wholly on screen and clear of the ad banner's place.
inline void expectButtonsWellPlaced() {
  const Vec2 screen = display().size, banner = kBannerSize * 100.f;
  EXPECT_FALSE(visibleButtons().empty());
  for (const VisibleButton& button : visibleButtons()) {
    SCOPED_TRACE(button.handler);
    const Vec2 low = button.centre - button.size / 2.f, high = button.centre + button.size / 2.f;
    EXPECT_GE(std::min(button.size.x, button.size.y), 95.9f);
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y);
    const float fromMiddle = std::abs(button.centre.x - screen.x / 2) - button.size.x / 2;
    EXPECT_TRUE(low.y >= banner.y || fromMiddle >= banner.x / 2);
  }
}

/// The handlers of the buttons that a finger could press now.
inline std::vector<std::string> handlersInReach() {
  std::vector<std::string> handlers;
  for (const VisibleButton& button : visibleButtons()) handlers.push_back(button.handler);
  return handlers;
}

}  // namespace wf
