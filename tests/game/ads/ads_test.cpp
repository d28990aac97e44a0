/*
 * Plays the game's ad rules against a local provider. The fixture builds a scene with its ads
 * object, then records the unit, time and consent of load requests and answers them with the
 * filling switch. The tests ask for placements, press buttons on screen and let seconds pass,
 * since an ad has to load before it can show.
 */
#include "content/kit/ads.h"

#include "content/kit/consent_panel.h"
#include "content/kit/theme.h"
#include "drive/screen.h"
#include "engine/services/local_ad_provider.h"
#include "engine/services/preferences.h"
#include "game/ads/ad_network.h"
#include "game/ads/ad_panels.h"
#include "game/ads/ads_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class Ads : public EngineTest {
 protected:
  Ads() {
    world().sceneBuilder = [](int) {
      ui::root();
      ensureAds();
    };
    world().sceneBuilder(0);
    // The provider can be found only once the scene has been built, so the recorder goes in after
    // that call. An "npa" extra marks a request for ads that are not personalised.
    provider().fills = [this](AdFormat format, std::string_view unit, const AdRequest& request) {
      units[format].emplace_back(unit);
      times[format].push_back(gameTime().realNow);
      personalised = !request.extras.contains("npa");
      return filling;
    };
  }

  static LocalAdProvider& provider() { return namedObject("Ads").get<LocalAdProvider>(); }
  static MobAdsNetwork& network() { return namedObject("Ads").get<MobAdsNetwork>(); }

  // A missing button ends this helper but not the test that called it. The second at the end also
  // gives the next ad time to load.
  void press(std::string_view handler) {
    const std::optional<VisibleButton> button = findButton(handler);
    ASSERT_TRUE(button) << handler;
    touch(TouchPhase::kBegan, button->centre);
    touch(TouchPhase::kEnded, button->centre);
    runSeconds(1);
  }

  std::map<AdFormat, std::vector<std::string>> units;
  std::map<AdFormat, std::vector<double>> times;
  bool filling = true;
  bool personalised = false;
};

TEST_F(Ads, FollowThePlacements) {
  using enum adLocation;
  requestAd(LevelFail);
  runSeconds(1);
  EXPECT_FALSE(bannerShowing() || interstitialShowing()) << "a missed placement is not made up for";

  // The steps share one run, so their order matters: a second Pause straight after the first keeps
  // the banner but brings no new card, and once Resume has come between, Pause brings one again.
  const struct {
    adLocation location;
    bool banner, interstitial;
  } steps[] = {
      {Store, false, false},    {RewardedVideo, false, false}, {adLocation{40}, false, false},
      {Pause, true, true},      {Pause, true, false},          {Resume, false, false},
      {Pause, true, true},      {Loading, true, true},         {Pause, true, true},
      {GamePlay, false, false}, {LevelComplete, true, true},   {GamePlay, false, false},
      {LevelFail, true, true},  {Restart, true, true},         {MainMenu, true, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    requestAd(step.location);
    EXPECT_EQ(bannerShowing(), step.banner);
    ASSERT_EQ(interstitialShowing(), step.interstitial);
    if (step.interstitial) press("closeAd");
  }
}

TEST_F(Ads, ACardCoversTheGameAndOutlastsItsSceneEvenWhenTimeStandsStill) {
  gameTime().scale = 0;
  runSeconds(1);
  requestAd(adLocation::Loading);
  // The new scene runs the builder, and so ensureAds, while the ads object of the old scene is
  // still there with its card open. The count below shows that no second one is made.
  loadScene(1);
  runFrames();
  ui::textButton(ui::root(), "Behind", {-5, -3}, {{}, "behind"});
  runFrames();
  EXPECT_EQ(findAllNamed("Ads").count(), 1);
  EXPECT_FALSE(findButton("behind"));
  press("closeAd");
  EXPECT_TRUE(findButton("behind"));
  EXPECT_THAT(units[AdFormat::kInterstitial],
              ElementsAre(settings::kInterstitialUnits[0], settings::kInterstitialUnits[1]));
}

TEST_F(Ads, FailedLoadsWalkTheRingAndBackOffUntilOneSucceeds) {
  const auto waits = [&](AdFormat format) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times[format].size(); ++i) {
      // Taking off the time the provider needs to answer leaves the wait before the retry.
      gaps.push_back(times[format][i] - times[format][i - 1] - LocalAdProvider::kAnswerSeconds);
    }
    return gaps;
  };
  network().InterstitialIds = {"a", "b", "c"};
  filling = false;
  // The waits add up to 183 s with the answers on top, and the next retry would come 60 s later,
  // so 190 s hold ten requests.
  runSeconds(190);
  for (AdFormat format : {AdFormat::kInterstitial, AdFormat::kRewarded}) {
    EXPECT_THAT(waits(format), Pointwise(DoubleNear(0.1), {0, 1, 2, 4, 8, 16, 32, 60, 60}));
  }
  EXPECT_THAT(units[AdFormat::kInterstitial],
              ElementsAre("a", "b", "c", "a", "b", "c", "a", "b", "c", "a"));
  EXPECT_EQ(units[AdFormat::kBanner].size(), 1u);

  filling = true;
  runSeconds(60);
  filling = false;
  times.clear();
  // Closing the loaded card starts a new load. Its waits begin at 0 and 1 again, so the success
  // before it has reset the ladder.
  network().ShowInterstitial();
  press("closeAd");
  runSeconds(1);
  EXPECT_THAT(waits(AdFormat::kInterstitial), Pointwise(DoubleNear(0.1), {0, 1}));
}

TEST_F(Ads, AnEmptyRingMeansNoInterstitials) {
  network().InterstitialIds.clear();
  runSeconds(1);
  requestAd(adLocation::Pause);
  EXPECT_TRUE(bannerShowing());
  EXPECT_FALSE(interstitialShowing());
}

TEST_F(Ads, ConsentIsAskedAfterTheNoticeAndOnlyTheAnswerGivesIt) {
  Object& notice = makeObject("Notice");
  buildConsentPanel(notice);
  runSeconds(1);
  EXPECT_FALSE(findButton("Accept"));
  notice.setActive(false);
  runFrames(2);
  press("ShowPrivacy");
  press("PrivacyOkay");
  EXPECT_FALSE(preferences().has(kConsentKey) || personalised || provider().mediationConsent);

  press("Accept");
  // The personalised flag tells of the latest request, so the answer shows in it only after a new
  // load.
  network().LoadInterstitial();
  EXPECT_TRUE(personalised && provider().mediationConsent);
  EXPECT_THAT(visibleButtons(), testing::IsEmpty());
}

TEST_F(Ads, ARefusalStandsAndIsNotAskedAgain) {
  buildConsentPanel();
  runSeconds(1);
  press("Decline");
  makeObject("Second policy").add<AdsManager>();
  buildConsentPanel();
  runSeconds(1);
  EXPECT_FALSE(findObject("Second policy"));
  EXPECT_THAT(visibleButtons(), testing::IsEmpty());
  // The default of -1 tells a stored refusal, 0, from no answer at all.
  EXPECT_EQ(preferences().getInt(kConsentKey, -1), 0);
  EXPECT_FALSE(personalised || provider().mediationConsent);
}

TEST_F(Ads, ARewardIsPaidOnlyForWatchingToTheEnd) {
  auto& panel = makeObject("Panel").add<AdsCallingScript>();
  panel.successCount = panel.object().add<Text>();
  panel.failCOunt = panel.object().add<Text>();
  runFrames();
  panel.ShowRewardedAd();
  EXPECT_EQ(panel.fails, 1) << "none has been made yet";

  runSeconds(1);
  // The first ad is closed after 1 s, too early for a reward, and the second is watched for long
  // enough. The five requests of this test give one reward and three failures, so the two counts
  // do not add up to the requests.
  for (float seconds : {1.f, LocalAdProvider::kRewardSeconds}) {
    panel.ShowRewardedAd();
    runSeconds(seconds);
    press("closeAd");
  }
  provider().failsToShow = true;
  panel.ShowRewardedAd();
  panel.ShowRewardedAd();  // Its successor is still loading.
  runSeconds(6);
  EXPECT_EQ(panel.successCount->text(), "1");
  EXPECT_EQ(panel.failCOunt->text(), "3");
}

}  // namespace
}  // namespace wf
