/*
 * Each ad is a component on the provider's own object and switches a view that it shares with the
 * other ads of its format. Loading and rewards are routines that wait in real time and then report
 * to the ad's listener. The provider's fullScreen_ links the ads: openFullScreen() claims it, and
 * hide(), which closeAd() calls, gives it up.
 */
#include "engine/services/local_ad_provider.h"

namespace wf {

class LocalAdProvider::LocalAd : public Ad {
 public:
  // Throws std::out_of_range if the provider has no entry in views for the format.
  LocalAd(LocalAdProvider& provider, AdFormat format, std::string_view unit)
      : provider_(provider), view_(provider.views.at(format)), format_(format), unit_(unit) {}

  void load(const AdRequest& request) override {
    // The answer is settled at the call; only its delivery waits.
    run(finishLoading(!provider_->fills || provider_->fills(format_, unit_, request)));
  }
  bool loaded() const override { return loaded_; }

  void show() override {
    if (format_ != AdFormat::kBanner) return openFullScreen();
    // Remembered, so that finishLoading() can show a banner that was asked for too early.
    wanted_ = true;
    setVisible(loaded_);
  }

  void hide() override {
    wanted_ = false;
    setVisible(false);
    // A banner always ends here, as it never becomes fullScreen_.
    if (provider_->fullScreen_ != this) return;
    provider_->fullScreen_ = nullptr;
    stopRoutines();  // Closed early, a rewarded ad pays nothing.
    report(AdEvent::kClosed);
  }

  void onDestroy() override {
    if (view_) setVisible(false);
  }

 private:
  Routine finishLoading(bool filled) {
    co_await afterRealSeconds(kAnswerSeconds);
    loaded_ = filled;
    setVisible(loaded_ && wanted_);
    filled ? report(AdEvent::kLoaded) : report(AdEvent::kFailedToLoad, "no fill");
  }

  void openFullScreen() {
    if (!loaded_) return;
    // When another ad is open, a rewarded one reports a failure, while an interstitial does
    // nothing.
    const bool covered = static_cast<bool>(provider_->fullScreen_);
    if (format_ == AdFormat::kRewarded && (covered || provider_->failsToShow)) {
      return report(AdEvent::kFailedToShow, "the ad cannot be shown now");
    }
    if (covered) return;
    // One load pays for one showing; the next show() needs a new load.
    loaded_ = false;
    provider_->fullScreen_ = this;
    setVisible(true);
    report(AdEvent::kOpening);
    if (format_ == AdFormat::kRewarded) run(payReward());
  }

  Routine payReward() {
    co_await afterRealSeconds(kRewardSeconds);
    report(AdEvent::kRewardEarned);
  }

  /// Ads of one format share a view, so each leaves it alone unless its own state changes.
  void setVisible(bool visible) {
    // If one banner is visible and a second, never shown, is hidden, the second goes from false to
    // false and the view stays on.
    if (std::exchange(visible_, visible) != visible) view_->setActive(visible);
  }

  void report(AdEvent event, std::string_view message = {}) {
    // A copy, because a listener may remove itself.
    if (const auto hear = listener) hear(event, message);
  }

  Ref<LocalAdProvider> provider_;
  Ref<Object> view_;
  AdFormat format_;
  std::string unit_;
  bool loaded_ = false;
  bool wanted_ = false;  ///< A banner has been asked to show.
  bool visible_ = false;
};

Handlers LocalAdProvider::handlers() const {
  static const Handler kHandlers[] = {{"closeAd", &LocalAdProvider::closeAd}};
  return kHandlers;
}

void LocalAdProvider::initialise(std::function<void()> completion) {
  run(answerLater(std::move(completion)));
}

Ad& LocalAdProvider::create(AdFormat format, std::string_view unit) {
  return object().add<LocalAd>(*this, format, unit);
}

void LocalAdProvider::closeAd() {
  if (fullScreen_) fullScreen_->hide();
}

// The callback is taken by value, so that it lives in the coroutine across the wait.
Routine LocalAdProvider::answerLater(std::function<void()> answer) {
  co_await afterRealSeconds(kAnswerSeconds);
  answer();
}

}  // namespace wf
