// The desert, in the golden afternoon.
#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/sets/archery/areas.h"

namespace wf::archery {
namespace {

using namespace art;

constexpr Color kDryGrass = rgb(0xb7a24a), kPaving = rgb(0xe9d2ab);

Site::Models palms() { return variants(3, palm); }

/// The scrub and stones that all the desert has.
void desert(Site& site) {
  // The places call desert() last, once their own buildings, paths and clearings are down. The
  // three rocks are built once and shared by the groves below.
  const Site::Models rocks = variants(3, [](int i) { return rock(Land::kDesert, i); });
  site.carpet(
      {grassTuft(kDryGrass), grassTuft(rgb(0x8fa048)), grassTuft(kDryGrass), flowers(kPlum)}, 44,
      2.5f, 10);
  // Takes over at 10, where the denser near carpet ends.
  site.carpet({grassTuft(kDryGrass), grassTuft(rgb(0x8fa048))}, 90, 10, 36);
  site.grove(rocks, 22, 3, 14, 0.25f);
  site.grove(rocks, 16, 12, 50, 0.9f);
  site.grove({cactus(0), cactus(1), rocks[0]}, 34, 55, 130, 1.8f);
}

void cliffs(Site& site, Spot from, Spot to, int count, Vec3 size) {
  // Makes as many cliffs as the row has places. The factor on the height steps through 0.75, 0.92,
  // 1.09 and 1.26 and then starts again, so a row of five with a height of 11 gets 8.25, 10.12,
  // 11.99, 13.86 and 8.25.
  site.row(variants(count,
                    [&](int i) {
                      return cliff(Land::kDesert, size * Vec3(1, 0.75f + 0.17f * (i * 5 % 4), 1),
                                   i + count);
                    }),
           from, to, count);
}

}  // namespace

void oasis(Site& site) {
  // Mirrors the layout between the two outlooks: the scarlet pavilion is at bearing -12 in view 0
  // and at 12 in view 1. Spots written without `side` stay where they are in both.
  const float side = site.view == 0 ? 1 : -1;
  site.put(pavilion(kScarlet), {side * -12, 48}, 0, 1.4f);
  site.put(pavilion(kAzure), {side * 34, 36}, 0, 1.2f);
  site.put(site.view == 0 ? pyramid() : domedHall(), {side * 13, site.view == 0 ? 170.f : 78.f}, 35,
           site.view == 0 ? 1.2f : 1.6f);
  site.put(camel(), {-37, 21}, -60, 1.15f);
  site.put(camel(), {side * -3, 45}, 80, 1.3f);
  site.put(rug(kPlum), {38, 15}, 20, 1.4f);
  // The shore ranges are shares of the pond's size, with 1 at the water's edge, so all three of
  // these rings stand on dry ground. They need the pond that the area's row in the table supplies.
  site.shore(palms(), 34, 1.15f, 1.6f);
  site.shore({reeds(), bush(1, site.palette.foliage)}, 50, 1.03f, 1.2f);
  site.shore({grassTuft(kLeaf), flowers(kScarlet), grassTuft(kMoss)}, 130, 1.08f, 1.35f);
  site.grove(palms(), 12, 13, 36, 1.2f);
  site.grove({clayPot(0), clayPot(1), sack()}, 9, 10, 24);
  desert(site);
}

void bazaar(Site& site) {
  const float side = site.view == 0 ? 1 : -1;
  // View 0 uses houses 0 to 4 and view 1 uses 1 to 5, so the same rows look different from the
  // other side.
  const Site::Models houses = variants(5, [&](int i) { return adobeHouse(i + site.view); });
  site.scenery.clearing({0, 25}, {24, 18}, kPaving);
  site.row(houses, {-27, 47}, {-8, 43}, 3, 1.3f);
  // Fills the gap that the house rows leave between bearings -8 and 9.
  site.put(archway(), {0, 43}, 0, 1.3f);
  site.row(houses, {9, 43}, {27, 47}, 3, 1.3f);
  site.row(houses, {-70, 22}, {-36, 40}, 4, 1.25f);
  site.row(houses, {36, 40}, {70, 22}, 4, 1.25f);
  site.put(domedHall(site.view == 0 ? kTeal : kBrass), {side * 10, 68}, side * 20, 1.8f);
  site.put(minaret(), {side * -14, 60}, 0, 1.5f);
  site.put(minaret(kAzure), {side * 27, 70}, 0, 1.4f);
  site.scenery.place(bunting(46), {0, 8, 38}, side * 5);
  // The rugs lie at bearings -35, -21, -7, 7, 21 and 35, by turns 14.5 and 21.5 away, each turned
  // 25 degrees further than the last.
  for (int i = 0; i < 6; ++i)
    site.put(rug(cycled(kDyes, i)), {-35 + 14.f * i, 14.5f + i % 2 * 7}, 25.f * i, 1.3f);
  for (const float edge : {-1.f, 1.f}) {
    site.put(palm(edge > 0), {edge * 46, 17}, 90 * edge, 1.2f);
    site.put(clayPot(edge > 0), {edge * 40, 14}, 0, 1.3f);
    site.put(banner(edge > 0 ? kPlum : kTeal), {edge * 38, 27}, 0, 1.3f);
  }
  site.put(camel(), {side * -19, 38}, 80, 1.3f);
  site.grove(palms(), 16, 48, 66, 1.7f);
  desert(site);
}

void canyon(Site& site) {
  const float side = site.view == 0 ? 1 : -1;
  site.scenery.path(
      {{side * -16, 4}, {side * -4, 14}, {side * 3, 26}, {side * 2, 44}, {side * 10, 70}}, 5,
      site.palette.path, true);
  // The two long walls run inward and back from the flanks and stop at bearings -24 and 26, which
  // leaves the middle open for the path and the targets. The two shorter rows, further off, swap
  // sides with the view.
  cliffs(site, {-78, 27}, {-24, 58}, 5, {15, 11, 12});
  cliffs(site, {26, 58}, {78, 28}, 5, {15, 15, 12});
  cliffs(site, {side * -17, 70}, {side * -3, 86}, 3, {20, 22, 18});
  cliffs(site, {side * 15, 120}, {side * 26, 92}, 3, {16, 30, 16});
  site.put(site.view == 0 ? lookout() : ridgeTent(kCloth), {side * 13, 46}, 20, 1.5f);
  site.grove({cactus(0), cactus(1), cactus(2), deadTree()}, 22, 10, 50, 1.15f);
  site.grove({barrel(), crate()}, 6, 10, 22);
  desert(site);
}

void ruins(Site& site) {
  const Site::Models colonnade{column(6), column(6), column(3, true), column(6),
                               column(4.2f, true)};
  const Site::Models walls = variants(3, ruinedWall);
  site.scenery.clearing({0, 24}, {13, 16}, rgb(0x9fc4b8));
  site.put(pyramid(), {site.view == 0 ? -15.f : 0.f, site.view == 0 ? 150.f : 125.f}, 40, 1.3f);
  site.put(pyramid(), {site.view == 0 ? 8.f : 26.f, 210}, 25);
  site.row(colonnade, {-56, 19}, {-20, 50}, 7, 1.2f);
  site.row(colonnade, {22, 52}, {56, 20}, 7, 1.2f);
  // The colonnades end at bearings -20 and 22. What stands in the opening between them tells the
  // two outlooks apart.
  if (site.view == 0) {
    site.put(archway(), {-4, 48}, 0, 1.7f);
    site.row(walls, {5, 50}, {18, 54}, 2, 1.4f);
  } else {
    // The obelisks at -8 and 8 frame the nearer pyramid, which stands at bearing 0 in this view.
    for (const float side : {-1.f, 1.f}) site.put(obelisk(), {side * 8, 48}, 0, 1.5f);
  }
  site.grove(walls, 10, 24, 66, 1.2f);
  site.grove({column(1, true), clayPot(2)}, 12, 10, 40);
  site.grove(palms(), 26, 22, 70, 1.4f);
  site.grove({bush(0, site.palette.foliage), bush(1, kMoss)}, 30, 12, 56, 1.2f);
  for (const float side : {-1.f, 1.f})
    site.put(banner(site.view == 0 ? kTeal : kScarlet), {side * 36, 27}, 0, 1.4f);
  desert(site);
}

void desertRiver(Site& site) {
  site.put(pyramid(), {14, 150}, 38, 1.3f);
  site.put(pyramid(), {-8, 220}, 20);
  site.put(pavilion(kTeal), {-20, 44}, 0, 1.3f);
  site.put(obelisk(), {28, 44}, 0, 1.2f);
  site.put(camel(), {-10, 40}, 70, 1.2f);
  // A spot 39 away at bearing 50 is 39 * cos 50 = 25 deep, just past the far bank at 24.5. The
  // ends of the next row, 27 away at bearing 52, are 16.6 deep, just short of the near bank at
  // 17.5. Moving the stream means moving both rows.
  site.row({reeds(), bush(0, site.palette.foliage), reeds()}, {-50, 39}, {50, 39}, 24);
  site.row({reeds(), grassTuft(), grassTuft(kMoss)}, {-52, 27}, {52, 27}, 30, 0.8f);
  site.grove(palms(), 26, 13, 55, 1.25f);
  desert(site);
}

}  // namespace wf::archery
