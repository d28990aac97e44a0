// Fruit, bombs, balloons and arrows as objects that the archery rules understand.
#pragma once

#include "engine/scene/world.h"
#include "game/archery/arrow_rules.h"

namespace wf::archery {

// Level designs name things by letter: M melon, P pineapple, o orange, a apple, b banana, X bomb.
// Any other letter is an empty place.

/// Makes the thing of that letter, with its middle at `centre`. Empty for an empty place.
Ref<Object> addTarget(Object& parent, char letter, Vec3 centre);
/// The same, resting on `base`.
Ref<Object> placeTarget(Object& parent, char letter, Vec3 base);
/// The same, hanging from `hook`.
Ref<Object> hangTarget(Object& parent, char letter, Vec3 hook);

/// Makes `group` a balloon that carries the thing of that letter, or else a gift tag.
void buildBalloon(Object& group, fruitcollect::Balloon colour, char cargo);

Template arrowTemplate();

}  // namespace wf::archery
