#pragma once

#include "engine/scene/component.h"

namespace wf {

/// The screen events that may bring advertising.
enum class adLocation {
  MainMenu,
  ModeSelection,
  LevelSelection,
  Store,
  Loading,
  Pause,
  Resume,
  GamePlay,
  LevelComplete,
  LevelFail,
  Restart,
  RewardedVideo,
};

/// Reports a screen event to the placement policy, if there is one.
void requestAd(adLocation location);

/// The placement policy: which screen event shows or hides which ad. It survives scene changes.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  void onWake() override;
  void onStart() override;

  void showAd(adLocation Location);

  void MainMenuAds() { showBannerAndInterstitial(); }
  void Mode_Ls_Ads() { showBannerAndInterstitial(); }  ///< On the mode and level screens.
  void LevelCompleteAds() { showBannerAndInterstitial(); }
  void LevelFailAds() { showBannerAndInterstitial(); }
  void PauseAds();
  void ResumeAds() { GamePlayAds(); }
  void GamePlayAds();
  void LoadingAds() { run(WaitLoadingAds()); }
  Routine WaitLoadingAds();

  /// The game has nothing to give for a rewarded ad yet, so its outcomes do nothing.
  void ShowRewardedAd();
  void RewardSuccessfull() {}
  void RewardFailed() {}
  void Claim() {}

 private:
  static void showBannerAndInterstitial();

  bool IsOnce = false;  ///< This pause has had its ads.
};

}  // namespace wf
