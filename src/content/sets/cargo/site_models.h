// What stands on the building site, and what is carried about it. Long things lie along z.
#pragma once

#include "content/art/people.h"
#include "engine/scene/object.h"

namespace wf::cargo {

inline constexpr Color kEarth = rgb(0x8a5a36), kSand = rgb(0xf0cf82), kGravel = rgb(0x9ba1ab);

art::Outfit workClothes(int variant);

/// Something to deliver. It stands on the origin and is no more than 2 high.
struct Goods {
  std::string_view name;
  MeshPtr (*model)();
};
// These fit a fork: goods.cpp.
extern const Goods kBricks, kCement, kDrums, kCable, kGenerator;
// These need a truck or a hook.
extern const Goods kPipes, kTimber, kGirders, kLog, kSlab, kTank;

/// A rough mound that fills `size`.
MeshPtr heap(Vec3 size, Color color);
/// A dark hole with a rim of spoil.
MeshPtr pit(float radius);
/// A thin, level ring, to mark a place.
MeshPtr groundRing(float radius, Color color);
/// Two side frames that hold a pallet at that height, open toward -z.
MeshPtr rack(float height);
/// Wet concrete in its boards, with the bars standing out of it.
MeshPtr footing(Vec2 size);
MeshPtr plinth(float height);

inline constexpr float kHoardingLength = 4;
MeshPtr hoarding(Color color);  ///< Along x.
MeshPtr siteCabin(Color color);
MeshPtr freightBox(Color color);
MeshPtr toilet(Color color);
MeshPtr workLight();
/// A striped bar across a gate of that width, along x, which lets the street be seen.
MeshPtr gateBoom(float width);
/// A post with a dark lamp on top, at kGateLampHeight, and the lamp's lit glass to go over it.
MeshPtr gatePost();
MeshPtr gateLamp();
inline constexpr float kGateLampHeight = 3.6f;
MeshPtr cementPlant();  ///< 16 × 6.
inline constexpr Vec2 kTowerSize{24, 12};
/// A concrete frame in scaffolding, whose lower floors already have their walls.
MeshPtr risingTower(int floors);
/// One bay of a steel frame, decked at that height.
MeshPtr steelBay(Vec3 size);
MeshPtr cityBlock(Vec3 size, Color color);

/// A tower crane that slews to and fro with a load on its hook.
void addTowerCrane(Object& parent, Vec3 position, float height, float heading, Color color);
/// A concrete mixer whose drum turns.
Object& addMixerTruck(Object& parent, Vec3 position, float heading);

}  // namespace wf::cargo
