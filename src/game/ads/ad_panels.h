// The two panels that stand in front of the advertising wrapper.
#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// Asks once whether ads may be personalised. Nothing else records that answer.
class ConcentAndPolicy : public Component {
 public:
  Ref<Object> consentPanel;
  Ref<Object> privacyPanel;  ///< Says what personalised ads mean.

  Handlers handlers() const override;
  void onStart() override;

  void Accept() { answer(true); }
  void Decline() { answer(false); }
  void ShowPrivacy() { privacyPanel->setActive(true); }
  void PrivacyOkay() { privacyPanel->setActive(false); }

 private:
  void answer(bool consent);
};

/// A developers' panel whose buttons drive the wrapper and count how rewarded ads end.
class AdsCallingScript : public Component {
 public:
  int success = 0, fails = 0;
  Ref<Text> successCount, failCOunt;

  Handlers handlers() const override;

  void InitializeAds();  ///< Also shows both counts as 0, although they count on.
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull() { successCount->setText(std::to_string(++success)); }
  void RewardFailed() { failCOunt->setText(std::to_string(++fails)); }
};

}  // namespace wf
