/*
 * Builds the question about personalised ads and its explanation, both hidden, under one owner
 * that carries the ConcentAndPolicy component. The buttons call handlers on that owner by name, so
 * the names here must match those it answers to. StartAfter holds the component back until the
 * privacy notice has gone.
 */
#include "content/kit/consent_panel.h"

#include "content/kit/ads.h"
#include "content/kit/theme.h"
#include "game/ads/ad_panels.h"

namespace wf {
namespace {

/// Starts a component once an object has gone from the screen.
class StartAfter : public Component {
 public:
  StartAfter(Ref<Object> awaited, Component& next) : awaited_(awaited), next_(next) {
    // Switched off at once, so this must be created straight after `next`, before it has had a
    // frame to act in.
    next.setEnabled(false);
  }

  void onFrame() override {
    // An empty reference counts as gone, so without a notice the wait ends on the first frame.
    if (awaited_ && awaited_->activeInScene()) return;
    next_->setEnabled(true);
    // The start happens once; staying on would enable `next` again on every frame.
    destroy();
  }

 private:
  Ref<Object> awaited_;
  Ref<Component> next_;
};

constexpr Vec2 kPanelSize{8.4f, 4.9f};

Object& buildQuestion(Object& owner) {
  Object& cover = ui::blocker(owner, "ConsentPanel");
  Object& panel = ui::panel(cover, "Panel", {0, -0.2f}, kPanelSize, "Your choice", ui::kBlue);
  ui::paragraph(panel, "May ads be personalised?", {0, 1.1f}, {7.2f, 0.9f}, 0.42f);
  ui::paragraph(panel, "The game is the same whichever you choose.", {0, 0.4f}, {7.2f, 0.5f}, 0.3f);
  ui::textButton(panel, "No, thanks", {-1.7f, -0.55f}, {owner, "Decline"}, ui::kOrange, 3);
  ui::textButton(panel, "Yes", {1.7f, -0.55f}, {owner, "Accept"}, ui::kGreen, 3);
  ui::textButton(panel, "Tell me more", {0, -1.65f}, {owner, "ShowPrivacy"}, ui::kBlue, 3.4f);
  return cover.setActive(false);
}

Object& buildExplanation(Object& owner) {
  Object& cover = ui::blocker(owner, "ConsentDetails", 0);
  Object& panel = ui::panel(cover, "Panel", {0, -0.2f}, kPanelSize, "About ads", ui::kBlue);
  ui::paragraph(panel,
                "With your consent, an ad network may choose ads by your interests. Without it, "
                "every request asks for ads that are not personalised.\n"
                "This edition shows only its own playing tips and sends nothing to any ad network.",
                {0, 0.4f}, {7.2f, 2.7f}, 0.32f);
  ui::textButton(panel, "OK", {0, -1.65f}, {owner, "PrivacyOkay"});
  return cover.setActive(false);
}

}  // namespace

void buildConsentPanel(Ref<Object> notice) {
  ensureAds();
  Object& owner = ui::group(ui::root(), "Consent", {}, ui::depth::kPrompt);
  auto& consent = owner.add<ConcentAndPolicy>();
  // Both panels are assigned before StartAfter is added, so the component has them when it is
  // enabled.
  consent.consentPanel = buildQuestion(owner);
  consent.privacyPanel = buildExplanation(owner);
  owner.add<StartAfter>(notice, consent);
}

}  // namespace wf
