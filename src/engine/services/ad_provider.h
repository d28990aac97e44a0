// What the game needs of an advertising network. It answers on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

enum class AdFormat { kBanner, kInterstitial, kRewarded };

enum class AdEvent {
  kLoaded,
  kFailedToLoad,
  kOpening,
  kFailedToShow,
  kRewardEarned,
  kClosed,
  kLeavingApplication,
};

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

/// One banner, or one showing of a full-screen ad. Destroying it takes it off the screen.
class Ad : public Component {
 public:
  /// Hears this ad's events, if set. A failure comes with a message.
  std::function<void(AdEvent event, std::string_view message)> listener;

  virtual void load(const AdRequest& request) = 0;
  virtual bool loaded() const = 0;
  /// A banner that is still loading appears once it has loaded.
  virtual void show() = 0;
  virtual void hide() = 0;
};

class AdProvider : public Component {
 public:
  bool mediationConsent = false;  ///< The networks behind this one may personalise.
  bool pausesApp = false;         ///< On platforms that can, a full-screen ad suspends the game.

  virtual void initialise(std::function<void()> completion) = 0;
  virtual Ad& create(AdFormat format, std::string_view unit) = 0;
};

}  // namespace wf
