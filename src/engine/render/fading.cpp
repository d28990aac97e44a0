/*
 * Swaps the materials of renderers in the way for copies and drives the copies' opacity. Each step
 * takes in newcomers first, then updates, restores or drops the entries held.
 */
#include "engine/render/fading.h"

#include <algorithm>

namespace wf {

void Fading::step(std::span<const Ref<MeshRenderer>> inTheWay, float seconds) {
  for (const Ref<MeshRenderer>& renderer : inTheWay) {
    const auto same = [&](const Faded& faded) { return faded.renderer == renderer; };
    // Taking a renderer in twice would save the faded copies as its own materials.
    if (!renderer || std::ranges::any_of(faded_, same)) continue;
    faded_.push_back({renderer, renderer->materials});
    for (MaterialPtr& material : renderer->materials) {
      if (material) material = makeMaterial(*material);
    }
  }
  std::erase_if(faded_, [&](Faded& faded) {
    if (!faded.renderer) return true;
    const bool blocks = std::ranges::find(inTheWay, faded.renderer) != inTheWay.end();
    // From 0.3 at 2 a second, the way back takes 0.35 seconds.
    faded.opacity = blocks ? kFadedTo : moveToward(faded.opacity, 1, kFadingIn * seconds);
    if (faded.opacity == 1) {
      restore(faded);
      return true;
    }
    for (const MaterialPtr& copy : faded.renderer->materials) {
      if (copy) copy->faded = faded.opacity;
    }
    return false;
  });
}

void Fading::clear() {
  for (Faded& faded : faded_) {
    if (faded.renderer) restore(faded);
  }
  faded_.clear();
}

void Fading::restore(Faded& faded) { faded.renderer->materials = std::move(faded.own); }

}  // namespace wf
