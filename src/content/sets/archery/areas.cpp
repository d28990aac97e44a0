/*
 * Turns an area number or a land into a dressed site: a table gives the dressing function, a Site
 * is made on the root, the function places its things, and finish() comes last.
 */
#include "content/sets/archery/areas.h"

#include "content/sets/archery/endless.h"

namespace wf::archery {
namespace {

using art::Land;

struct Area {
  Land land;
  void (*dress)(Site&);
  std::vector<Pond> ponds;  ///< By outlook, where there is water.
};

const Array<Area> kAreas{
    {Land::kFarm, orchard},
    {Land::kFarm, marketSquare},
    {Land::kFarm, millPond, {{{5, 26}, {14, 12}}, {{2, 32}, {21, 11}}}},
    {Land::kFarm, barnyard},
    {Land::kDesert, oasis, {{{4, 31}, {13, 9.5f}}, {{-0.5f, 27}, {9.5f, 11.5f}}}},
    {Land::kDesert, bazaar},
    {Land::kDesert, canyon},
    {Land::kDesert, ruins},
    {Land::kSnow, pineCamp},
    {Land::kSnow, frozenLake, {{{0, 30}, {26, 22}, true}, {{2, 29}, {30, 21}, true}}},
    {Land::kSnow, village},
    {Land::kSnow, fort},
};

/// By Land.
constexpr std::array kEndlessGrounds{riverMeadow, desertRiver, mountainStream};

}  // namespace

void buildArea(Object& root, int area, const LevelDesign& design) {
  const auto& [land, dress, ponds] = kAreas[area];
  // `view` is the index into the ponds, so a watered area needs a pond for each view its designs
  // use. Area 2 in view 1 takes the pond at {2, 32} and the number 7; area 11 in view 1 reaches
  // 34, still below the 40 from which the endless grounds count.
  Site site(root, land, design, ponds.empty() ? std::nullopt : std::optional(ponds[design.view]),
            3 * area + design.view);
  dress(site);
  site.finish();
}

void buildEndlessGround(Object& root, Land land) {
  // Nothing is built on these stands; they keep the sky over the stream clear of trees.
  static const LevelDesign kOpenSky{
      .stands = {{{}, "........", -20, 29}, {{}, "........", 0, 29}, {{}, "........", 20, 29}}};
  const int index = static_cast<int>(land);
  // Half the stream's width of 7 on either side of 21 puts the water between 17.5 and 24.5.
  Site site(root, land, kOpenSky, Pond{{0, kStreamDistance}, {150, kStreamWidth / 2}}, 40 + index);
  kEndlessGrounds.at(index)(site);
  site.finish();
}

}  // namespace wf::archery
