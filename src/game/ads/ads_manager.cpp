/*
 * Turns screen events into calls on the ad network wrapper. `requestAd` passes an event to the one
 * manager in `instance`, and `showAd` picks the placement for it. A placement either shows a
 * banner followed by an interstitial or, when play goes on, hides the banner. `IsOnce` links the
 * placements: a pause sets it, and play or loading clears it.
 */
#include "game/ads/ads_manager.h"

#include "engine/scene/object.h"
#include "game/ads/ad_network.h"

namespace wf {

void requestAd(adLocation location) {
  if (AdsManager::instance) AdsManager::instance->showAd(location);
}

void AdsManager::onWake() {
  // A later scene may bring its own manager. That one removes itself and leaves `instance` with
  // the first.
  if (instance) return object().destroy();
  object().keepAcrossScenes();
  instance = this;
}

void AdsManager::onStart() {
  // The test keeps a turned-away duplicate from initialising the network again.
  if (instance == this) MobAdsNetwork::instance->InitializeAds();
}

void AdsManager::showAd(adLocation Location) {
  switch (Location) {
    case adLocation::MainMenu:
      return MainMenuAds();
    case adLocation::ModeSelection:
    case adLocation::LevelSelection:
      return Mode_Ls_Ads();
    case adLocation::Loading:
    case adLocation::Restart:
      return LoadingAds();
    case adLocation::Pause:
      return PauseAds();
    case adLocation::Resume:
      return ResumeAds();
    case adLocation::GamePlay:
      return GamePlayAds();
    case adLocation::LevelComplete:
      return LevelCompleteAds();
    case adLocation::LevelFail:
      return LevelFailAds();
    case adLocation::Store:
    case adLocation::RewardedVideo:
      return;
  }
}

void AdsManager::PauseAds() {
  // Repeated pause events bring ads once, until `GamePlayAds` or `WaitLoadingAds` clears the flag.
  if (!std::exchange(IsOnce, true)) showBannerAndInterstitial();
}

void AdsManager::GamePlayAds() {
  IsOnce = false;
  MobAdsNetwork::instance->HideBanner();
}

Routine AdsManager::WaitLoadingAds() {
  // A restart may follow a pause without a resume, so the next pause must count as new.
  IsOnce = false;
  showBannerAndInterstitial();
  co_await afterSeconds(0.2f);
}

void AdsManager::ShowRewardedAd() {
  MobAdsNetwork::instance->ShowRewardedAd([] { instance->RewardSuccessfull(); },
                                          [] { instance->RewardFailed(); });
}

void AdsManager::showBannerAndInterstitial() {
  MobAdsNetwork::instance->showBanner();
  MobAdsNetwork::instance->ShowInterstitial();
}

}  // namespace wf
