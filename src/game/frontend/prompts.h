// The two prompts: rate the game, and the privacy notice.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/state/settings.h"

namespace wf {

/// Counts won levels, and after the third asks the player to rate the game.
class RateUs : public Component {
 public:
  static inline Ref<RateUs> instance;

  Ref<Object> RateUsPopup;
  Ref<Object> RateUsCollider;  ///< Keeps fingers from what lies behind the popup.

  void RateUsCounter();  ///< Counts a win, once for each load of the scene.
  void Yes();
  void No();

  Handlers handlers() const override;
  void onStart() override { instance = this; }

 private:
  void show(bool shown);

  bool isOnce = false;  ///< This scene's win has been counted.
};

/// Shows the privacy notice until the player has accepted it or opened the policy.
class privacyPolicy : public Component {
 public:
  Ref<Object> Privacy;
  Ref<Object> PrivacyCollider;  ///< Keeps fingers from what lies behind the notice.

  void Accept();
  void OnPressPrivacy() { show(true); }
  void OpenUrl(std::string_view url);

  Handlers handlers() const override;
  void onStart() override;

 private:
  void openPolicy() { OpenUrl(settings::kPrivacyLink); }
  void show(bool shown);
};

}  // namespace wf
