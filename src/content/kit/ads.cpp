/*
 * Builds the object that shows the game's ads as local views: a banner and two cards with tips on
 * playing. ensureAds makes the views, switched off, and hands them to the LocalAdProvider, which
 * the network and the AdsManager on the same object work with. The components on the views start
 * afresh in onEnable, so each showing brings a new tip, a new progress count or a new choice of
 * place. Other code asks what is on screen through the two functions at the end.
 */
#include "content/kit/ads.h"

#include "content/kit/clear_place.h"
#include "content/kit/theme.h"
#include "content/sets/mission_set.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/services/local_ad_provider.h"
#include "game/ads/ad_network.h"
#include "game/ads/ads_manager.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr std::string_view kAdsObject = "Ads";
// Both stay beneath the loading screen, and the banner lies over the cards.
constexpr float kBannerDepth = ui::depth::kLoading - 1, kCardDepth = ui::depth::kLoading - 2;

struct Tip {
  // A function and not a finished picture, so the tables can be constexpr and an icon is fetched
  // only when its tip is shown.
  ArtPtr (*icon)();
  std::string_view text;
};

constexpr Tip kArcheryTips[] = {
    {icons::bow, "Hold the fire button to zoom in and steady your aim."},
    {icons::banana, "Apples, oranges and bananas win back two arrows."},
    {icons::bomb, "One arrow in a bomb ends the level. Aim with care!"},
    {icons::balloon, "Low on arrows? Pop a balloon to get two back."},
    {icons::melon, "Hit every melon and pineapple to win the level."},
    {icons::coin, "Fruit pays coins, and coins open new lands early."},
    {icons::person, "Wait until people have passed before you shoot."},
    {icons::clock, "Out of time? Continue gives you 30 seconds more."},
};

constexpr Tip kDrivingTips[] = {
    {icons::flag, "Lost? The map shows the way to the next goal."},
    {icons::car, "Stuck? Pull the gear lever to R and back out."},
    {icons::clock, "The clock keeps running while the game is paused."},
    {icons::truck, "Ease off before a bend, and you will take it tighter."},
    {icons::trophy, "Every level of the missions is open from the start."},
};

/// Shows the next tip each time its object appears.
class TipView : public Component {
 public:
  TipView(Sprite& icon, Text& words, std::size_t first)
      : icon_(icon), words_(words), next_(first) {}

  void onEnable() override {
    // Archery is recognised by address as the first of the mission sets, so it must stay first, or
    // the tips will be those of the other game.
    const bool archery = &currentSet() == &missionSets().front();
    const std::span<const Tip> tips = archery ? std::span<const Tip>(kArcheryTips) : kDrivingTips;
    // The counter runs on across both lists and the remainder fits it to the current one. The
    // banner starts at 4: in driving, with 5 tips, it shows the last one and then 5 % 5 = 0, the
    // first.
    const Tip& tip = tips[next_++ % tips.size()];
    icon_->art = tip.icon();
    words_->setText(tip.text);
  }

 private:
  Ref<Sprite> icon_;
  Ref<Text> words_;
  std::size_t next_;
};

/// Fills its object's bar over the time that a rewarded ad has to stay open.
class RewardProgress : public Component {
 public:
  void onEnable() override { opened_ = gameTime().realNow; }
  void onLateFrame() override {
    // Real time goes on while the game is paused. The subtraction is done in double before the
    // cast, since a float would lose fractions of a second in a long session.
    const auto watched = static_cast<float>(gameTime().realNow - opened_);
    object().get<Image>().setFill(watched / LocalAdProvider::kRewardSeconds);
  }

 private:
  double opened_ = 0;
};

/// Leaves a card's pictures out for a moment after a loss, so that the player sees what went wrong.
class LateEntrance : public Component {
 public:
  void onEnable() override { run(enter()); }

 private:
  Routine enter() {
    constexpr float kSeconds = 0.8f;
    const Refs<Widget> pictures = object().findBelow<Widget>();
    if (game().gameover) {
      // Only the widgets are switched off, not their objects, so the card itself stays active
      // during the wait.
      for (Ref<Widget> picture : pictures) picture->setEnabled(false);
      co_await afterRealSeconds(kSeconds);
    }
    // This runs without a loss too, so pictures still off from a showing that was cut short come
    // back.
    for (Ref<Widget> picture : pictures) picture->setEnabled(true);
  }
};

/// Hangs the banner from the middle of the top edge, unless play goes on under it there: then it
/// moves to where it hides nothing that the player reads or presses, and stays while it may.
class BannerPlace : public Component {
 public:
  void onEnable() override { place(); }
  void onLateFrame() override { place(); }
  void onDisable() override { placed_ = false; }

 private:
  static constexpr float kGap = 0.05f;
  bool placed_ = false;  ///< It has stood where it stands since it was last shown.

  // Runs each frame, as the screen and the areas to keep free can change. The top edge is tried
  // first, so the banner returns there as soon as it is free. Otherwise it keeps a place that is
  // still clear, which stops it from jumping about, and only then looks for another. If none is
  // clear it goes to the top after all.
  void place() {
    const Ref<Camera> camera = Camera::interface();
    if (!camera) return;
    const Vec2 half = camera->halfExtent(), middle = kBannerSize / 2.f;
    const Area screen{-half, half};
    const std::vector<Area> kept = playersView();
    const auto clear = [&](Vec2 at) {
      return standsClear({at - middle, at + middle}, screen, kept, kGap);
    };
    // The banner's middle goes half its height and one gap below the edge: with half.y 5 and a
    // banner 0.6 high, at 5 - 0.05 - 0.3 = 4.65.
    const Vec2 top(0, half.y - kGap - middle.y), now(object().localPosition());
    Vec2 at = top;
    if (!clear(top)) {
      // placed_ is false in the first frame of a showing, so a place left from the last one is not
      // kept merely because it is clear.
      const bool stay = placed_ && clear(now);
      at = stay ? now : highestClearPlace(kBannerSize, screen, kept, kGap).value_or(top);
    }
    placed_ = true;
    if (at != now) object().setLocalPosition(Vec3(at, kBannerDepth));
  }
};

Object& buildBanner(Object& parent) {
  const float half = kBannerSize.x / 2;
  Object& banner = ui::group(parent, "AdBanner", {}, kBannerDepth);
  ui::picture(banner, ui::skin::pill(), {}, kBannerSize, withAlpha(ui::kNight, 0.85f));
  // The icon and the label start empty, as TipView fills both when the banner appears.
  Sprite& icon = ui::icon(banner, nullptr, {0.34f - half, 0}, 0.44f);
  banner.add<TipView>(icon, ui::label(banner, "", {0.22f, 0}, 0.23f, kBannerSize.x - 0.9f), 4);
  banner.add<BannerPlace>();
  return banner.setActive(false);
}

/// A tip on a panel over the whole screen. Returns the panel; its parent is the whole view.
Object& buildCard(Object& parent, std::string_view name, std::string_view title, Color color) {
  Object& cover = ui::blocker(parent, name, 0.88f, kCardDepth).setActive(false);
  Object& card = ui::panel(cover, "Card", {0, -0.25f}, {7.6f, 4.9f}, title, color);
  ui::picture(card, ui::skin::rays(), {0, 0.55f}, Vec2(3.1f), ui::kGold);
  Sprite& icon = ui::icon(card, nullptr, {0, 0.55f}, 1.9f);
  // Each card has its own counter from 0, while the banner's starts at 4, so their first tips
  // differ.
  cover.add<TipView>(icon, ui::paragraph(card, "", {0, -1.25f}, {5.4f, 1}, 0.38f), 0);
  cover.add<LateEntrance>();
  // The button, like its two keys, sends closeAd by name to parent, the object that holds the
  // provider, and not to the card.
  ui::shortcut(ui::iconButton(card, "CloseAd", icons::cross(), {3.75f, 2.35f}, {parent, "closeAd"},
                              ui::kRed),
               {Key::kEscape, Key::kEnter});
  return card;
}

bool showing(AdFormat format) {
  // Before ensureAds has run there is no such object, and the answer is false.
  const Ref<Object> ads = findObject(kAdsObject);
  return ads && ads->get<LocalAdProvider>().showing(format);
}

}  // namespace

void ensureAds() {
  // The object's name serves as the guard, so repeated calls build nothing twice.
  if (findObject(kAdsObject)) return;
  Object& ads = makeObject(kAdsObject).setLayer(Layer::kInterface);

  auto& provider = ads.add<LocalAdProvider>();
  provider.views[AdFormat::kBanner] = buildBanner(ads);
  provider.views[AdFormat::kInterstitial] =
      buildCard(ads, "AdCard", "Did you know?", ui::kBlue).parent();
  Object& rewarded = buildCard(ads, "RewardedCard", "Stay for a reward", ui::kPurple);
  // The bar goes on the panel, but the view registered below is the panel's parent, so that the
  // cover over the whole screen is shown and hidden with it.
  ui::bar(rewarded, "Progress", {0, -1.98f}, {4, 0.26f}, ui::kGold).object().add<RewardProgress>();
  provider.views[AdFormat::kRewarded] = rewarded.parent();

  auto& network = ads.add<MobAdsNetwork>();
  network.provider = provider;
  network.PackageName = settings::kPackageName;
  network.InterstitialIds.assign(settings::kInterstitialUnits.begin(),
                                 settings::kInterstitialUnits.end());
  // The manager is added last, when the network beside it has its provider and unit ids.
  ads.add<AdsManager>();
}

bool bannerShowing() { return showing(AdFormat::kBanner); }
bool interstitialShowing() { return showing(AdFormat::kInterstitial); }

}  // namespace wf
