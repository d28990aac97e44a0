// The green farmland, in the morning.
#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/sets/archery/areas.h"

namespace wf::archery {
namespace {

using namespace art;

constexpr Color kBlossom = rgb(0xffb3cf), kCobbles = rgb(0xcbbfae);

/// The grass, flowers, hedges and woods that all the farmland has.
void countryside(Site& site) {
  // Plain grass is listed twice to give it a larger share of the mix. Like desert(), this is
  // called last by the places that use it.
  site.carpet(
      {grassTuft(), grassTuft(rgb(0x8ccb45)), flowers(kWhite), grassTuft(), flowers(kSaffron)}, 90,
      2.5f, 10);
  site.carpet({grassTuft(), flowers(kWhite), grassTuft(rgb(0x8ccb45)), flowers(kBlossom)}, 170, 10,
              34);
  site.grove({bush(0), bush(1, kMoss), rock(Land::kFarm)}, 26, 9, 46);
  // Full trees stop at 80, where the distant ones take over and carry the woods on to 210.
  site.grove({broadleafTree(0), broadleafTree(1, kMoss), poplar()}, 24, 46, 80, 1.35f);
  site.grove({distantTree(0), distantTree(1, kMoss), distantTree(2)}, 150, 80, 210, 1.6f);
}

// Corners are plain Vec2 points, unlike the bearing and distance of the Spots that put() and row()
// take.
void fenceOff(Site& site, const std::vector<Vec2>& corners, Color color = kPaleWood) {
  site.scenery.line(fence(color), kFenceLength, corners, Solid::kMesh);
}

// The smoke is an object of its own, so the chimney's place has to be worked out: its offset is
// turned by the bearing plus 180, scaled like the cottage and added to the ground below. At
// bearing -18 that is a turn of 162 degrees. Giving put() another turn or scale without changing
// the sum would part the smoke from the chimney.
void smokingCottage(Site& site, Spot spot, int variant) {
  constexpr float kScale = 1.3f;
  site.put(cottage(variant), spot, 0, kScale);
  addSmoke(site.root,
           site.groundAt(spot) + fromEuler({0, spot.bearing + 180, 0}) * kCottageChimney * kScale);
}

// The windmill goes straight onto the root instead of through put(), so its ground is reserved by
// hand. The 9 does not grow with `scale`. A turn of 195 instead of 180 shows it 15 degrees off
// square.
void windmill(Site& site, Spot spot, float scale) {
  addWindmill(site.root, site.groundAt(spot), spot.bearing + 195).setLocalScale(scale);
  site.scenery.keepClear(spot, 9);
}

}  // namespace

void orchard(Site& site) {
  const float side = site.view == 0 ? 1 : -1;
  // In view 0 the odd trees are pink broadleaf ones and the even ones bear fruit; in view 1 all
  // four are fruit trees.
  const Site::Models trees = variants(4, [&](int i) {
    return site.view == 0 && i % 2 ? broadleafTree(i, kBlossom) : fruitTree(i, kWhite);
  });
  site.scenery.path(
      {{-9 * side, 6}, {-1 * side, 17}, {5 * side, 26}, {4 * side, 36}, {9 * side, 46}}, 2.4f,
      site.palette.path, true);
  // Each rank is further away, nearer the middle and one tree longer: the first has 3 trees from
  // bearing 58 to 19, at 17 to 28, and the last has 5 from 38 to 5, at 37 to 44.
  for (int rank = 0; rank < 3; ++rank) {
    site.row(trees, {-side * (58 - 10.f * rank), 17 + 10.f * rank},
             {-side * (19 - 7.f * rank), 28 + 8.f * rank}, 3 + rank, 1.05f);
  }
  site.row(trees, {side * 50, 17}, {side * 24, 36}, 4, 1.05f);
  smokingCottage(site, {side * 11, 50}, site.view);
  windmill(site, {-side * 9, 84}, 1.7f);
  // This fence ends at 2 and the next begins at 7, which leaves a gateway for the path, whose bend
  // at {5, 26} lies just behind it.
  fenceOff(site, {{-24 * side, 12}, {-12 * side, 22}, {-3 * side, 25}, {2 * side, 25}});
  fenceOff(site, {{7 * side, 25}, {12 * side, 19}, {15 * side, 9}});
  site.put(scarecrow(), {side * 2, 30});
  site.put(haystack(), {side * 19, 30});
  site.grove({basket(kLeaf), crate(), sack()}, 9, 9, 22);
  site.grove({sheep()}, 7, 24, 42);
  countryside(site);
}

void marketSquare(Site& site) {
  // The second argument is 2 or 3: the remainder of 0, 1 or 2 is halved to 0, 0 or 1. View 0 gets
  // 2, 2, 3, 2, 2, 3 and view 1 gets 2, 3, 2, 2, 3, 2.
  const Site::Models houses =
      variants(6, [&](int i) { return townHouse(i + 3 * site.view, 2 + (i + site.view) % 3 / 2); });
  site.scenery.clearing({0, 26}, {25, 19}, kCobbles);
  site.row(houses, {-24, 48}, {24, 48}, 6, 1.25f);
  site.row(houses, {-72, 22}, {-32, 44}, 5, 1.15f);
  site.row(houses, {32, 44}, {72, 22}, 5, 1.15f);
  site.put(site.view == 0 ? fountain() : well(), {site.view == 0 ? -12.f : -5.f, 34}, 0, 1.5f);
  site.put(site.view == 0 ? stoneTower() : silo(), {site.view == 0 ? -8.f : 14.f, 66}, 0, 2.1f);
  // The bearing also picks the dye, so moving a stall sideways can change its colour.
  for (const Spot spot : {Spot{-35, 30}, {33, 31}, {22, 39}}) {
    site.put(marketStall(cycled(kDyes, static_cast<int>(spot.bearing)), false), spot, 0, 1.3f);
  }
  for (const Spot spot : {Spot{-36, 15}, {38, 16}, {-21, 40}, {14, 41}})
    site.put(lantern(), spot, 0, 1.3f);
  site.scenery.place(bunting(44), {0, 8.5f, 39}, site.view ? 6 : -6);
  // Pairs on both flanks, except that the added 3 puts the hens at bearings -6 and 12, out of step
  // with the rest.
  for (const float side : {-1.f, 1.f}) {
    site.put(bench(), {side * 44, 13});
    site.put(broadleafTree(side > 0), {side * 50, 16}, 0, 0.9f);
    site.put(barrel(), {side * 33, 22});
    site.put(hen(), {side * 9 + 3, 9 + 2.f * site.view}, 70 * side);
  }
  countryside(site);
}

void millPond(Site& site) {
  const Spot mill = site.view == 0 ? Spot{22, 44} : Spot{-22, 48};
  addWatermill(site.root, site.groundAt(mill), site.view == 0 ? 140 : 100).setLocalScale(1.6f);
  // Reserved by hand, as the watermill does not go through put() either.
  site.scenery.keepClear(mill, 10);
  site.view == 0 ? smokingCottage(site, {-14, 52}, 2) : windmill(site, {12, 62}, 1.5f);
  site.scenery.place(jetty(7), site.view == 0 ? Vec3(18.5f, 0, 21) : Vec3(15, 0, 21.5f),
                     site.view == 0 ? -70 : -15);
  site.scenery.path({{-22, 4}, {-14, 13}, {-19, 26}, {-17, 44}}, 2, site.palette.path, true);
  // Shares of the pond's size again: reeds on the edge, lily pads and ducks below 1 on the water,
  // trees well outside it.
  site.shore({reeds()}, 70, 1, 1.12f);
  site.shore({lilyPad()}, 34, 0.55f, 0.92f);
  site.shore({duck()}, 6, 0.3f, 0.8f);
  site.shore({poplar(), broadleafTree(2)}, 16, 1.25f, 1.6f);
  site.grove({broadleafTree(3), broadleafTree(1, kMoss)}, 7, 14, 30);
  countryside(site);
}

void barnyard(Site& site) {
  const float side = site.view == 0 ? 1 : -1;
  site.scenery.clearing({0, 22}, {16, 13}, site.palette.path);
  site.scenery.path({{0, 32}, {side * 8, 40}}, 4, site.palette.path);
  site.put(barn(), {side * 15, 48}, side * 22, 1.5f);
  site.put(silo(), {side * 29, 46}, 0, 1.4f);
  site.put(silo(), {side * 35, 50}, 0, 1.1f);
  site.view == 0 ? windmill(site, {-22, 60}, 1.5f) : smokingCottage(site, {6, 52}, 1);
  site.put(well(), {-36, 21});
  site.put(art::cart(), {37, 22}, 50, 1.2f);
  fenceOff(site, {{-19, 6}, {-20, 22}, {-15, 36}, {-3, 38}}, kCloth);
  fenceOff(site, {{19, 6}, {21, 22}, {17, 36}}, kCloth);
  site.grove({cow(), haystack(), cow()}, 12, 26, 48, 1.2f);
  site.grove({pig(), hayBale(), sunflower(), sunflower()}, 20, 11, 32, 1.15f);
  // Forty times the bearing turns the hens by -120, 120 and 40 degrees, so that no two face the
  // same way.
  for (const Spot spot : {Spot{-3, 11}, {3, 12.5f}, {1, 9.5f}})
    site.put(hen(), spot, 40 * spot.bearing);
  countryside(site);
}

void riverMeadow(Site& site) {
  windmill(site, {16, 58}, 1.6f);
  smokingCottage(site, {-18, 50}, 0);
  site.put(barn(), {-33, 62}, 30, 1.3f);
  fenceOff(site, {{-34, 31}, {-10, 34}, {12, 33}, {36, 30}});
  // Lines the banks of the stream at the same spots as desertRiver(), so these two rows also
  // depend on its distance and width.
  site.row({reeds(), bush(), reeds(), sunflower()}, {-50, 39}, {50, 39}, 30);
  site.row({reeds(), flowers(kScarlet), flowers(kWhite)}, {-52, 27}, {52, 27}, 26, 0.8f);
  site.grove({cow(), sheep(), sheep(), haystack()}, 14, 34, 50, 1.2f);
  site.grove({broadleafTree(0, kBlossom), fruitTree(1, kWhite)}, 12, 14, 46);
  countryside(site);
}

}  // namespace wf::archery
