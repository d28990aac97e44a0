// What a publisher of the game would change.
#pragma once

#include <array>
#include <string_view>

namespace wf::settings {

// These are views of string literals, so they stay valid for the whole run, and inline makes all
// including files share one object.
inline constexpr std::string_view kPackageName = "com.example.windfall";
inline constexpr std::string_view kStoreLink = "https://example.com/store/windfall";
inline constexpr std::string_view kPrivacyLink = "https://example.com/windfall/privacy";
inline constexpr std::string_view kProbeAddress = "https://example.com/";

inline constexpr std::string_view kBannerUnit = "example-banner";
inline constexpr std::string_view kRewardedUnit = "example-rewarded";
// The count is part of the type: a fourth unit needs a 4 here.
inline constexpr std::array<std::string_view, 3> kInterstitialUnits{
    "example-interstitial-1", "example-interstitial-2", "example-interstitial-3"};

}  // namespace wf::settings
