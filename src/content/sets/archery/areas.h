// The places in which the archer shoots. Each function dresses a site for the outlook it asks for.
#pragma once

#include "content/sets/archery/site.h"

namespace wf::archery {

/// Builds one of the twelve areas as a level sees it, leaving room for the level's stands.
void buildArea(Object& root, int area, const LevelDesign& design);
void buildEndlessGround(Object& root, art::Land land);

// farm_areas.cpp
void orchard(Site& site);
void marketSquare(Site& site);
void millPond(Site& site);
void barnyard(Site& site);
void riverMeadow(Site& site);

// desert_areas.cpp
void oasis(Site& site);
void bazaar(Site& site);
void canyon(Site& site);
void ruins(Site& site);
void desertRiver(Site& site);

// snow_areas.cpp
void pineCamp(Site& site);
void frozenLake(Site& site);
void village(Site& site);
void fort(Site& site);
void mountainStream(Site& site);

}  // namespace wf::archery
