#include "content/kit/ads.h"
#include "content/kit/clear_place.h"
#include "content/sets/mission_set.h"
#include "drive/screen.h"
#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "game/state/game_manager.h"
#include "support/play_test.h"

namespace wf {
namespace {

constexpr std::array kScreens{glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720),
                              glm::ivec2(720, 1000)};

struct Stage {
  std::string_view set;
  int level;  ///< One where the clock runs and time can be up.
};

/// The banner over a level of a set, at every shape of screen.
class Banner : public PlayTest, public testing::WithParamInterface<Stage> {
 protected:
  void closeAds() {
    driver->wait(1);
    while (findButton("closeAd")) driver->press("closeAd");
  }

  /// Expects the banner to be showing, on screen, and clear of all that the player reads or
  /// presses, of which there must be the area of `mustKeep`: a button's handler, or an object's
  /// name.
  void expectClear(std::string_view what, std::string_view mustKeep) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(bannerShowing());
    const Vec2 at(namedObject("AdBanner").position()), half = Camera::interface()->halfExtent();
    const Area banner{at - kBannerSize / 2.f, at + kBannerSize / 2.f};
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(banner.low, -half)) &&
                glm::all(glm::lessThanEqual(banner.high, half)));
    const std::vector<Area> kept = playersView();
    const std::optional<VisibleButton> button = findButton(mustKeep);
    const Vec2 mark(button ? button->object->position() : namedObject(mustKeep).position());
    EXPECT_TRUE(std::ranges::any_of(kept,
                                    [&](const Area& area) {
                                      return glm::all(glm::lessThanEqual(area.low, mark)) &&
                                             glm::all(glm::lessThanEqual(mark, area.high));
                                    }))
        << mustKeep << " is not among what the banner keeps clear of";
    for (const Area& area : kept) {
      EXPECT_FALSE(area.overlaps(banner)) << fmt::format("covers ({}, {}) to ({}, {})", area.low.x,
                                                         area.low.y, area.high.x, area.high.y);
    }
  }
};

TEST_P(Banner, HidesNoCounterClockBarOrControlAfterContinueOrOnTheMenus) {
  for (const glm::ivec2& size : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    launch({.set = std::string(GetParam().set), .level = GetParam().level, .size = size})
        .pressWhenReady("okbtn");
    driver->wait(2);
    game().timer = 0.5f;
    closeAds();
    ASSERT_THAT(dialogsOnScreen(), testing::ElementsAre("TimeOverDialog"));
    expectClear("over the time's up", "MenuBtnUp");
    if (findButton("unlock1")) {
      driver->press("unlock1");
      driver->wait(1);
      expectClear("in play after Continue", "TimerBg");
      expectClear("in play after Continue", "PauseBtnUp");
      game().timer = 12;  // The clock pulses in the last seconds.
      driver->wait(4);
      expectClear("as the clock pulses", "TimerBg");
      driver->press("PauseBtnUp");
      closeAds();
      expectClear("over the pause", "ResumeBtnUp");
    }
    driver->press("MenuBtnUp");
    driver->waitUntil([] { return world().sceneIndex() == kMenuScene; });
    closeAds();
    while (findButton("Accept")) driver->press("Accept");  // The question of consent.
    expectClear("on the main menu", "PlayBtnUp");
  }
}

/// Every set that a player reaches, at its first level with a clock.
std::vector<Stage> stages() {
  std::vector<Stage> stages;
  for (const MissionSet& set : missionSets()) {
    if (set.name == "workshop") continue;
    stages.push_back({set.name, set.name == "derby" ? 3 : 1});
  }
  return stages;
}

INSTANTIATE_TEST_SUITE_P(EverySet, Banner, testing::ValuesIn(stages()),
                         [](const auto& info) { return std::string(info.param.set); });

}  // namespace
}  // namespace wf
