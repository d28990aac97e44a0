#pragma once

#include "engine/scene/object.h"
#include "engine/services/ad_provider.h"

namespace wf {

/// A provider that contacts no network: an ad is a view of the game's own, switched on and off.
/// It answers after a short delay of real time.
class LocalAdProvider : public AdProvider {
 public:
  static constexpr float kAnswerSeconds = 0.2f;
  static constexpr float kRewardSeconds = 5;  ///< How long a rewarded ad has to stay open.

  std::map<AdFormat, Ref<Object>> views;
  /// Asked at every load, if set; false makes that load fail.
  std::function<bool(AdFormat, std::string_view unit, const AdRequest&)> fills;
  bool failsToShow = false;  ///< Rewarded ads fail when they are shown.

  Handlers handlers() const override;

  void initialise(std::function<void()> completion) override;
  Ad& create(AdFormat format, std::string_view unit) override;

  bool showing(AdFormat format) const { return views.at(format)->active(); }
  /// Closes the full-screen ad that is showing.
  void closeAd();

 private:
  class LocalAd;

  Routine answerLater(std::function<void()> answer);

  Ref<Ad> fullScreen_;  ///< Only one shows at a time.
};

}  // namespace wf
