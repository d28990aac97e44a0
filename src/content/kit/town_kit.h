// What the sets share in which the player calls on people about a town.
#pragma once

#include "content/art/people.h"
#include "content/kit/driving_rig.h"

namespace wf {

/// A trigger with that tag, ringed on the ground and under a beacon.
Object& addCallingPoint(Object& parent, std::string_view name, std::string_view tag, Vec3 position,
                        float radius, Color color = ui::kGold);
/// Publishes the way to a goal, and marks it on the map and with chevrons of that size on the road.
void markWay(Object& goal, const Course& course, float chevron = 1);
/// A new child with a solid arrow that points along z.
Object& addGuideArrow(Object& parent, std::string_view name, Vec3 position, float size = 1);

/// A camera at one place that looks at another, both in the parent's space.
Object& addViewpoint(Object& parent, Vec3 position, Vec3 subject, float depth);
/// A child on the 2D layer, at the depth of the controls. The parent stands at the world's origin.
Object& addOverlay(Object& parent);
/// A line of text on a plate at the foot of the screen.
Text& addCaption(Object& overlay, std::string_view text);
/// A big button at the foot of the screen, for the one thing that there is to do; inactive.
Object& addActionButton(Object& parent, std::string_view text, ui::Action action);

struct StridePads {
  SpriteButton &forward, &left, &right;
};
/// Turn buttons at the bottom left and a forward button at the bottom right, with their keys.
StridePads addStridePads(Object& parent);

/// A lettered board, seen from the way that `heading` points.
Object& addShopSign(Object& parent, std::string_view text, Vec3 position, float heading,
                    Color color, float width = 6);
/// Someone who stands and plays a clip.
Object& addTownsperson(Object& parent, const art::Outfit& outfit, Vec3 position, float heading,
                       std::string_view clip = "idle");
/// Someone who walks to and fro between two places.
Object& addStroller(Object& parent, const art::Outfit& outfit, Vec3 from, Vec3 to);

}  // namespace wf
