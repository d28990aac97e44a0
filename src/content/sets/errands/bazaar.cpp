/*
 * Builds the market quarter from two tables: the cross streets, and for each gap between two of
 * them the lanes that join them. lanes() turns the tables into a street plan, which pave() covers
 * with road and loose flagstones, while buildBlocks() fills the rectangles left between
 * neighbouring strips with houses, stalls and palms. Landmarks and shoppers are then set at places
 * that fit the same tables. One Scenery is shared throughout, and is finished after everything has
 * been placed in it.
 */
#include "content/sets/errands/bazaar.h"

#include "content/art/animals.h"
#include "content/art/building_parts.h"
#include "content/art/buildings.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kit/streets.h"
#include "content/kit/town_kit.h"
#include "engine/physics/collider.h"

namespace wf::errands {
namespace {

using art::Land;

constexpr Color kFlagstone = rgb(0xcdb38a), kPavement = rgb(0xf0d9ae), kMapBlock = rgb(0xe3c08a);
constexpr float kKerb = 0.14f;
constexpr float kOutskirts = 74;  ///< The outer blocks reach this far east and west.
constexpr float kFrontRoom = 13;  ///< Kept for a landmark at the head of its block.

/// A street that crosses the quarter from west to east, or a lane that joins two of those.
struct Strip {
  float middle, width;

  float low() const { return middle - width / 2; }
  float high() const { return middle + width / 2; }
};
// Both serve in the last two bands, where their equal middles let lanes() join them into one
// street.
constexpr Strip kWestLane{-56.6f, 8}, kEastLane{56, 10.5f};
// Listed from south to north, as the lanes are from west to east; buildBlocks() takes neighbours
// in these lists for the two sides of a block.
constexpr std::array kCrossStreets{Strip{-71.4f, 9}, Strip{0, 18}, Strip{64, 9}, Strip{92.2f, 9}};
/// The lanes between each cross street and the next.
const std::array<std::vector<Strip>, 3> kLanes{{
    {{-49.5f, 8}, {-33.3f, 10.5f}, {-10.4f, 8}, {6.7f, 12.5f}, {27.7f, 13}, {44, 8}},
    {kWestLane, {-40.2f, 10.5f}, {-21.9f, 9.5f}, {2.4f, 14}, {25.8f, 8}, {43.1f, 9.5f}, kEastLane},
    {kWestLane, {-21.9f, 9.5f}, {25.8f, 8}, kEastLane},
}};

/// Fills the blocks between the streets.
class Builder {
 public:
  Builder(Object& root, art::Scenery& scenery) : root_(root), scenery_(scenery) {
    for (int i = 0; i < 6; ++i) {
      houses_.push_back(art::adobeHouse(i));
      stalls_.push_back(art::marketStall(art::kDyes[i]));
    }
  }

  /// `outer` blocks have tall houses, which close the view.
  void block(Vec3 low, Vec3 high, bool outer) {
    const Vec3 centre = (low + high) / 2.f, size = high - low;
    MeshBuilder slab;
    slab.block({}, {size.x, kKerb, size.z}, topped(shade(kPavement, 0.8f), kPavement));
    scenery_.place(slab.build(), centre);
    map_.patch(centre + kUp, {size.x, size.z}, kMapBlock);
    // The box is inset by half a unit on each side. Blocks come in with both corners at height 0,
    // so the added 2 or 7 is its whole height.
    root_.addChild("Block", centre)
        .add<BoxCollider>(size + Vec3(-1, outer ? 7 : 2, -1), kUp)
        .friction = 0.1f;

    // A wide outer block is one row along x: the northern one, 148 by 12, gets 12 houses.
    if (size.x > size.z && outer) return row(centre, kRight, size.x, size.z, outer);
    // Rows run along z, each at least 11 wide where there is more than one: a block 25.95 wide
    // gets 2 rows of nearly 13, and a narrow one still gets 1.
    const int rows = outer ? 1 : std::max(1, static_cast<int>(size.x / 11));
    for (int i = 0; i < rows; ++i) {
      Vec3 middle(low.x + size.x * (i + 0.5f) / rows, 0, centre.z);
      float length = size.z;
      for (const Vec3& front : {kAtCashMachine, kAtOffice}) {
        // Only a block within 4 of a landmark's front gives up room to it.
        if (glm::distance(glm::clamp(front, low, high), front) > 4) continue;
        length -= kFrontRoom;
        // The row is pushed away from the square by half of what it lost, which frees the end that
        // faces the square. The block behind the cash machine runs from z 9 to 59.5; its row keeps
        // 22 to 59.5, and so has 4 plots in place of 5.
        middle.z += std::copysign(kFrontRoom / 2, front.z);
      }
      row(middle, kForward, length, size.x / rows, outer);
    }
  }

  void finish() { addToMap(root_, map_.build()); }

 private:
  // Spaces things evenly along a line, with at least one of them. `turn_` runs on from row to row,
  // so its remainders vary the models and the facing over the whole quarter and not just within a
  // block.
  void row(Vec3 centre, Vec3 along, float length, float width, bool outer) {
    const int count = std::max(1, static_cast<int>(length / (outer ? 11.5f : 8.5f)));
    const Vec3 across(along.z, 0, along.x);
    // Turns the outer houses towards the middle of the quarter, which lies about the origin.
    const Vec3 inward = across * (glm::dot(centre, across) > 0 ? -1.f : 1.f);
    for (int i = 0; i < count; ++i, ++turn_) {
      const Vec3 at = centre + along * (length * ((i + 0.5f) / count - 0.5f)) + kUp * kKerb;
      if (outer) {
        scenery_.place(houses_[turn_ % 5], at + inward * (width / 2 - 5.8f), headingOf(inward),
                       scenery_.random.between(1.75f, 1.95f));
      } else {
        plot(at, turn_ % 2 ? across : -across, width);
      }
    }
  }

  /// A house where there is room, else a stall or a palm.
  void plot(Vec3 at, Vec3 facing, float width) {
    const float heading = headingOf(facing);
    const Vec3 front = at + facing * (width / 2 - 1.7f), back = 2.f * at - front;
    const Vec3 side = glm::cross(kUp, facing);
    // Remainders 0, 2 and 4 are houses on a wide plot, and stalls on one of 6.5 or less. A 3 is
    // always a palm, and so is any plot no wider than 4.
    const int kind = turn_ % 5;
    if (width > 6.5f && kind % 2 == 0) {
      const float size = std::min(width / 7, 1.15f);
      root_.addChild("Walls", at).add<BoxCollider>(Vec3(5, 12, 6) * size);  // Keeps the camera out.
      return scenery_.place(art::cycled(houses_, turn_), at, heading, size);
    }
    if (width > 4 && kind != 3) {
      // A stall's canopy only blocks the view: a camera looks through it, faded.
      scenery_.place(art::cycled(stalls_, turn_), front, heading, 1, art::Solid::kSight);
      scenery_.place(art::cycled(wares_, turn_), front + side * 2.3f + facing * 0.6f);
      // A deep plot has a second stall back to back with the first, so its far side is not left
      // bare.
      if (width > 9) {
        scenery_.place(art::cycled(stalls_, turn_ + 2), back, heading + 180, 1, art::Solid::kSight);
      }
      return;
    }
    scenery_.place(palm_, at, turn_ * 70.f, scenery_.random.between(1, 1.35f), art::Solid::kSight);
    scenery_.place(art::cycled(wares_, turn_), at + side * 1.8f);
    // Every third turn brings the camel: turn 18 has it, while turn 13 has a cart.
    if (width > 6) scenery_.place(turn_ % 3 ? art::cart() : art::camel(), front, heading + 90);
  }

  Object& root_;
  art::Scenery& scenery_;
  MeshBuilder map_;
  std::vector<MeshPtr> houses_, stalls_;
  std::vector<MeshPtr> wares_{art::clayPot(0), art::basket(art::kSaffron), art::sack(),
                              art::clayPot(1)};
  MeshPtr palm_ = art::palm(0);
  int turn_ = 0;
};

void buildBlocks(Object& root, art::Scenery& scenery) {
  Builder builder(root, scenery);
  for (std::size_t band = 0; band < kLanes.size(); ++band) {
    const float south = kCrossStreets[band].high(), north = kCrossStreets[band + 1].low();
    const std::vector<Strip>& lanes = kLanes[band];
    for (std::size_t i = 1; i < lanes.size(); ++i) {
      builder.block({lanes[i - 1].high(), 0, south}, {lanes[i].low(), 0, north}, false);
    }
  }
  const float south = kCrossStreets.front().low(), north = kCrossStreets.back().high();
  const float square = kCrossStreets[1].low();
  builder.block({-kOutskirts, 0, south}, {kLanes[0].front().low(), 0, square}, true);
  builder.block({kLanes[0].back().high(), 0, south}, {kOutskirts, 0, square}, true);
  // This pair starts from the south edge of the square, and so closes both ends of the square as
  // well.
  builder.block({-kOutskirts, 0, square}, {kWestLane.low(), 0, north}, true);
  builder.block({kEastLane.high(), 0, square}, {kOutskirts, 0, north}, true);
  builder.block({-kOutskirts, 0, south - 12}, {kOutskirts, 0, south}, true);
  builder.block({-kOutskirts, 0, north}, {kOutskirts, 0, north + 12}, true);
  builder.finish();
}

void pave(Object& root, art::Scenery& scenery) {
  std::vector<Road> roads;
  for (const Street& lane : lanes()) {
    // Streets end on the middle line of the one they meet, so they are lengthened by 6 to fill the
    // outer half of each corner.
    const Vec3 reach = lane.direction() * 6.f;
    roads.push_back({.line = {{lane.from - reach, lane.to + reach}},
                     .width = lane.width,
                     .pavement = 0,
                     .marked = false,
                     .surface = kFlagstone});
    const Polyline& line = roads.back().line;
    MeshBuilder stones;
    stones.jitter = 0.09f;
    // One stone to 14 square units: a lane 83.4 long with its extensions and 8 wide gets 48.
    for (int i = 0; i < line.length() * lane.width / 14; ++i) {
      const Vec3 at = line.beside(scenery.random.between(0, line.length()),
                                  scenery.random.between(-0.45f, 0.45f) * lane.width);
      // Snapping to a grid of 1.1 leaves 0.1 between neighbouring stones, and two that fall on one
      // cell coincide instead of half overlapping.
      stones.patch(glm::round(at / 1.1f) * 1.1f + kUp * art::kMarkingLevel, {1, 1}, kFlagstone);
    }
    addModel(root, "Flagstones", stones.build()).get<MeshRenderer>().casting = Casting::kNone;
  }
  addRoads(root, roads);
}

/// A string of pennants on two poles.
MeshPtr pennants(float span) {
  MeshBuilder b;
  b.at(kUp * 7.f)->append(art::bunting(span));
  b.mirrored([&] { b.cylinder({span / 2, 0, 0}, {span / 2, 7.2f, 0}, 0.08f, art::kDarkWood, 4); });
  return b.build();
}

MeshPtr cashKiosk() {
  MeshBuilder b;
  b.block({0, 0, -4.5f}, {9, 5, 8}, art::kPlaster);
  b.block({0, 5, -4.5f}, {9.5f, 0.4f, 8.5f}, art::kAzure);
  b.sphere({0, 5.2f, -4.5f}, 2.6f, art::kBrass, 10);
  b.mirrored([&] {
    art::archedPanel(b, {2.9f, 0.9f, -0.46f}, {1.5f, 2.3f}, art::kPane);
    b.cylinder({4.2f, 0, -0.3f}, {4.2f, 5, -0.3f}, 0.3f, art::kCloth);
  });
  b.bevelledBox({0, 1.25f, -0.3f}, {1.6f, 2.5f, 0.9f}, 0.1f, art::kAzure);
  art::wallPanel(b, {0, 1.75f, 0.17f}, {1.1f, 0.75f}, glowing(rgb(0x9be7ff)));
  b.at({0, 1.1f, 0.25f}, {25, 0, 0})->box({}, {1.2f, 0.1f, 0.45f}, art::kStone);
  art::wallPanel(b, {0, 0.7f, 0.17f}, {0.7f, 0.1f}, art::kGloom);
  return b.build();
}

void addLandmarks(Object& root, art::Scenery& scenery) {
  // Turned by 180 and set 2.2 back, the kiosk has its walls from z 10.7 to 18.7, within the room
  // that block() keeps free.
  scenery.place(cashKiosk(), kAtCashMachine + kForward * 2.2f, 180);
  addShopSign(root, "Cash Machine", kAtCashMachine + Vec3(0, 3.9f, 2.5f), 180, art::kAzure, 5);
  scenery.place(art::domedHall(), kAtOffice - kForward * 9.5f);
  addShopSign(root, "Market Office", kAtOffice + Vec3(0, 5, -3.6f), 0, art::kScarlet);
  // The first entry names its type so that the bare braces after it are read as Vec3 too. All of
  // these stand beyond the outer blocks.
  for (const Vec3& tower :
       {Vec3(-80, 0, 0), {82, 0, 4}, {2, 0, 114}, {28, 0, -90}, {-50, 0, 112}}) {
    scenery.place(art::minaret(tower.x < 0 ? art::kAzure : art::kTeal), tower, 0, 1.8f);
  }
  scenery.place(art::domedHall(art::kBrass), {92, 0, -14}, -90, 2);
  scenery.place(art::domedHall(art::kAzure), {-20, 0, -102}, 0, 2);
  scenery.place(art::pyramid(), {-190, 0, 40}, 30, 1.5f);
  // The strings of flags over the lanes only block the view: a camera looks through them, faded.
  for (const float x : {-46.f, -11.f, 34.f}) {
    scenery.place(pennants(19), {x, 0, 0}, 90, 1, art::Solid::kSight);
  }
  for (int band = 0; band < 2; ++band) {
    for (const Strip& lane : kLanes[band]) {
      scenery.place(pennants(lane.width + 0.6f), {lane.middle, 0, band ? 36 : -38}, 0, 1,
                    art::Solid::kSight);
    }
  }
}

void addShoppers(Object& root) {
  int variant = 0;
  for (int band = 0; band < 2; ++band) {
    for (std::size_t i = 0; i < kLanes[band].size(); i += 2, ++variant) {
      // Just over the kerb to the east of the lane, so shoppers keep to the pavement. The variant
      // also staggers where they start: variant 3, the first in the second band, sets out from z
      // 13.
      const float x = kLanes[band][i].high() + 0.35f, side = band ? 1 : -1;
      addStroller(root, art::outfitOf(Land::kDesert, variant), {x, kKerb, side * (10 + variant)},
                  {x, kKerb, side * 55});
    }
  }
}

}  // namespace

const StreetPlan& lanes() {
  static const StreetPlan kPlan = [] {
    StreetPlan plan;
    for (std::size_t band = 0; band < kCrossStreets.size(); ++band) {
      const Strip& cross = kCrossStreets[band];
      // The last cross street has no lanes beyond it, and takes its ends from the band before.
      const std::vector<Strip>& joined = kLanes[std::min(band, kLanes.size() - 1)];
      plan.push_back({{joined.front().middle, 0, cross.middle},
                      {joined.back().middle, 0, cross.middle},
                      cross.width});
      if (band == kLanes.size()) break;
      for (const Strip& lane : joined) {
        // A lane that carries straight on from the last band is one street with it.
        const Vec3 from(lane.middle, 0, cross.middle),
            to(lane.middle, 0, kCrossStreets[band + 1].middle);
        // The test on x is needed because a cross street also ends where its easternmost lane
        // begins; without it, that street would be bent up the lane. The last band shares all its
        // lanes with the one before, so kWestLane becomes a single street from z 0 to 92.2.
        const auto before = std::ranges::find_if(
            plan, [&](const Street& it) { return it.to == from && it.from.x == from.x; });
        before == plan.end() ? plan.push_back({from, to, lane.width}) : void(before->to = to);
      }
    }
    return plan;
  }();
  return kPlan;
}

void buildBazaar(Object& root) {
  art::Terrain terrain(Land::kDesert, 145);
  terrain.cell = 12;
  terrain.cellsOut = 12;
  terrain.solidReach = 120;
  art::Scenery scenery(root, terrain);
  // Paving and building draw on the same random sequence, so a change to the number of stones also
  // alters the sizes of palms and outer houses.
  pave(root, scenery);
  buildBlocks(root, scenery);
  addLandmarks(root, scenery);
  addShoppers(root);
  scenery.skyline(Land::kDesert, 300);
  scenery.finish();
}

}  // namespace wf::errands
