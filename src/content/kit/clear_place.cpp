/*
 * Gathers the rectangles a player must keep in sight and searches for the highest spot where one
 * more rectangle fits among them. playersView measures the live scene with inPlayGroup, areaOf and
 * takeIn, so its answer holds for the moment of the call and goes stale as soon as the interface
 * moves. standsClear and highestClearPlace are pure geometry on the areas handed to them.
 */
#include "content/kit/clear_place.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "game/ui/sprite_button.h"

namespace wf {
namespace {

/// The groups of the 2D layer that hold what a player reads and presses in play.
constexpr std::array<std::string_view, 3> kPlayGroups{"Hud", "Controls", "Counters"};
constexpr std::string_view kInterfaceRoot = "Interface";

// Climbs from the object itself towards the root. A group counts only when it hangs directly under
// kInterfaceRoot, so an object that is merely named "Hud" somewhere else does not match.
bool inPlayGroup(const Object& object) {
  for (Ref<Object> at = object; at; at = at->parent()) {
    const Ref<Object> parent = at->parent();
    if (parent && parent->name() == kInterfaceRoot &&
        std::ranges::find(kPlayGroups, at->name()) != kPlayGroups.end()) {
      return true;
    }
  }
  return false;
}

/// Grows `area` to take in the rectangle `local` of the object's own plane.
void takeIn(std::optional<Area>& area, const Object& object, const Rect& local) {
  // All four corners are placed, because a turned rectangle can have its extremes at any of them:
  // a 2 by 2 square turned by 45 degrees takes about 2.83 each way.
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point(local.x + corner.x * local.width, local.y + corner.y * local.height);
    const Vec2 placed(object.position() + object.rotation() * (Vec3(point, 0) * object.scale()));
    area = area ? Area{glm::min(area->low, placed), glm::max(area->high, placed)}
                : Area{placed, placed};
  }
}

std::optional<Area> areaOf(const Widget& widget) {
  std::optional<Area> area;
  if (widget.color.a <= 0) return area;
  if (const auto* text = dynamic_cast<const Text*>(&widget)) {
    const Rect letters = text->area();
    // Text is measured by its letters, not by its object, and text without width adds nothing.
    if (letters.width > 0) takeIn(area, widget.object(), letters);
    return area;
  }
  std::vector<Quad> quads;
  widget.appendQuads(quads);
  for (const Quad& quad : quads) {
    // A shaded quad counts when either of its two colours can be seen; without a lower colour the
    // main one stands for both.
    if (quad.color.a > 0 || quad.lowerColor.value_or(quad.color).a > 0) {
      takeIn(area, widget.object(), quad.area);
    }
  }
  return area;
}

}  // namespace

// The comparisons are strict, so areas exactly `gap` apart do not overlap: with a high edge at 1,
// a low edge at 1.5 and a gap of 0.5, the result is false.
bool Area::overlaps(const Area& other, float gap) const {
  return glm::all(glm::lessThan(low - gap, other.high)) &&
         glm::all(glm::lessThan(other.low, high + gap));
}

std::vector<Area> playersView() {
  std::vector<Area> areas;
  const Ref<Camera> camera = Camera::interface();
  if (!camera) return areas;
  const Area screen{-camera->halfExtent(), camera->halfExtent()};
  const auto keep = [&](const std::optional<Area>& area) {
    // Drops areas without width or height and those wholly off the screen.
    if (area && glm::all(glm::lessThan(area->low, area->high)) && area->overlaps(screen)) {
      areas.push_back(*area);
    }
  };
  for (const Renderer* renderer : Renderer::all()) {
    const auto* widget = dynamic_cast<const Widget*>(renderer);
    if (widget && widget->object().layer() == Layer::kInterface && inPlayGroup(widget->object())) {
      keep(areaOf(*widget));
    }
  }
  for (const TouchArea* touch : TouchArea::all()) {
    const auto* button = touch->object().tryGet<SpriteButton>();
    // Buttons count wherever they hang, not just in the play groups.
    if (!button || !button->live() || !touch->object().activeInScene()) continue;
    std::optional<Area> area;
    takeIn(area, touch->object(),
           {-touch->size.x / 2, -touch->size.y / 2, touch->size.x, touch->size.y});
    keep(area);
  }
  return areas;
}

bool standsClear(const Area& place, const Area& screen, const std::vector<Area>& kept, float gap) {
  return glm::all(glm::greaterThanEqual(place.low, screen.low + gap)) &&
         glm::all(glm::lessThanEqual(place.high, screen.high - gap)) &&
         std::ranges::none_of(kept, [&](const Area& area) { return area.overlaps(place, gap); });
}

std::optional<Vec2> highestClearPlace(Vec2 size, const Area& screen, const std::vector<Area>& kept,
                                      float gap) {
  const Vec2 half = size / 2.f;
  // A highest place has its top at the screen's or just under something kept, and its middle at
  // the screen's or its side just beside something kept.
  std::vector<float> tops{screen.high.y - gap};
  std::vector<float> middles{(screen.low.x + screen.high.x) / 2};
  for (const Area& area : kept) {
    tops.push_back(area.low.y - gap);
    middles.push_back(area.high.x + gap + half.x);
    middles.push_back(area.low.x - gap - half.x);
  }
  // With both lists in order of preference, the first candidate that fits is the answer. The
  // screen's middle is copied out before the second sort, which moves it from the front.
  std::ranges::sort(tops, std::greater());
  const float middle = middles.front();
  std::ranges::sort(middles, {}, [middle](float x) { return std::abs(x - middle); });

  for (const float top : tops) {
    for (const float x : middles) {
      const Vec2 at(x, top - half.y);
      // For n kept areas this tries up to (n + 1)(2n + 1) places, each against all n: 231 places
      // for 10 areas.
      if (standsClear({at - half, at + half}, screen, kept, gap)) return at;
    }
  }
  return {};
}

}  // namespace wf
