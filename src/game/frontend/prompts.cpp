/*
 * Decides from stored preferences whether to show the rating popup and the privacy notice, and
 * stores the answers there. `Yes` and `No` both mark the rating as answered, after which wins are
 * no longer counted.
 */
#include "game/frontend/prompts.h"

#include <limits>

#include "engine/services/links.h"
#include "engine/services/preferences.h"

namespace wf {
namespace {

constexpr std::string_view kWinsKey = "Rate";
constexpr std::string_view kAnsweredKey = "Rated";
constexpr std::string_view kPrivacyKey = "PrivacyPolicy";
constexpr int kWinsBeforeAsking = 3;

}  // namespace

Handlers RateUs::handlers() const {
  static const Handler kTable[]{{"Yes", &RateUs::Yes}, {"No", &RateUs::No}};
  return kTable;
}

void RateUs::RateUsCounter() {
  if (isOnce || preferences().getInt(kAnsweredKey) != 0) return;
  // The stored count is capped one below the largest int before 1 is added, so the sum cannot
  // overflow.
  const int wins =
      std::min(preferences().getInt(kWinsKey), std::numeric_limits<int>::max() - 1) + 1;
  preferences().setInt(kWinsKey, wins);
  // Only the third win itself asks; if that popup is left unanswered, the fourth win counts on
  // without showing it.
  if (wins == kWinsBeforeAsking) show(true);
  isOnce = true;
}

void RateUs::Yes() {
  openLink(settings::kStoreLink);
  No();
}

void RateUs::No() {
  show(false);
  preferences().setInt(kAnsweredKey, 1);
}

void RateUs::show(bool shown) {
  RateUsPopup->setActive(shown);
  RateUsCollider->setActive(shown);
}

Handlers privacyPolicy::handlers() const {
  static const Handler kTable[]{{"Accept", &privacyPolicy::Accept},
                                {"OnPressPrivacy", &privacyPolicy::OnPressPrivacy},
                                {"OpenUrl", &privacyPolicy::openPolicy}};
  return kTable;
}

void privacyPolicy::onStart() {
  const int state = preferences().getInt(kPrivacyKey);
  // 0 shows the notice and 1 hides it; any other value leaves both objects as the scene has them.
  if (state == 0 || state == 1) show(state == 0);
}

void privacyPolicy::Accept() {
  preferences().setInt(kPrivacyKey, 1);
  show(false);
}

void privacyPolicy::OpenUrl(std::string_view url) {
  PrivacyCollider->setActive(false);
  openLink(url);
  // Opening the policy is stored just like accepting, so the next start hides the notice.
  preferences().setInt(kPrivacyKey, 1);
}

void privacyPolicy::show(bool shown) {
  Privacy->setActive(shown);
  PrivacyCollider->setActive(shown);
}

}  // namespace wf
