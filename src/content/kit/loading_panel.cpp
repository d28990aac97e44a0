/*
 * Builds the loading screen as a stack of pictures over a blocker, each moving part with its own
 * effect component, and leaves it switched off for the caller to show. The icon and the default
 * tip are read from currentSet() when the panel is made, not when it is shown.
 */
#include "content/kit/loading_panel.h"

#include "content/kit/theme.h"
#include "content/sets/mission_set.h"
#include "engine/widgets/painter.h"
#include "game/frontend/menu_effects.h"

namespace wf::ui {
namespace {

constexpr int kSpinnerDots = 10;

ArtPtr spinner() {
  static const ArtPtr art =
      makeArt({.size = Vec2(3), .paint = [](Painter& painter) {
                 for (int dot = 0; dot < kSpinnerDots; ++dot) {
                   // Runs from 0 to 0.9, so the dots shrink and fade around the circle: the first
                   // has radius 0.19 and full alpha, the last 0.082 and 0.37.
                   const float age = static_cast<float>(dot) / kSpinnerDots;
                   painter.fill(shape::circle(polar(1.28f, 360 * age), 0.19f - 0.12f * age),
                                withAlpha(kWhite, 1 - 0.7f * age));
                 }
               }});
  return art;
}

}  // namespace

Object& loadingPanel(std::string_view tip) {
  Object& panel = blocker(root(), "Loading", 1, depth::kLoading);
  panel.get<Image>().color = rgb(0x1f78d1);
  panel.add<loading1>();
  constexpr Vec2 kCentre{0, 0.6f};
  picture(panel, skin::rays(), kCentre, Vec2(17), rgb(0x7fd4ff, 0.5f)).object().add<Rotation>();
  icon(panel, spinner(), kCentre, 3).object().add<loadingrota>();
  icon(panel, currentSet().icon(), kCentre, 1.45f).object().add<ScaleBtnEffect>();
  label(panel, "Loading...", {0, -1.5f}, 0.6f).outline = shade(kBlue, 0.4f);

  Object& note = picture(panel, skin::plate(), {0, -2.6f}, {8.6f, 0.72f}).object();
  label(note, tip.empty() ? currentSet().blurb : tip, {}, 0.3f, 8);
  return panel.setActive(false);
}

}  // namespace wf::ui
