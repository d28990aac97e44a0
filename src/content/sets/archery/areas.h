#pragma once

#include "content/sets/archery/level_designs.h"

namespace wf::archery {

/// How high the archer stands above the field. Areas have their origin on the field below.
inline constexpr float kRise = 2.5f;

/// Builds one of the twelve areas as a level sees it, leaving room for the level's stands.
void buildArea(Object& root, int area, const LevelDesign& design);
void buildEndlessGround(Object& root, art::Land land);

}  // namespace wf::archery
