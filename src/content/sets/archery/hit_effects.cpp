/*
 * Makes the templates for what appears where a target is hit: a burst in its colours and, for
 * fruit and balloons, a reward that floats up on the interface. The lists are ordered by the enums
 * of fruitcollect, so an enum value is also the index of its template. Building a template starts
 * the burst on the effect object, while popUp() adds separate interface objects that follow the
 * point on screen and remove themselves.
 */
#include "content/sets/archery/hit_effects.h"

#include "content/art/effects.h"
#include "content/kit/theme.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf::archery {
namespace {

struct FruitLook {
  Color skin, flesh;
};
/// By fruitcollect::Effect.
constexpr std::array kFruitLooks{
    FruitLook{rgb(0xff8412), rgb(0xffb13d)}, FruitLook{rgb(0x1f8a3a), rgb(0xff3b52)},
    FruitLook{rgb(0xe8890f), rgb(0xffe14a)}, FruitLook{rgb(0xe5222d), rgb(0xfff0c2)},
    FruitLook{rgb(0xffe23a), rgb(0xfff7cf)}};

// Indexed by fruitcollect::Balloon, so the order has to follow that enum.
constexpr std::array kBalloonLooks{
    BalloonLook{rgb(0xf2303a), rgb(0xf2303a)}, BalloonLook{rgb(0x2fd054), rgb(0x2fd054)},
    BalloonLook{rgb(0xffdd26), rgb(0xffdd26)}, BalloonLook{rgb(0xff8a1c), rgb(0xff8a1c)},
    BalloonLook{rgb(0xa03df0), rgb(0xffffff)}};

constexpr float kPopUpSeconds = 1.3f;

/// Keeps an object of the 2D layer over a point of the world.
class PinnedOver : public Component {
 public:
  explicit PinnedOver(Vec3 point) : point_(point) {}

  void onLateFrame() override {
    // The point is projected anew each frame, so the reward stays over it while the view turns.
    // Without a pixel the object is scaled to nothing instead of being switched off, and it shows
    // again once the point can be projected.
    const Ref<Camera> view = Camera::main(), screen = Camera::interface();
    const std::optional<Vec2> pixel = view && screen ? view->toScreen(point_) : std::nullopt;
    object().setLocalScale(pixel ? 1 : 0);
    if (pixel) object().setLocalPosition({Vec2(screen->toWorld(*pixel, 0)), ui::depth::kControls});
  }

 private:
  Vec3 point_;
};

/// "+20" and an icon, which spring up from a point and float away.
void popUp(Vec3 point, int amount, ArtPtr icon, Color color, float height) {
  // Two nested objects are needed: PinnedOver overwrites the scale and position of the pin each
  // frame, so the tweens have to work on the child. The pin starts at scale 0 so that it is not
  // seen before it is first placed.
  Object& pin = ui::group(ui::root(), "PopUp").setLocalScale(0);
  pin.add<PinnedOver>(point);
  pin.destroy(kPopUpSeconds);

  Object& reward = ui::group(pin, "Reward", {0, height}).setLocalScale(0.2f);
  ui::label(reward, fmt::format("+{}", amount), {-0.2f, 0}, 0.5f).color = color;
  ui::icon(reward, std::move(icon), {0.48f, 0}, 0.48f);
  moveTo(reward, {.y = height + 0.7f, .time = kPopUpSeconds, .ease = Ease::kOutSine});
  scaleTo(reward, {.to = Vec3(1), .time = 0.25f, .ease = Ease::kOutBack});
  // Shrinks from 1.1 to 1.3 seconds and so ends just as the pin is destroyed.
  scaleTo(reward, {.to = Vec3(0), .time = 0.2f, .delay = kPopUpSeconds - 0.2f});
}

// The 2 is only what the label says; no arrows are handed out here.
void popUpArrows(Vec3 point, float height) { popUp(point, 2, icons::arrow(), kWhite, height); }

Template fruitHit(fruitcollect::Effect fruit) {
  return {
      "FruitHit", [fruit](Object& effect) {
        art::fruitBurst(kFruitLooks[fruit].skin, kFruitLooks[fruit].flesh, 1.3f).build(effect);
        effect.add<AudioSource>(sounds::coin()).playOnWake = true;
        popUp(effect.position(), fruitcollect::coinsFor(fruit), icons::coin(), rgb(0xffd83d), 0.6f);
        const bool isTarget = fruit == fruitcollect::kMelon || fruit == fruitcollect::kPineapple;
        // In a timed level, melons and pineapples show coins alone, while the other fruits show
        // arrows too. In an endless level every fruit does. The height of 1.15 keeps the arrows
        // above the coins at 0.6.
        if (!isTarget || game().isEndless()) popUpArrows(effect.position(), 1.15f);
      }};
}

}  // namespace

const BalloonLook& balloonLook(fruitcollect::Balloon colour) { return kBalloonLooks[colour]; }

Array<Template> hitEffects() {
  Array<Template> effects;
  for (int fruit = 0; fruit < std::ssize(kFruitLooks); ++fruit) {
    effects.push_back(fruitHit(static_cast<fruitcollect::Effect>(fruit)));
  }
  // Comes after the five fruits, at index 5.
  effects.push_back(art::explosion());
  return effects;
}

Array<Template> balloonPopUps() {
  Array<Template> popUps;
  for (const BalloonLook& look : kBalloonLooks) {
    popUps.push_back({"BalloonPop", [look](Object& effect) {
                        art::balloonBurst(look.color, 1.2f).build(effect);
                        popUpArrows(effect.position(), 0.6f);
                      }});
  }
  return popUps;
}

}  // namespace wf::archery
