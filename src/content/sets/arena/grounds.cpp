/*
 * Builds an arena for a level from two tables: the stage picks the layout of the floor, and the
 * environment picks the style of the stadium and its backdrop. buildGrounds gets the scenery from
 * buildStadium, passes it through layFloor and raiseBackdrop, which place models in it, and
 * finishes it last. Nearly everything is set out in circles about the root's origin by forEach.
 */
#include "content/sets/arena/grounds.h"

#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/fairground.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/kit/driving_rig.h"
#include "content/kit/stadium.h"
#include "engine/physics/collider.h"
#include "game/combat/endings.h"
#include "game/level/level_table.h"

namespace wf::arena {
namespace {

using art::Land;

// Indexed by arenaStage, so the order matters. A circle is count, radius, turn, and {1} alone is a
// single thing at the centre. Keep new entries clear of the pickup ring at 27: mounds are 7.5 in
// radius, so those at 16 reach out to 23.5 and those at 38 reach in to 30.5.
constexpr std::array<Layout, kArenaStages> kLayouts{{
    {.name = "Open ground", .props = {6, 18, 30}},
    {.name = "Four pillars", .pillars = {4, 18, 45}, .props = {4, 38, 45}},
    {.name = "The hump", .outerPillars = {4, 36, 45}, .mounds = {1}, .props = {4, 18, 45}},
    {.name = "Short rations", .pillars = {1}, .props = {6, 37, 30}, .rationedBullets = 28},
    {.name = "Stone circle", .pillars = {6, 17, 30}, .props = {4, 38, 45}},
    {.name = "Moguls", .pillars = {1}, .mounds = {4, 16, 45}, .props = {4, 38, 45}},
    {.name = "Rim ramps", .pillars = {3, 13}, .mounds = {4, 38, 45}, .props = {3, 19, 60}},
    {.name = "The gauntlet", .pillars = {4, 18, 45}, .outerPillars = {8, 36, 22.5f}, .mounds = {1}},
}};

// Environments count from 1, so environment 1 is the farm, 2 the desert and 3 the snow.
constexpr std::array kStyles{StadiumStyle{Land::kFarm, kRadius, rgb(0xd9b77c), rgb(0xcfc9bc),
                                          art::kPaleWood, art::kAzure, art::kSaffron},
                             StadiumStyle{Land::kDesert, kRadius, rgb(0xdfa468), art::kAdobe,
                                          art::kSandstone, art::kTeal, art::kScarlet},
                             StadiumStyle{Land::kSnow, kRadius, rgb(0xd9e6f7), rgb(0x98a0b8),
                                          art::kWood, art::kScarlet, art::kSaffron}};

constexpr float kPillarRadius = 1.7f, kPillarHeight = 5.5f;
constexpr float kBehindStands = kRadius + kStandsDepth + 1.5f;

// {4, 18, 45} puts things at 45, 135, 225 and 315 degrees. A count of 0 does nothing, which is how
// a layout leaves a circle out.
void forEach(const Circle& circle, const std::function<void(Vec3 place, float heading)>& put) {
  for (int i = 0; i < circle.count; ++i) {
    const float heading = circle.turn + 360.f * i / circle.count;
    put(roundAbout(heading, circle.radius), heading);
  }
}

/// A stout column with a fire bowl on top.
MeshPtr pillar(const StadiumStyle& style) {
  constexpr float r = kPillarRadius, h = kPillarHeight;
  MeshBuilder b;
  b.jitter = 0.04f;
  b.lathe({},
          {{r, 0},
           {r, 0.9f},
           {r - 0.4f, 1.3f},
           {r - 0.55f, h - 1},
           {r - 0.1f, h - 0.6f},
           {0, h - 0.6f}},
          style.wall, 10);
  // The shaft tapers from 1.3 to 1.15, so this band of radius 1.35 stands proud of it.
  b.cylinder(kUp * 2.6f, kUp * 3.4f, r - 0.35f, striped(style.trim, style.otherTrim), 10);
  // The bowl's rim is at 5.6 and its middle at 5.4, so the fire that layFloor lights at
  // kPillarHeight, 5.5, sits inside it.
  b.lathe(kUp * (h - 0.6f), {{0.5f, 0}, {1.1f, 0.7f}, {0, 0.5f}}, art::kIron);
  return b.build();
}

/// A low table that can be jumped from any side.
MeshPtr mound(const StadiumStyle& style) {
  MeshBuilder b;
  // The slope climbs 1.2 over a run of 5.1, about 13 degrees. It starts just under the floor so
  // that no gap shows at its foot.
  b.lathe({}, {{7.5f, -0.05f}, {2.4f, 1.15f}}, striped(shade(style.floor, 0.86f), style.floor), 12);
  // The profile above stops at a radius of 2.4, and this disc closes the top.
  b.disc(kUp * 1.16f, 2.4f, style.trim);
  return b.build();
}

void layFloor(Object& root, art::Scenery& scenery, const StadiumStyle& style,
              const Layout& layout) {
  MeshBuilder map;
  const MeshPtr column = pillar(style), table = mound(style);
  for (const Circle& circle : {layout.pillars, layout.outerPillars}) {
    forEach(circle, [&](Vec3 place, float) {
      scenery.place(column, place);
      // Centred on the floor and 11 tall, so the lower half is buried and cars meet the straight
      // side, not the rounded end.
      root.addChild("Pillar", place).add<CapsuleCollider>(kPillarRadius, 2 * kPillarHeight);
      art::addFire(root, place + kUp * kPillarHeight, 1.8f);
      // Map shapes are gathered in world coordinates, unlike the models, which are placed relative
      // to the root.
      map.disc(root.toWorld(place + kUp), 2.4f, art::kIron);
    });
  }
  forEach(layout.mounds, [&](Vec3 place, float) {
    scenery.place(table, place, 0, 1, art::Solid::kMesh);
    map.disc(root.toWorld(place + kUp), 7, shade(style.floor, 0.75f));
  });
  addToMap(root, map.build());

  const std::array props{art::barrel(), art::crate()};
  forEach(layout.props, [&](Vec3 place, float heading) {
    // The counter is made afresh for each cluster, so each holds a barrel, a crate and a barrel.
    forEach({3, 1.1f, heading}, [&, piece = 0](Vec3 offset, float) mutable {
      addLooseProp(root, art::cycled(props, piece++), place + offset, 1.4f);
    });
  });
}

/// What rises behind the stands.
void raiseBackdrop(Object& root, art::Scenery& scenery, Land land) {
  const auto ring = [&](const MeshPtr& model, Circle circle, float scale) {
    // Turned by 180 degrees from their heading, the models face the centre.
    forEach(circle,
            [&](Vec3 place, float heading) { scenery.place(model, place, heading + 180, scale); });
  };
  const auto wood = [&](std::vector<MeshPtr> trees, int count, float scale) {
    scenery.scatter({.models = std::move(trees),
                     .count = count,
                     .inner = kBehindStands + 10,
                     .outer = 130,
                     .smallest = scale,
                     .largest = 1.5f * scale});
  };
  if (land == Land::kDesert) {
    ring(art::archway(art::kAdobe), {28, kBehindStands, 0}, 2.25f);
    ring(art::minaret(), {4, kBehindStands + 7, 45}, 1.8f);
    ring(art::domedHall(), {2, kBehindStands + 22, 0}, 2.4f);
    ring(art::pyramid(), {3, 190, 25}, 1.7f);
    return wood({art::palm(0), art::palm(1)}, 24, 2.4f);
  }
  const bool snowy = land == Land::kSnow;
  ring(art::stoneWall(snowy), {28, kBehindStands + 1, 0}, 2.3f);
  ring(art::stoneTower(snowy), {8, kBehindStands + 2, 22.5f}, 1.9f);
  if (snowy) {
    ring(art::chapel(), {1, kBehindStands + 22, 0}, 2.4f);
    // The snow hangs on the camera and moves with it, so an object named VehicleCamera must exist
    // before a snowy level is built.
    art::addSnowfall(namedObject("VehicleCamera"), {0, 0, 14});
    return wood({art::distantPine(true)}, 110, 2.4f);
  }
  // The balloons hang 72 degrees apart, at heights from 30 to 46.
  for (int i = 0; i < 5; ++i)
    art::addHotAirBalloon(root, roundAbout(10 + 72.f * i, 125) + kUp * (30.f + 4 * i), i);
  wood({art::distantTree(0), art::distantTree(1)}, 100, 2.4f);
}

}  // namespace

const Layout& layoutOf(int level) { return kLayouts[arenaStage(level)]; }

Land landOf(int level) { return kStyles[environmentOf(level) - 1].land; }

void buildGrounds(Object& root, int level) {
  const StadiumStyle& style = kStyles[environmentOf(level) - 1];
  art::Scenery scenery = buildStadium(root, style);
  layFloor(root, scenery, style, layoutOf(level));
  raiseBackdrop(root, scenery, style.land);
  scenery.finish();
}

}  // namespace wf::arena
