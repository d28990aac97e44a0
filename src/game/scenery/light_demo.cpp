#include "game/scenery/light_demo.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

constexpr float kFallPerFrame = 0.9f;
constexpr float kBottom = -30, kTop = 35, kLineTop = 40;

/// Lets an object fall one step, unless it has left the screen.
bool fall(Object& object) {
  if (object.position().y < kBottom) return false;
  object.setPosition(object.position() - kUp * kFallPerFrame);
  return true;
}

}  // namespace

void LightFacer::findLight() { LightTarget = findObject("2DLight"); }

void LightFacer::turnToLight(Ref<Object>& child, std::string_view childName) {
  if (!LightTarget) findLight();
  if (!LightTarget) return logWarning("no \"2DLight\" object was found");
  for (Ref<Object> candidate : object().children()) {
    if (!child && candidate->name() == childName) child = candidate;
  }
  if (!child) return logWarning("NOT Collider Found");

  const Vec3 toLight = directionOf(LightTarget->position() - object().position());
  // Straight down has no shortest turn; about z, a flat child keeps facing the viewer.
  const bool straightDown = toLight.y < -0.99999f;
  child->setRotation(straightDown ? fromEuler({0, 0, 180}) : Quat(kUp, toLight));
}

void SpawnCasters::onStart() {
  casters[0] = findObject("square");
  line = findObject("line");
  if (!casters[0]) return;
  for (Ref<Object>& copy : std::span(casters).subspan(1)) {
    const Vec3 place{rng().between(-kTop, kTop), rng().between(-kTop, kTop), 0};
    copy = spawn(storedTemplate("square"), place);
  }
}

void SpawnCasters::onFrame() {
  for (Ref<Object> caster : casters) {
    if (!caster || fall(*caster)) continue;
    // It comes back to one side, clear of the light in the middle.
    const float x = rng().between(-15, 15);
    caster->setPosition({x + 12 * glm::sign(x), kTop, caster->position().z});
  }
  if (line && !fall(*line)) line->setPosition({line->position().x, kLineTop, line->position().z});
}

}  // namespace wf
