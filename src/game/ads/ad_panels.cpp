/*
 * Gives names to the methods that ask for consent and that show ads. One panel stores the answer
 * and starts the ads; the other passes requests on and receives the outcome of rewarded ads. Both
 * work through the shared `MobAdsNetwork`, whose instance must be awake before they call it.
 */
#include "game/ads/ad_panels.h"

#include "engine/services/preferences.h"
#include "game/ads/ad_network.h"

namespace wf {

Handlers ConcentAndPolicy::handlers() const {
  static const Handler kHandlers[] = {
      {"Accept", &ConcentAndPolicy::Accept},
      {"Decline", &ConcentAndPolicy::Decline},
      {"ShowPrivacy", &ConcentAndPolicy::ShowPrivacy},
      {"PrivacyOkay", &ConcentAndPolicy::PrivacyOkay},
  };
  return kHandlers;
}

void ConcentAndPolicy::onStart() {
  // Tests whether there is an answer, not what it is: a refusal is stored as 0 and is not asked
  // for again.
  const bool answered = preferences().has(kConsentKey);
  if (answered) MobAdsNetwork::instance->InitializeAds();
  consentPanel->setActive(!answered);
}

void ConcentAndPolicy::answer(bool consent) {
  // Stored first, because `InitializeAds` reads this preference to tell the provider about
  // consent.
  preferences().setInt(kConsentKey, consent);
  consentPanel->setActive(false);
  MobAdsNetwork::instance->InitializeAds();
}

Handlers AdsCallingScript::handlers() const {
  static const Handler kHandlers[] = {
      {"InitializeAds", &AdsCallingScript::InitializeAds},
      {"ShowIntersitial", &AdsCallingScript::ShowIntersitial},
      {"ShowBanner", &AdsCallingScript::ShowBanner},
      {"HideBanner", &AdsCallingScript::HideBanner},
      {"ShowRewardedAd", &AdsCallingScript::ShowRewardedAd},
      {"RewardSuccessfull", &AdsCallingScript::RewardSuccessfull},
      {"RewardFailed", &AdsCallingScript::RewardFailed},
  };
  return kHandlers;
}

void AdsCallingScript::InitializeAds() {
  MobAdsNetwork::instance->InitializeAds();
  successCount->setText("0");
  failCOunt->setText("0");
}

void AdsCallingScript::ShowIntersitial() { MobAdsNetwork::instance->ShowInterstitial(); }
void AdsCallingScript::ShowBanner() { MobAdsNetwork::instance->showBanner(); }
void AdsCallingScript::HideBanner() { MobAdsNetwork::instance->HideBanner(); }

void AdsCallingScript::ShowRewardedAd() {
  // The ad may outlast this panel's scene.
  const auto report = [panel = Ref<AdsCallingScript>(this)](void (AdsCallingScript::*outcome)()) {
    // Copies the reference and the method, because the callback runs after `report` has returned.
    // An outcome for a panel that is gone is dropped.
    return [=] {
      if (panel) std::invoke(outcome, *panel);
    };
  };
  MobAdsNetwork::instance->ShowRewardedAd(report(&AdsCallingScript::RewardSuccessfull),
                                          report(&AdsCallingScript::RewardFailed));
}

}  // namespace wf
