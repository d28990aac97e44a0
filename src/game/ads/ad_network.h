#pragma once

#include "engine/services/ad_provider.h"
#include "game/state/settings.h"

namespace wf {

/// The preference that holds the player's answer on personalised ads: 1 is yes, missing unasked.
inline constexpr std::string_view kConsentKey = "ConsentSet";

/// Keeps a banner, an interstitial and a rewarded ad loaded. It survives scene changes.
class MobAdsNetwork : public Component {
 public:
  static inline Ref<MobAdsNetwork> instance;
  static inline Ref<Ad> bannerView, interstitial, rewardedAd;

  Ref<AdProvider> provider;
  std::string BannerID{settings::kBannerUnit};
  std::string RewardedVideoId{settings::kRewardedUnit};
  std::string PackageName;
  Array<std::string> InterstitialIds;  ///< A ring of units; empty means no interstitials.
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;

  void onWake() override;
  void onStart() override;

  /// Passes on the player's consent and, unless it has answered already, starts the provider.
  void InitializeAds();
  void showBanner();
  void HideBanner();
  void ShowInterstitial();  ///< Only one that has loaded; a missed one is not made up for.
  void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);
  void RateUs();

  AdRequest CreateAdRequest() const;
  void loadBanner();
  void LoadInterstitial(int id);
  void LoadInterstitial();  ///< The next unit of the ring.
  void CreateAndLoadRewardedAd();
  void RemoveRewardedEvents();

 private:
  using Message = std::string_view;
  /// What one event of an ad does.
  struct Reaction {
    AdEvent event;
    void (MobAdsNetwork::*handler)(Message);
  };

  void completeInitialisation();
  void replace(Ref<Ad>& ad, AdFormat format, std::string_view unit, std::span<const Reaction>);
  /// Loads a successor to a failed ad after `wait` seconds, and lengthens the next wait.
  Routine retry(Ref<Ad> failed, float* wait, void (MobAdsNetwork::*load)());

  void HandleAdLoaded(Message);
  void HandleAdFailedToLoad(Message message);
  void HandleAdOpened(Message);
  void HandleAdClosed(Message);
  void HandleAdLeftApplication(Message);
  void HandleInterstitialLoaded(Message);
  void HandleInterstitialFailedToLoad(Message message);
  void HandleInterstitialOpened(Message);
  void HandleInterstitialClosed(Message);
  void HandleInterstitialLeftApplication(Message);
  void HandleRewardedAdLoaded(Message);
  void HandleRewardedAdFailedToLoad(Message message);
  void HandleRewardedAdOpening(Message);
  void HandleRewardedAdFailedToShow(Message message);
  void OnSuccess(Message);  ///< The reward was earned.
  void HandleRewardedAdClosed(Message);

  int interstitialCounter = -1;  ///< The ring position of the current interstitial.
  bool initialized = false;
  std::function<void()> successAction, failAction;  ///< Of the latest rewarded request.
  float interstitialRetryWait_ = 0, rewardedRetryWait_ = 0;
};

}  // namespace wf
