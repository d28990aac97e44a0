#pragma once

#include "engine/core/color.h"
#include "game/archery/arrow_rules.h"

namespace wf::archery {

struct BalloonLook {
  Color color, stripe;
};
const BalloonLook& balloonLook(fruitcollect::Balloon colour);

/// By fruitcollect::Effect: a burst of chunks and juice with its reward, or the bomb's blast.
Array<Template> hitEffects();
/// By fruitcollect::Balloon: shreds of rubber, and the arrows that it returns.
Array<Template> balloonPopUps();

}  // namespace wf::archery
