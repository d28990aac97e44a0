/*
 * Holds the table of the cargo levels and hands out one row by its number. A row joins the texts
 * on the screen with the function that builds the level and the data this function reads: ways to
 * drive, goods, roadworks, spots and the weave of the heaps. Places are given as x and z on the
 * ground, mostly put together from the named corners of the ring road. The build functions pick
 * ways by index, so the order and number of entries in a row matter as much as their values.
 */
#include "content/sets/cargo/levels.h"

#include "content/kit/driving_rig.h"
#include "content/sets/cargo/site.h"

namespace wf::cargo {
namespace {

// The button names Scoop and Tip also stand in the task lines that addDigging writes, so a renamed
// button has to be changed in both places.
constexpr const char* kHowToDig =
    "Drive with the pads and pedals, or the arrows or WASD.\n"
    "Swing and lower the bucket into a ring, then Scoop (Space).\n"
    "Raise it over the truck, then Tip (Shift).";
constexpr const char* kHowToTip =
    "Steer on the left, drive on the right. Lever down reverses.\n"
    "Keys: arrows or WASD drive, Shift brakes, Space tips.";
constexpr const char* kHowToStack =
    "Drive through each ring with the pads and pedals, or WASD.\n"
    "Near a rack, press Line up (Space) and hold Fork up (E).\n"
    "Pull the lever down to back out.";
constexpr const char* kHowToHoist =
    "Drive to the crane and start its winch (Space).\n"
    "Swing (A, D), Boom (W, S) and Reach (E, Q) move the hook.\n"
    "The white ring shows what it hangs over.";
constexpr const char* kHowToGrab =
    "Swing (A, D), Boom (W, S) and Reach (E, Q) move the grab.\n"
    "The white ring shows what it hangs over.\n"
    "Get close, then hold Grab (Space) or Release (Shift).";

constexpr Vec2 kGate{0, -47}, kMiddle{0, 0};
constexpr Vec2 kN{0, kNorth}, kE{kEast, 0}, kS{0, kSouth}, kW{kWest, 0};
// Each of the four sides has a zero in one coordinate, so adding two neighbours gives the corner
// between them: kN + kE is {kEast, kNorth}.
constexpr Vec2 kNE = kN + kE, kSE = kS + kE, kSW = kS + kW, kNW = kN + kW;

/// The truck's ways, then the lifter's to its three racks. From a rack it backs out to the first
/// corner of the next way, as it does for `home`.
std::vector<Way> withStacking(std::vector<Way> ways, Way home) {
  // The lifter's four ways go behind those of the truck, so their indices depend on how many the
  // truck has. Both levels that use this give the truck ten ways, two to each of five deliveries,
  // which puts the lifter's first way at index 10 and `home` at 13. Adding or dropping a truck way
  // would shift them all.
  ways.insert(ways.end(), {{{9, -24}, {20, -24}, {20, -13}},
                           {{20, -22}, {20, -17}, {37, -17}},
                           {{26, -17}, {31, -17}, {31, -25}},
                           std::move(home)});
  return ways;
}

std::vector<Spot> logSpots() {
  // The height of the truck's deck and the rise from one layer of logs to the next. The logs have
  // a radius of 0.33, so a layer nested between touching logs would rise by about 0.57.
  constexpr float kDeck = 1.25f, kLayer = 0.56f;
  const Spot kLying[] = {{{-2.2f, 0, 6}, -15},    {{-4.6f, 0, 6.8f}, -35}, {{-5, 0, 3.6f}, -30},
                         {{-7.6f, 0, 3.2f}, -10}, {{2, 0, 8}, 10},         {{-5.6f, 0, 0.2f}, 15}};
  // Column offset and layer of the stacked logs, a pyramid of three, two and one, listed from the
  // bottom up so that a log comes after those it rests on. The offsets of 0.66 are the width of a
  // log, and the second layer sits halfway between.
  const Vec2 kStacked[] = {{-0.66f, 0}, {0, 0}, {0.66f, 0}, {-0.33f, 1}, {0.33f, 1}, {0, 2}};
  std::vector<Spot> spots;
  // Writes the spots in pairs, where a log lies and then where it belongs on the truck, as the
  // rows for the crane and the tanks do. Log 3, for example, goes from (-7.6, 0, 3.2) to (5.67,
  // 1.81, 4). Both lists need the same length, as one index runs through them.
  for (std::size_t i = 0; i < std::size(kLying); ++i) {
    spots.push_back(kLying[i]);
    spots.push_back({{6 + kStacked[i].x, kDeck + kLayer * kStacked[i].y, 4}});
  }
  return spots;
}

// clang-format off
const Array<Level>& levels() {
  // The position of a row is its level number, so inserting one renumbers those after it. After
  // the ways come goods, roadworks, spots and weave, and an empty pair of braces has to hold the
  // place of a field that is skipped. Deliveries by truck or lifter have two ways for each of
  // their goods, and hoisting and grabbing have two spots. The counts in the goal texts are plain
  // words: the loads to dig come from digobj::loadsOf and the heaps to flatten from roller::kGoal,
  // so the texts have to be kept in step by hand.
  static const Array<Level> kRows{
      {"Breaking Ground", "Drive to the excavator, then dig three loads of earth into the tipper.",
       kHowToDig, driveAndDig,
       {{kGate, kMiddle, kW, kSW, {-27, kSouth}}}},
      {"Gravel Run", "Tip the gravel in the yard, then take the empty truck to the gate.",
       kHowToTip, tipAndReturn,
       {{{kEast, -24}, kE, {-25, 0}, {-25, -19}}, {{-25, kSouth}, kS, {0, -51}}}},
      {"Sand and Fork", "Tip the sand, then take the fork lifter back to its yard. It steers with its back wheels!",
       kHowToTip, tipAndFetchLifter,
       {{{-14, kNorth}, kNW, {kWest, -18}, {-26, -18}}, {{-17, -12}, {0, -12}, {0, -22}, {28, -22}}}},
      {"Morning Round", "Make five deliveries round the site, then shift two pallets with the fork lifter.",
       kHowToStack, haulAndStack,
       withStacking({{kGate, {0, -22}}, {{0, -2}}, {{0, 18}}, {kN, {-22, kNorth}}, {kNW, {kWest, 20}},
                     {{kWest, -2}}, {{kWest, -20}}, {kSW, {-32, kSouth}}, {{-12, kSouth}}, {{14, kSouth}}},
                    {{31, -16}, {31, -21}, {14, -21}}),
       {&kBricks, &kPipes, &kCement, &kTimber, &kCable}},
      {"High Steel", "Drive to the crane and hoist three loads of girders onto the steel frame.",
       kHowToHoist, driveAndHoist,
       {{kGate, kS, kSE, kE, {27, 0}}},
       {&kGirders, &kGirders, &kGirders}, {},
       {{{-12, 0, 8}, -55}, {kLeftDeck}, {{12, 0, 8}, 55}, {kRightDeck}, {{-15.5f, 0, 5}, -70}, {kHighDeck}}},
      {"Timber!", "Clear the plot: load all six logs onto the truck with the grab.",
       kHowToGrab, loadLogs,
       {}, {&kLog, &kLog, &kLog, &kLog, &kLog, &kLog}, {}, logSpots()},
      {"Pipeline", "Fetch two loads of pipes. Mind the holes in the road!",
       kHowToDrive, haulByTruck,
       {{kGate, kS, kSE, {kEast, -12}}, {kNE, {14, kNorth}}, {kNW, {kWest, 14}}, {kW, kMiddle, {0, -22}}},
       {&kPipes, &kPipes}, {{25, -38.8f}, {52.8f, 16}, {-24, 33.2f}, {-25, 2.8f}}},
      {"Fork Work", "Carry three pallets across the site. The lifter steers with its back wheels!",
       kHowToDrive, haulByLifter,
       {{{38, -20}, {20, -20}}, {{0, -20}, {0, 14}}, {kN, {14, kNorth}}, {kNE, {kEast, 16}},
        {kE, {34, 0}}, {kW, {kWest, -18}}},
       {&kBricks, &kCement, &kDrums}, {{30, 38.8f}, {14, 2.8f}, {-24, -2.8f}}},
      {"Long Haul", "Two heavy loads, from one end of the site to the other.",
       kHowToDrive, haulByTruck,
       {{kGate, kS, kSW, {kWest, -14}}, {kNW, kNE, {kEast, 18}}, {kE, kMiddle, {0, 18}},
        {kN, kNW, kW, kMiddle, kS, kSE, {kEast, -16}}},
       {&kSlab, &kTimber}, {{-25, -33.2f}, {-52.8f, 17}, {-25, 38.8f}, {24, 33.2f}, {25, -2.8f}, {2.8f, -18}}},
      {"Deep Foundations", "Thread the roadworks to the excavator, then dig five loads.",
       kHowToDig, driveAndDig,
       {{kGate, kS, kSE, kNE, kNW, kSW, {-27, kSouth}}},
       {}, {{25, -33.2f}, {52.8f, -14}, {47.2f, 14}, {20, 38.8f}, {-20, 33.2f}, {-47.2f, 14}, {-52.8f, -14}}},
      {"Smooth Operator", "Tip the gravel, then flatten twenty heaps with the roller.",
       kHowToTip, tipAndRoll,
       {{{kEast, -24}, kNE, kN, {0, -18}, {-27, -18}}, {{-38, -24}, {kWest, -24}, kW, {42, 0}}},
       {}, {{47.2f, 14}, {25, 38.8f}, {-2.8f, 16}}, {}, 0.8f},
      {"Rough Going", "Tip the sand, then flatten twenty heaps that are strewn all over the road.",
       kHowToTip, tipAndRoll,
       {{kGate, kS, kSE, kE, {-25, 0}, {-25, -19}}, {{-17, -25}, {-17, kSouth}, kSW, kNW, kN, {0, -10}}},
       {}, {{25, -38.8f}, {52.8f, -18}, {24, 2.8f}}, {}, 2.8f},
      {"Rush Order", "Five deliveries through the roadworks, then two pallets with the fork lifter.",
       kHowToStack, haulAndStack,
       withStacking({{kGate, {0, -20}}, {kMiddle, {-16, 0}}, {kW, {kWest, 18}}, {kNW, {-6, kNorth}},
                     {kNE, {kEast, 18}}, {kE, {12, 0}}, {{-34, 0}}, {kW, {kWest, -18}},
                     {kSW, {-8, kSouth}}, {{20, kSouth}}},
                    {{31, -16}, {31, -21}, {0, -21}, kN, {-40, kNorth}}),
       {&kDrums, &kSlab, &kGenerator, &kGirders, &kBricks}, {{-26, 38.8f}, {22, 33.2f}, {29, -2.8f}, {-27, -38.8f}, {2.8f, 14}}},
      {"Topping Out", "Reach the crane, then hoist two floors and the water tank onto the frame.",
       kHowToHoist, driveAndHoist,
       {{kGate, kS, kSW, kNW, kNE, kE, {27, 0}}},
       {&kSlab, &kSlab, &kTank}, {{-25, -38.8f}, {-47.2f, -14}, {-52.8f, 14}, {-20, 38.8f}, {20, 33.2f}},
       {{{14.5f, 0, 7}, 65}, {kLeftDeck}, {{-13, 0, 5.5f}, -65}, {kRightDeck}, {{-13.5f, 0, 10.5f}, -50}, {kHighDeck}}},
      {"Power Up", "Take two generators the long way round on the fork lifter.",
       kHowToDrive, haulByLifter,
       {{{12, -20}, {30, -20}}, {{kEast, -20}, kNE, {-8, kNorth}}, {kNW, {kWest, 18}}, {kSW, kS, {0, 20}}},
       {&kGenerator, &kGenerator},
       {{52.8f, -2}, {47.2f, 18}, {30, 38.8f}, {10, 33.2f}, {-28, 38.8f}, {-52.8f, 0}, {-47.2f, -20}, {-25, -33.2f}, {2.8f, -18}}},
      {"Waterworks", "Set both tanks on their plinths with the grab. One is high and far.",
       kHowToGrab, setTanks,
       {}, {&kTank, &kTank}, {},
       {{{-5, 0, 3}, -60}, {{2.4f, 1.4f, 6.4f}, 20}, {{-3.4f, 0, 7.8f}, -25}, {{7.4f, 3.4f, 3.4f}, 65}}},
      {"The Last Load", "The roads are in pieces, and two more loads finish the job!",
       kHowToDrive, haulByTruck,
       {{kGate, kS, kSE, kNE, {34, kNorth}}, {kNW, kW, {-34, 0}}, {kE, kSE, kSW, {kWest, -18}},
        {kNW, kN, {0, -22}}},
       {&kTank, &kGirders},
       {{26, -33.2f}, {47.2f, -18}, {52.8f, 16}, {16, 33.2f}, {-26, 38.8f}, {-47.2f, 18}, {-16, 2.8f},
        {12, -2.8f}, {33, 2.8f}, {-25, -38.8f}, {2.8f, 17}}},
  };
  return kRows;
}
// clang-format on

}  // namespace

// Numbers count from 1, so level 1 is the first row, and the number must lie within the table. The
// rows are static, which is why a Job can keep a reference to its row instead of a copy.
const Level& level(int number) { return levels()[number - 1]; }

}  // namespace wf::cargo
