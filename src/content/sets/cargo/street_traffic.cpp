#include "content/sets/cargo/street_traffic.h"

#include "content/art/palette.h"
#include "content/art/town.h"
#include "content/kit/traffic.h"
#include "engine/motion/navigation.h"

namespace wf::cargo {
namespace {

/// From the street's middle, where the mixer drives, to the middle of a lane.
constexpr float kLane = 3.2f;
/// How far the lanes run from the middle of a side, short of the bends. The inner one stops
/// shorter: the follower cuts the corners, and only straightens up some way after them.
constexpr float kOuterEnd = 60, kInnerEnd = 40;
constexpr float kAsphalt = 4.5f;  ///< Half its width.

void addFollower(Object& root, const Polyline& street, Object& leader) {
  MeshBuilder ground;
  art::band(ground, street, {-kAsphalt, kAsphalt}, 0, kWhite);
  root.addChild("StreetWays").add<NavMesh>(ground.build(), 1.2f);

  const float behind = street.length() - 14;
  Object& car = addTrafficVehicle(root, "FollowingCar", art::pickup(art::kAzure), kWhelling,
                                  street.at(behind), headingOf(street.directionAt(behind)));
  auto& agent = car.add<NavAgent>();
  agent.speed = 11;  // Enough to keep up with the mixer.
  agent.stoppingDistance = 9;
  auto& chase = root.add<followcar>();
  chase.truck = leader;
  chase.car = car;
}

}  // namespace

void addStreetTraffic(Object& root, const Polyline& street, Vec2 half, Object& leader) {
  Object& traffic = root.addChild("Traffic");
  const Vec2 outer = half + kLane;
  const float inner = kLane - half.y;
  // They keep to the right.
  addLaneTraffic<carsmove1>(traffic, {-kOuterEnd, 0, -outer.y}, {kOuterEnd, 0, -outer.y},
                            art::sportsCar(art::kScarlet), kCartrye);
  addLaneTraffic<CYCLEMOVE>(traffic, {kInnerEnd, 0, inner}, {-kInnerEnd, 0, inner},
                            art::flatbedTruck(art::kSaffron), kTyreRotation);
  addLaneTraffic<carmove2>(traffic, {outer.x, 0, -kOuterEnd}, {outer.x, 0, kOuterEnd},
                           art::hatchback(art::kTeal), kMovetrye);
  addFollower(traffic, street, leader);
}

}  // namespace wf::cargo
