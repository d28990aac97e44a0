// What the cash machine and the pay counter are both made of.
#pragma once

#include "engine/core/color.h"
#include "game/missions/pointer_drag.h"

namespace wf::errands {

/// A child at `centre` on the plane of the drags, under a camera that shows it as the 2D layer's.
Object& addCloseUp(Object& view, Vec2 centre, Color wall);
/// Lets the object of a drag strike things under that tag, and spring back when it is let go.
void makeLoose(Draggable& drag, std::string_view tag, Vec2 size);
/// A banknote on its parent, that wide.
void drawNote(Object& parent, int value, float width);
/// A shower of gold with the sound of coins, to be played.
Object& addSparkle(Object& parent, Vec2 at);
/// An arrow that keeps sliding from one place to another.
Object& addDragHint(Object& parent, Vec2 from, Vec2 to);

}  // namespace wf::errands
