/*
 * Holds the ten parking levels as one table of routes and obstacles, and hands out a row by its
 * number. Points are on the ground in (x, z) and lean on the car park's own measures, so a way
 * that ends at a column and a row ends in the middle of a bay. The gameplay builder turns
 * `forward` and `backward` into the line to drive and puts the marked bay at the end of it. Moving
 * a row's last point therefore moves the target, its beacon and the cars that hem it in.
 */
#include "content/sets/parking/levels.h"

#include "content/sets/parking/car_park.h"
#include "content/sets/parking/parking.h"
#include "engine/scene/ref.h"

namespace wf::parking {
namespace {

// The lanes of the ring road in which one drives anticlockwise, and its outer kerbs.
constexpr float kSouth = -kRing.y - 2, kNorth = kRing.y + 2, kEast = kRing.x + 2, kWest = -kEast;
// 4.4 out from the centre line of a road that reaches 6 to each side, so the middle of a car
// stands 1.6 from the road's edge.
constexpr float kSouthKerb = -kRing.y - 4.4f, kNorthKerb = -kSouthKerb;
// At the south-east corner a way leaves one lane at (46, -44) and joins the next at (54, -36).
constexpr float kBend = 8;  ///< How far the ring road cuts its corners.

// Only x is wanted, so any row would do: column(5) is 16 and column(-2) is -6.4.
constexpr float column(int index) { return bayAt(index, 0).x; }

}  // namespace

// The table is built on the first call and kept, so the reference outlives the caller. A number
// out of range takes the nearest level: 0 gives the first and 11 the tenth. The clamp goes by
// kLevels, which has to match the number of rows. `forward` needs two points or more, as the car
// is turned towards the second. A way that backs into a bay from an aisle first overshoots it: the
// fourth level stops at x = 20.8, which is 8 past column 4, then reverses to 12.8 and into the
// south row.
const Level& level(int number) {
  // clang-format off
  static const Array<Level> kTable{
      {.goal = "Drive straight into the marked bay and wait until the bar is full.",
       .forward = {{0, -34}, {0, kLowerRow}},
       .crowd = 0.15f,
       .cones = {{{-2.6f, -20}, {-2.6f, -8}}, {{2.6f, -20}, {2.6f, -8}}}},
      {.goal = "Turn right along the aisle, then left into the marked bay.",
       .forward = {{0, -34}, {0, -12.5f}, {column(5), -12.5f}, {column(5), kLowerRow}},
       .crowd = 0.2f,
       .cones = {{{-4, -15}, {-4, -7}}, {{22, -15}, {22, -7}}}},
      {.goal = "Find the way in, and park nose first between the cars on the far side.",
       .forward = {{-30, kSouth}, {0, kSouth}, {0, -kAisle}, {-kEndAisle, -kAisle}, {-kEndAisle, 8},
                   {column(-2), 8}, {column(-2), kNorthRow}},
       .crowd = 0.3f,
       .cones = {{{5, -15}, {5, -7}}}},
      {.goal = "Drive past the marked bay, then reverse into it.",
       .forward = {{-24, -9.5f}, {column(4) + 8, -9.5f}},
       .backward = {{column(4), -9.5f}, {column(4), kSouthRow}},
       .crowd = 0.3f,
       .cones = {{{27, -15}, {27, -7}}}},
      {.goal = "Weave through the road works and pull up at the kerb.",
       .forward = {{kEast, -10}, {kEast, kNorth - kBend}, {kEast - kBend, kNorth}, {30, kNorth},
                   {22, 39}, {12, 39}, {4, 45}, {-6, 45}, {-14, 40}, {-20, 40}, {-27, kNorthKerb},
                   {-36, kNorthKerb}},
       .crowd = 0.25f,
       .cones = {{{26, 47}, {20, 43}}, {{7, 37}, {1, 41}}},
       .barriers = {{{17, 42.5f}, {17, 48}}, {{-1, 36}, {-1, 41.5f}}, {{-17, 43.5f}, {-17, 48}}},
       .kerbside = {{-42.5f, kNorthKerb}}},
      {.goal = "Take the east gate, thread the barriers and park in the middle row.",
       .forward = {{20, kSouth}, {kEast - kBend, kSouth}, {kEast, kSouth + kBend}, {kEast, kAisle},
                   {26, kAisle}, {19, 13.2f}, {13, 13.2f}, {7, 8.4f}, {1, 8.4f}, {-5, 13},
                   {column(-5), 13}, {column(-5), kUpperRow}},
       .crowd = 0.35f,
       .cones = {{{-22, 7}, {-22, 15}}},
       .barriers = {{{16, 6.2f}, {16, 10.4f}}, {{4, 11.2f}, {4, 15.3f}}}},
      {.goal = "Parallel park: pull up beside the front car and reverse into the gap.",
       .forward = {{-34, -43}, {26, -43}},
       .backward = {{23, -43}, {18.5f, kSouthKerb}, {14, kSouthKerb}},
       .crowd = 0.25f,
       .kerbside = {{-14, kSouthKerb}, {-8, kSouthKerb}, {8, kSouthKerb}, {25, kSouthKerb},
                    {31, kSouthKerb}}},
      {.goal = "The aisles are closed off. Go the long way round and reverse in.",
       .forward = {{0, -36}, {0, -kAisle}, {kEndAisle, -kAisle}, {kEndAisle, 12.5f},
                   {column(-3) - 8, 12.5f}},
       .backward = {{column(-3), 12.5f}, {column(-3), kUpperRow}},
       .crowd = 0.42f,
       .cones = {{{22.5f, -5}, {22.5f, 5}}, {{30.5f, -8}, {30.5f, 4}}},
       .barriers = {{{-4.5f, -15.3f}, {-4.5f, -6.2f}}, {{-23, 6.2f}, {-23, 15.3f}}}},
      {.goal = "There is no room to turn. Reverse all the way down the lane and into the bay.",
       .forward = {{-kEndAisle, 0}, {-kEndAisle, 2}},
       .backward = {{-kEndAisle, -9.5f}, {column(3), -9.5f}, {column(3), kSouthRow}},
       .crowd = 0.42f,
       .cones = {{{-19, -13}, {2, -13}}, {{15, -15}, {15, -7}}},
       .barriers = {{{-31, 7}, {-22, 7}}, {{-30, 6}, {-30, -12}}, {{-23, 6}, {-23, -3}}}},
      {.goal = "The final test: round the town, through the barriers, and backward into the last "
               "free bay.",
       .forward = {{30, kNorth}, {kWest + kBend, kNorth}, {kWest, kNorth - kBend}, {kWest, 16},
                   {-49, 8}, {-49, 0}, {-55, -8}, {kWest, kSouth + kBend}, {kWest + kBend, kSouth},
                   {0, kSouth}, {0, -kAisle}, {-kEndAisle, -kAisle}, {-kEndAisle, 9},
                   {column(2) + 8, 9}},
       .backward = {{column(2), 9}, {column(2), kNorthRow}},
       .crowd = 0.5f,
       .cones = {{{-57, 13}, {-53, 7}}, {{-47, -4}, {-51, -9}}, {{20, 7}, {20, 15}}},
       .barriers = {{{-58, 4}, {-52.5f, 4}}, {{-51.5f, -12}, {-46, -12}}, {{4.5f, -15.3f},
                    {4.5f, -6.2f}}}},
  };
  // clang-format on
  return kTable[std::clamp(number, 1, kLevels) - 1];
}

}  // namespace wf::parking
