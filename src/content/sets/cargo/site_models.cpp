/*
 * Builds the site's models from simple shapes. Most functions fill a MeshBuilder round the model's
 * own origin and return the mesh for the caller to place; addTowerCrane and addMixerTruck add
 * objects to a parent instead, because a part of them moves by itself. Several sizes are
 * agreements with the code that places the models, such as the height at which cabins and freight
 * boxes are stacked, so they can't be changed here alone.
 */
#include "content/sets/cargo/site_models.h"

#include "content/art/building_parts.h"
#include "content/kit/streets.h"
#include "content/sets/cargo/machine_models.h"
#include "engine/render/mesh_renderer.h"

namespace wf::cargo {
namespace {

constexpr float kFloor = 3.4f;
constexpr Color kNetting = rgb(0x3fae7a), kBrickwork = rgb(0xcf6a45);

void addTowerFloor(MeshBuilder& b, bool walled, bool roofed) {
  const Vec2 half = kTowerSize / 2.f - 0.4f;
  for (int column = -2; column <= 2; ++column) {
    for (const float z : {-half.y, 0.f, half.y}) {
      const Vec3 foot(column * half.x / 2, 0, z);
      // Without a roof the columns are stubs of 1.6 with thin bars standing out of them, which is
      // how the tower's open top looks unfinished.
      b.block(foot, {0.7f, roofed ? kFloor : 1.6f, 0.7f}, kConcrete);
      if (!roofed) b.block(foot, {0.3f, 2.8f, 0.3f}, art::kClay, Vec2(0.6f));
    }
  }
  if (roofed) b.block(kUp * (kFloor - 0.35f), {kTowerSize.x, 0.35f, kTowerSize.y}, kConcrete);
  b.block({3, 0, 0}, {4, kFloor, 4}, shade(kConcrete, 0.88f));
  if (!walled) return;
  const Vec3 size(2 * half.x, kFloor - 0.3f, 2 * half.y);
  b.block({}, size, kBrickwork);
  art::onEachWall(b, size, [&](int, float width) {
    // Starting an eighth of half.x in and stepping by a quarter puts eight evenly spaced windows
    // on a wall 2 * half.x wide. The other walls keep the same spacing.
    for (float x = half.x / 8 - width / 2; x < width / 2; x += half.x / 4) {
      art::wallPanel(b, {x, 1.7f, 0.03f}, {1.7f, 1.6f}, art::kPane);
    }
  });
}

/// One lift of scaffolding along a wall that faces +z.
void addScaffold(MeshBuilder& b, float width, int lift) {
  // Bays are stretched to fill the wall exactly: a width of 18 gives 4 bays of 4.5. The wall has
  // to be at least 4 wide, or there is no bay to divide by.
  const int bays = static_cast<int>(width / 4);
  const float pitch = width / bays;
  b.block({0, kFloor - 0.1f, 0.65f}, {width, 0.1f, 1.1f}, art::kPaleWood);
  b.box({0, kFloor + 1, 1.2f}, {width, 0.08f, 0.08f}, kYellow);
  for (int bay = 0; bay <= bays; ++bay) {
    const float x = bay * pitch - width / 2;
    b.block({x, 0, 1.2f}, {0.11f, kFloor + 1, 0.11f}, kBright);
    // There is one post more than there are bays, and the last has nothing beside it to brace or
    // net.
    if (bay == bays) break;
    // Adding the lift moves the braces along from storey to storey: bays 0 and 3 on lift 0, 2 and
    // 5 on lift 1, 1 and 4 on lift 2.
    if ((bay + lift) % 3 == 0)
      b.beam({x, 0, 1.2f}, {x + pitch, kFloor, 1.2f}, Vec2(0.08f), kBright);
    if (lift > 0 && (bay + 2 * lift) % 5 == 1) {
      b.block({x + pitch / 2, 0, 1.22f}, {pitch, kFloor, 0.03f}, kNetting);
    }
  }
}

// The origin is the top of the mast and the jib points along +z. Trolley, hook and girders belong
// to the same mesh, so they swing with the jib and hang at a fixed 19 from the mast.
MeshPtr craneTop(Color color) {
  constexpr float kJib = 30, kTail = -10, kTrolley = 19, kDrop = -9;
  const Vec3 peak(0, 6, 0);
  MeshBuilder b;
  addLattice(b, {0, 1, kTail}, {0, 1, kJib}, 1.2f, color);
  b.block({}, {1.5f, peak.y, 1.5f}, color, Vec2(0.15f));
  for (const float z : {kTail + 1, kJib * 0.7f}) b.beam(peak, {0, 1.6f, z}, Vec2(0.1f), kSteel);
  b.box({0, 0.3f, kTail + 1.4f}, {1.7f, 2.6f, 2.8f}, kConcrete);
  b.bevelledBox({1.4f, -0.4f, 1}, {1.5f, 1.9f, 2}, 0.2f, kWhite);
  b.box({1.4f, -0.2f, 1.3f}, {1.55f, 0.9f, 1.5f}, art::kPane);
  b.box({0, 0.25f, kTrolley}, {1.4f, 0.35f, 1.6f}, kSteel);
  b.beam({0, 0.2f, kTrolley}, {0, kDrop, kTrolley}, Vec2(0.09f), kSteel);
  b.at({0, kDrop, kTrolley})->append(hookBlock());
  b.at({0, kDrop - 1.8f, kTrolley}, {0, 70, 0})->append(kGirders.model());
  return b.build();
}

}  // namespace

art::Outfit workClothes(int variant) {
  // The town outfit supplies whatever is not overwritten below, so it can still vary with the
  // variant. Shirts alternate and white trim comes with 1, 4, 7 and so on, so these colours repeat
  // after six variants.
  art::Outfit outfit = art::townOutfit(variant);
  outfit.garment = art::Garment::kShirt;
  outfit.top = variant % 2 ? rgb(0xd4ee2f) : rgb(0xff7a1a);
  outfit.bottom = rgb(0x2f4468);
  outfit.hat = art::Hat::kHelmet;
  outfit.trim = variant % 3 == 1 ? kWhite : kYellow;
  return outfit;
}

MeshPtr heap(Vec3 size, Color color) {
  MeshBuilder b;
  b.jitter = 0.07f;
  b.roughness = 0.035f;
  // The profile is 1 across and 1 high and is then scaled, so size is the full extent: {12, 5, 12}
  // gets a radius of 6. Its lowest ring lies 0.25 under the ground there, which hides the rough
  // edge.
  b.at({}, {}, size)
      ->lathe({}, {{0.5f, -0.05f}, {0.38f, 0.3f}, {0.24f, 0.68f}, {0.11f, 0.93f}, {0, 1}}, color,
              10);
  return b.build();
}

MeshPtr pit(float radius) {
  MeshBuilder b;
  // Nothing is cut out of the ground: a dark disc at 0.07, just above the highest haul road layer
  // at 0.045, passes for the hole. Jitter and roughness are set after it, for the rim.
  b.disc(kUp * 0.07f, radius, shade(kEarth, 0.4f), 10);
  b.jitter = 0.08f;
  b.roughness = 0.07f;
  b.torus({}, radius, 0.36f, kEarth, 10, 4);
  return b.build();
}

MeshPtr groundRing(float radius, Color color) {
  MeshBuilder b;
  // The ring thickens with its radius, to 0.1 at a radius of 2.
  b.torus({}, radius, 0.05f + radius * 0.025f, glowing(color), 14, 4);
  return b.build();
}

MeshPtr rack(float height) {
  constexpr float kSide = 1.15f, kEnd = 0.88f;
  MeshBuilder b;
  b.mirrored([&] {
    for (const float z : {-kEnd, kEnd})
      b.block({kSide, 0, z}, {0.16f, height + 1, 0.16f}, art::kAzure);
    b.beam({kSide, 0.1f, -kEnd}, {kSide, height, kEnd}, Vec2(0.08f), art::kAzure);
    // The ledge's upper face is exactly at height. The two ledges leave 1.5 open between them, and
    // only the +z end gets a crossbar, so the rack can be entered from -z.
    b.box({kSide - 0.15f, height - 0.09f, 0}, {0.5f, 0.18f, 2 * kEnd}, kYellow);
  });
  b.box({0, height - 0.09f, kEnd}, {2 * kSide, 0.18f, 0.12f}, kYellow);
  return b.build();
}

MeshPtr footing(Vec2 size) {
  MeshBuilder b;
  b.block({}, {size.x, 0.5f, size.y}, topped(art::kPaleWood, art::kDarkStone));
  art::onEachWall(b, {size.x, 0.5f, size.y}, [&](int, float width) {
    b.block({}, {width + 0.14f, 0.7f, 0.14f}, art::kPaleWood);
    for (float x = 0.6f - width / 2; x < width / 2; x += 1.2f) {
      // A wall's +z points outward, so the bars at -0.5 stand in the concrete and the stakes at
      // 0.12 outside the boards.
      b.block({x, 0, -0.5f}, {0.08f, 1.7f, 0.08f}, art::kClay);
      b.block({x, 0, 0.12f}, {0.14f, 0.9f, 0.14f}, art::kDarkWood);
    }
  });
  return b.build();
}

MeshPtr plinth(float height) {
  MeshBuilder b;
  b.block({}, {2.3f, height - 0.2f, 3.1f}, kConcrete, Vec2(0.85f));
  // Brings the top to exactly height, which therefore has to be more than 0.2.
  b.block(kUp * (height - 0.2f), {2.2f, 0.2f, 3}, topped(kYellow, kConcrete));
  return b.build();
}

MeshPtr hoarding(Color color) {
  MeshBuilder b;
  b.block({}, {kHoardingLength, 2.4f, 0.1f}, color);
  b.block(kUp * 1.5f, {kHoardingLength, 0.4f, 0.13f}, kWhite);
  // The post is at one end only, so panels laid in a line don't double it where they meet.
  b.block(kRight * kHoardingLength / 2.f, {0.2f, 2.6f, 0.24f}, kYellow);
  return b.build();
}

MeshPtr siteCabin(Color color) {
  const Vec3 size(7, 2.7f, 3);
  MeshBuilder b;
  b.block({}, size, art::kCloth);
  for (const float y : {0.f, size.y - 0.1f})
    b.block(kUp * y, {size.x + 0.15f, 0.3f, size.z + 0.15f}, color);
  art::onEachWall(b, size, [&](int side, float) {
    // Odd sides stay bare: a door at -2.3 and a window at 2 need a wall 7 long and would not fit
    // on one of 3.
    if (side % 2) return;
    art::addDoor(b, -2.3f, color, kWhite);
    for (const float x : {0.f, 2.f}) art::addWindow(b, {x, 1.6f}, color);
  });
  return b.build();
}

MeshPtr freightBox(Color color) {
  MeshBuilder b;
  b.block({}, {2.4f, 2.55f, 6}, shade(color, 0.85f));
  // The ribs stand 0.06 out from the sides, and their tops at 2.6 are what a second box rests on.
  for (float z = -2.85f; z < 3; z += 0.81f) b.block({0, 0, z}, {2.52f, 2.6f, 0.36f}, color);
  for (const float x : {-0.3f, 0.3f}) b.block({x, 0.15f, 0}, {0.06f, 2.3f, 6.16f}, kBright);
  return b.build();
}

MeshPtr toilet(Color color) {
  MeshBuilder b;
  b.block({}, {1.2f, 2.2f, 1.2f}, color);
  b.block(kUp * 2.2f, {1.3f, 0.25f, 1.3f}, kWhite, Vec2(0.6f));
  b.block({0, 0.15f, 0.6f}, {0.8f, 1.9f, 0.05f}, shade(color, 1.25f));
  return b.build();
}

MeshPtr workLight() {
  MeshBuilder b;
  b.block({}, {1.2f, 0.9f, 1.6f}, kYellow, Vec2(0.85f));
  b.block({}, {0.18f, 7, 0.18f}, kBright);
  b.mirrored([&] {
    b.box({0.5f, 7, 0}, {0.85f, 0.65f, 0.25f}, kSteel);
    // Smaller than the housing but deeper, 0.29 against 0.25, so the light shows on both faces.
    b.box({0.5f, 7, 0}, {0.7f, 0.5f, 0.29f}, glowing(art::kLamplight));
  });
  return b.build();
}

MeshPtr gatePost() {
  MeshBuilder b;
  b.block({}, {0.5f, 0.2f, 0.5f}, kConcrete);
  b.cylinder({}, kUp * (kGateLampHeight - 0.3f), 0.09f, kSignal, 6);
  b.frustum(kUp * (kGateLampHeight - 0.42f), kUp * (kGateLampHeight - 0.18f), 0.26f, 0.34f, kSteel,
            8);
  // The dark bulb's radius is 0.34 and gateLamp's is 0.38, so an active lamp at the same height
  // covers it.
  b.ball(kUp * kGateLampHeight, 0.34f, rgb(0x6b2a12));
  return b.build();
}

MeshPtr gateBoom(float width) {
  // An odd number makes both ends scarlet.
  constexpr int kStripes = 11;
  const float stripe = width / kStripes;
  MeshBuilder b;
  for (int i = 0; i < kStripes; ++i) {
    b.box({(i + 0.5f) * stripe - width / 2, 1.1f, 0}, {stripe, 0.16f, 0.12f},
          i % 2 ? kWhite : art::kScarlet);
  }
  return b.build();
}

MeshPtr gateLamp() {
  MeshBuilder b;
  b.ball({}, 0.38f, glowing(rgb(0xff9a2e)));
  return b.build();
}

MeshPtr cementPlant() {
  MeshBuilder b;
  for (const float x : {-6.f, -2.f}) {
    // The result is kept in a variable because the shift to this silo lasts only as long as it
    // does.
    const auto silo = b.at({x, 0, 0});
    b.lathe({}, {{0.3f, 2}, {1.8f, 4.5f}, {1.8f, 12}, {0, 13}}, art::kCloth, 10);
    b.cylinder(kUp * 9.5f, kUp * 10.8f, 1.84f, art::kScarlet, 10);
    b.around(4, [&](int) { b.block({1.25f, 0, 1.25f}, {0.22f, 4.8f, 0.22f}, art::kAzure); });
  }
  b.block({2.6f, 0, 0}, {4, 7, 4.5f}, art::kAzure);
  b.block({2.6f, 7, 0}, {4.4f, 1, 4.9f}, kWhite, {0.2f, 1});
  // Deeper by 0.05 at front and back than the block it runs through, so it shows as a dark opening
  // without one being cut.
  b.block({2.6f, 0, 0}, {2.6f, 3.4f, 4.6f}, art::kGloom);
  b.beam({9, 0.4f, 0}, {4.4f, 6, 0}, {1.2f, 0.5f}, kYellow);
  b.tube({{-6, 12.8f, 0}, {-2, 13.6f, 0}, {1.5f, 12, 0}, {2.6f, 7.6f, 0}}, {0.18f}, kBright, 5);
  return b.build();
}

MeshPtr risingTower(int floors) {
  MeshBuilder b;
  // Runs once more than there are floors, for the open top. With 4 floors, 0 and 1 are walled, 2
  // and 3 are bare frames and 4 is stubs. Scaffolding stops after the third storey, however high
  // the tower is.
  for (int floor = 0; floor <= floors; ++floor) {
    const auto storey = b.at(kUp * (floor * kFloor));
    addTowerFloor(b, floor < floors - 2, floor < floors);
    if (floor >= std::min(floors, 3)) continue;
    art::onEachWall(b, {kTowerSize.x, kFloor, kTowerSize.y},
                    [&](int, float width) { addScaffold(b, width, floor); });
  }
  return b.build();
}

MeshPtr steelBay(Vec3 size) {
  MeshBuilder b;
  // Rounding fits whole storeys into the height: 3.2 gives one and 6.4 gives two, 3.2 high each,
  // so neighbouring bays line up. A height that rounds to no storeys can't be built. The 0.1 in
  // the loop keeps the top deck when the sums are slightly off.
  const float storeys = std::round(size.y / kFloor), storey = size.y / storeys;
  for (float top = storey; top < size.y + 0.1f; top += storey) {
    b.block(kUp * (top - 0.4f), {size.x, 0.34f, size.z}, art::kScarlet);
    b.block(kUp * (top - 0.1f), {size.x - 0.4f, 0.1f, size.z - 0.4f}, kBright);
  }
  art::onEachWall(b, size, [&](int side, float width) {
    const float edge = width / 2 - 0.2f;
    // One post at the same edge of each wall makes four, one to a corner.
    b.block({edge, 0, -0.2f}, {0.36f, size.y + 0.5f, 0.36f}, art::kScarlet);
    if (side > 0) b.beam({-edge, 0, -0.2f}, {edge, storey - 0.3f, -0.2f}, Vec2(0.14f), kSteel);
  });
  return b.build();
}

MeshPtr cityBlock(Vec3 size, Color color) {
  MeshBuilder b;
  // Starts 2 below the ground and is 2 taller to match, so the roof is still at size.y.
  b.block(kUp * -2.f, size + kUp * 2.f, color);
  b.block(kUp * size.y, {size.x * 0.4f, 2.2f, size.z * 0.5f}, shade(color, 0.85f));
  art::onEachWall(b, size, [&](int, float width) {
    for (float y = 3; y < size.y - 1.5f; y += 3.6f) {
      art::wallPanel(b, {0, y, 0.08f}, {width - 2, 1.7f}, art::kPane);
    }
    // The strips lie further out than the glass, 0.16 against 0.08, and so divide each band of
    // windows into three.
    for (const float x : {-0.17f, 0.17f}) {
      art::wallPanel(b, {x * width, size.y / 2, 0.16f}, {0.9f, size.y}, color);
    }
  });
  return b.build();
}

void addTowerCrane(Object& parent, Vec3 position, float height, float heading, Color color) {
  MeshBuilder b;
  b.block({}, {3.4f, 1, 3.4f}, kConcrete);
  addLattice(b, {}, kUp * height, 1.7f, color);
  Object& mast = addObstacle(parent, "TowerCrane", b.build(), position, heading);
  Object& top = addModel(mast, "Jib", craneTop(color), kUp * height);
  top.get<MeshRenderer>().casting = Casting::kNone;
  // The swing is relative to the mast, so a heading of 120 sweeps from 80 to 160. Passing the
  // height as the last figure gives cranes of different heights different tracks.
  top.add<Animation>().add(
      {.name = "slew",
       .tracks = {swingTrack("", Channel::kTurn, kUp * -40.f, kUp * 40.f, height)}});
}

Object& addMixerTruck(Object& parent, Vec3 position, float heading) {
  MeshBuilder b, drum;
  b.append(art::parked(art::truckChassis(kWhite)));
  b.block({0, art::kTruckDeck, -2.8f}, {1.5f, 1.2f, 0.4f}, kSteel, {0.6f, 1});
  b.block({0, art::kTruckDeck, 0.8f}, {1.2f, 1.2f, 0.4f}, kSteel, {0.5f, 1});
  drum.lathe({}, {{0.4f, 0}, {1.1f, 0.7f}, {1.15f, 1.9f}, {0.5f, 3.9f}}, striped(kSignal, kWhite),
             10);
  Object& truck = addModel(parent, "MixerTruck", b.build(), position, {0, heading, 0});
  // The tilt sits on a parent of its own, so the drum can spin about its own long axis; on the
  // drum itself, tilt and spin would share one rotation.
  Object& axis = truck.addChild("Axis", {0, 2.2f, 0.7f}).setLocalEuler({-80, 0, 0});
  addModel(axis, "Drum", drum.build()).add<Animation>().add(spinClip({0, 70, 0}));
  // Returned so that the caller can make it drive, with a path, or stand, with a collider.
  return truck;
}

}  // namespace wf::cargo
