/*
 * Runs up to three ads through one cycle: a load method calls `replace`, which creates the ad,
 * ties its events to a table of handlers and requests it. The handlers load a successor when an
 * interstitial or rewarded ad closes, or after a growing wait when one fails to load. The first
 * loads follow `InitializeAds`, once the provider has reported back. The ads and the instance are
 * static, so the whole program shares them.
 */
#include "game/ads/ad_network.h"

#include "engine/scene/object.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"

namespace wf {
namespace {

constexpr float kShortestRetryWait = 1;
constexpr float kLongestRetryWait = 60;

bool hasConsent() { return preferences().getInt(kConsentKey) == 1; }

void logEvent(std::string_view name) { logDebug("{} event received", name); }
void logFailure(std::string_view name, std::string_view message) {
  logDebug("{} event received with message: {}", name, message);
}

}  // namespace

// The first instance is kept across scenes; one that wakes while it exists, as when its scene is
// loaded again, removes itself.
void MobAdsNetwork::onWake() {
  if (instance) return object().setActive(false).destroy();
  object().keepAcrossScenes();
  instance = this;
}

// Only checks the package name, from which `RateUs` builds its link; the ads wait for
// `InitializeAds`.
void MobAdsNetwork::onStart() {
  if (initialized) return;
  if (PackageName.empty()) return logError("Enter a valid package name in inspector view!");
  logDebug("Package Name IS :{}", PackageName);
}

void MobAdsNetwork::InitializeAds() {
  // The player may answer long after the provider has started.
  provider->mediationConsent = hasConsent();
  if (initialized) return;
  provider->initialise([self = Ref<MobAdsNetwork>(this)] { self->completeInitialisation(); });
}

void MobAdsNetwork::completeInitialisation() {
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // Matches the unit 0 requested above, so that the next step along the ring goes to unit 1, or to
  // 0 again if there is just one.
  interstitialCounter = 0;
  provider->pausesApp = true;
}

void MobAdsNetwork::showBanner() {
  if (bannerView) bannerView->show();
}

void MobAdsNetwork::HideBanner() {
  if (bannerView) bannerView->hide();
}

void MobAdsNetwork::ShowInterstitial() {
  if (interstitial && interstitial->loaded()) interstitial->show();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
  if (!rewardedAd) return fail();
  // Kept because the outcome may come later as an event: `OnSuccess` calls the one,
  // `HandleRewardedAdFailedToShow` the other.
  successAction = std::move(success);
  failAction = std::move(fail);
  if (rewardedAd->loaded()) return rewardedAd->show();
  failAction();
  logDebug("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RateUs() { openLink("market://details?id=" + PackageName); }

// Consent is read anew for each request, so a changed answer counts from the next load on.
AdRequest MobAdsNetwork::CreateAdRequest() const {
  AdRequest request{.keywords = {"game"}};
  if (!hasConsent()) request.extras["npa"] = "1";  // Non-personalised ads.
  return request;
}

void MobAdsNetwork::replace(Ref<Ad>& ad, AdFormat format, std::string_view unit,
                            std::span<const Reaction> reactions) {
  if (ad) {
    // The old ad is silenced first, so that nothing it reports while being destroyed is taken for
    // an event of the new one.
    ad->listener = nullptr;
    ad->destroy();
  }
  ad = provider->create(format, unit);
  // Set before `load`, so that no event of the loading is missed. The listener holds only a view
  // of `reactions`, so the table must outlive the ad; the callers' tables are static. Events
  // without an entry are ignored.
  ad->listener = [self = Ref<MobAdsNetwork>(this), reactions](AdEvent event, Message message) {
    const auto reaction = std::ranges::find(reactions, event, &Reaction::event);
    if (reaction != reactions.end()) std::invoke(reaction->handler, *self, message);
  };
  ad->load(CreateAdRequest());
}

Routine MobAdsNetwork::retry(Ref<Ad> failed, float* wait, void (MobAdsNetwork::*load)()) {
  // Takes the current wait and stores the next one. From 0 the waits run 0, 1, 2, 4, 8, 16, 32 and
  // then 60, as 64 is clamped.
  const float seconds =
      std::exchange(*wait, std::clamp(*wait * 2, kShortestRetryWait, kLongestRetryWait));
  if (seconds > 0) co_await afterRealSeconds(seconds);
  if (failed) (this->*load)();  // Otherwise it has been replaced in the meantime.
}

// The banner.

void MobAdsNetwork::loadBanner() {
  static constexpr Reaction kReactions[] = {
      {AdEvent::kLoaded, &MobAdsNetwork::HandleAdLoaded},
      {AdEvent::kFailedToLoad, &MobAdsNetwork::HandleAdFailedToLoad},
      {AdEvent::kOpening, &MobAdsNetwork::HandleAdOpened},
      {AdEvent::kClosed, &MobAdsNetwork::HandleAdClosed},
      {AdEvent::kLeavingApplication, &MobAdsNetwork::HandleAdLeftApplication},
  };
  replace(bannerView, AdFormat::kBanner, BannerID, kReactions);
}

void MobAdsNetwork::HandleAdLoaded(Message) { logEvent("HandleAdLoaded"); }
void MobAdsNetwork::HandleAdOpened(Message) { logEvent("HandleAdOpened"); }
void MobAdsNetwork::HandleAdClosed(Message) { logEvent("HandleAdClosed"); }
void MobAdsNetwork::HandleAdLeftApplication(Message) { logEvent("HandleAdLeftApplication"); }
// A failed banner is only logged; unlike the other two formats, it starts no retry.
void MobAdsNetwork::HandleAdFailedToLoad(Message message) {
  logFailure("HandleFailedToReceiveAd", message);
}

// The ring of interstitials.

void MobAdsNetwork::LoadInterstitial(int id) {
  static constexpr Reaction kReactions[] = {
      {AdEvent::kLoaded, &MobAdsNetwork::HandleInterstitialLoaded},
      {AdEvent::kFailedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad},
      {AdEvent::kOpening, &MobAdsNetwork::HandleInterstitialOpened},
      {AdEvent::kClosed, &MobAdsNetwork::HandleInterstitialClosed},
      {AdEvent::kLeavingApplication, &MobAdsNetwork::HandleInterstitialLeftApplication},
  };
  // An id past the end falls back on the ring. With no units at all, that overload returns at
  // once, so the two do not call each other endlessly.
  if (id >= InterstitialIds.count()) return LoadInterstitial();
  replace(interstitial, AdFormat::kInterstitial, InterstitialIds[id], kReactions);
}

void MobAdsNetwork::LoadInterstitial() {
  if (InterstitialIds.empty()) return;
  // Wraps round: of three units, 2 is followed by 0.
  interstitialCounter = (interstitialCounter + 1) % InterstitialIds.count();
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::HandleInterstitialLoaded(Message) {
  logEvent("HandleInterstitialLoaded");
  // Starts the waits over, so the next failure is retried at once.
  interstitialRetryWait_ = 0;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(Message message) {
  logFailure("HandleInterstitialFailedToLoad", message);
  // Silenced so that a further event of the failed ad cannot start a second retry.
  interstitial->listener = nullptr;
  // The retry moves on along the ring, so with several units it does not ask for the failed one
  // again.
  run(retry(interstitial, &interstitialRetryWait_, &MobAdsNetwork::LoadInterstitial));
}

void MobAdsNetwork::HandleInterstitialOpened(Message) { logEvent("HandleInterstitialOpened"); }

void MobAdsNetwork::HandleInterstitialClosed(Message) {
  logEvent("HandleInterstitialClosed");
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication(Message) {
  logEvent("HandleInterstitialLeftApplication");
}

// The rewarded ad.

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  static constexpr Reaction kReactions[] = {
      {AdEvent::kLoaded, &MobAdsNetwork::HandleRewardedAdLoaded},
      {AdEvent::kFailedToLoad, &MobAdsNetwork::HandleRewardedAdFailedToLoad},
      {AdEvent::kOpening, &MobAdsNetwork::HandleRewardedAdOpening},
      {AdEvent::kFailedToShow, &MobAdsNetwork::HandleRewardedAdFailedToShow},
      {AdEvent::kRewardEarned, &MobAdsNetwork::OnSuccess},
      {AdEvent::kClosed, &MobAdsNetwork::HandleRewardedAdClosed},
  };
  replace(rewardedAd, AdFormat::kRewarded, RewardedVideoId, kReactions);
}

void MobAdsNetwork::RemoveRewardedEvents() { rewardedAd->listener = nullptr; }

void MobAdsNetwork::HandleRewardedAdLoaded(Message) {
  logEvent("RewardedAdLoaded");
  rewardedRetryWait_ = 0;
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(Message message) {
  RemoveRewardedEvents();
  run(retry(rewardedAd, &rewardedRetryWait_, &MobAdsNetwork::CreateAndLoadRewardedAd));
  logFailure("RewardedAdFailedToLoad", message);
}

void MobAdsNetwork::HandleRewardedAdOpening(Message) { logEvent("RewardedAdOpening"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(Message message) {
  RemoveRewardedEvents();
  failAction();
  CreateAndLoadRewardedAd();
  logFailure("RewardedAdFailedToShow", message);
}

// The ad stays in place here; its successor is loaded when it reports that it has closed.
void MobAdsNetwork::OnSuccess(Message) { successAction(); }

// This cuts the listener, so a reward counts only if its event arrives before the closing one.
void MobAdsNetwork::HandleRewardedAdClosed(Message) {
  RemoveRewardedEvents();
  CreateAndLoadRewardedAd();
  logEvent("RewardedAdClosed");
}

}  // namespace wf
