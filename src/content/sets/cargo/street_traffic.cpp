#include "content/sets/cargo/street_traffic.h"

#include "content/art/palette.h"
#include "content/art/town.h"
#include "content/kit/traffic.h"
#include "engine/motion/navigation.h"

namespace wf::cargo {
namespace {

/// From the street's middle, where the mixer drives, to the middle of the outer lane: the one that
/// the follower keeps out of when it cuts a corner.
constexpr float kLane = 3.2f;
/// How far the lanes run from the middle of a side, short of the bends.
constexpr float kLaneEnd = 60;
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
  const Vec2 lanes = half + kLane;
  // They drive round the other way, on the right.
  addLaneTraffic<carsmove1>(traffic, {-kLaneEnd, 0, -lanes.y}, {kLaneEnd, 0, -lanes.y},
                            art::sportsCar(art::kScarlet), kCartrye);
  addLaneTraffic<carmove2>(traffic, {lanes.x, 0, -kLaneEnd}, {lanes.x, 0, kLaneEnd},
                           art::hatchback(art::kTeal), kMovetrye);
  addLaneTraffic<CYCLEMOVE>(traffic, {kLaneEnd, 0, lanes.y}, {-kLaneEnd, 0, lanes.y},
                            art::flatbedTruck(art::kSaffron), kTyreRotation);
  addFollower(traffic, street, leader);
}

}  // namespace wf::cargo
