// The snowy mountains, at dusk.
#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/sets/archery/areas.h"

namespace wf::archery {
namespace {

using namespace art;

Site::Models pines() {
  return variants(3, [](int i) { return pine(i, true); });
}

/// The stones, forests and falling snow that all the mountains have.
void winter(Site& site) {
  // Three variants of rock are made once and shared by both rock groves, the near one from 3 to 13
  // and the far one from 12 to 48.
  const Site::Models rocks = variants(3, [](int i) { return rock(Land::kSnow, i); });
  site.carpet({grassTuft(rgb(0xa89878)), grassTuft(rgb(0x7f8f86))}, 40, 2.5f, 16);
  site.grove(rocks, 16, 3, 13, 0.3f);
  site.grove(rocks, 14, 12, 48);
  // These pines begin at 52, exactly where the groves in pineCamp and mountainStream end, so the
  // forest carries on without a bare ring. The distant pines then start at 80, where this grove
  // stops.
  site.grove(pines(), 40, 52, 80, 1.6f);
  site.grove({distantPine(true)}, 190, 80, 200, 2);
  addSnowfall(site.root, {0, kRise + 1, 9});
}

void litFire(Site& site, Spot spot) {
  site.put(campfire(), spot, 0, 1.2f);
  // The flames hang on the site's root and not on the campfire model, so they need the ground
  // height at the spot. They repeat the model's scale of 1.2 and must change along with it.
  addFire(site.root, site.groundAt(spot) + kUp * 0.2f, 1.2f);
}

// Puts a cabin on the spot and works out where its chimney ends up. The smoke belongs to the
// site's root, so the chimney's offset has to be turned and scaled here just as the cabin is: at
// bearing 16 with a turn of 20 it is rotated by 216 degrees, then multiplied by kScale.
void smokingCabin(Site& site, Spot spot, int variant, float turn) {
  constexpr float kScale = 1.35f;
  site.put(logCabin(variant), spot, turn, kScale);
  addSmoke(site.root, site.groundAt(spot) +
                          fromEuler({0, spot.bearing + 180 + turn, 0}) * kCabinChimney * kScale);
}

void lanterns(Site& site, std::initializer_list<Spot> spots) {
  for (const Spot spot : spots) site.put(lantern(), spot, 0, 1.25f);
}

}  // namespace

void pineCamp(Site& site) {
  site.scenery.path({{12, 4}, {3, 13}, {-2, 24}, {1, 38}, {-3, 52}}, 2.6f, site.palette.path, true);
  if (site.view == 0) {
    for (const Spot spot : {Spot{-15, 40}, {3, 43}, {17, 39}, {40, 21}}) {
      // The distance doubles as the index of the dye: 40, 43, 39 and 21. Moving a tent nearer or
      // further can therefore change its colour too.
      site.put(ridgeTent(cycled(kDyes, static_cast<int>(spot.distance))), spot, 25, 1.5f);
    }
    litFire(site, {-6, 23});
  } else {
    smokingCabin(site, {-16, 48}, 1, -25);
    site.put(lookout(), {22, 48}, 20, 1.5f);
    litFire(site, {39, 15});
  }
  site.grove({woodpile(), fallenLog(), stump()}, 18, 10, 44, 1.2f);
  site.grove({deer()}, 4, 30, 48, 1.2f);
  site.grove(pines(), 44, 13, 52, 1.2f);
  winter(site);
}

void frozenLake(Site& site) {
  // Mirrors the scene between views: the cabin is at bearing 16 in view 0 and at -16 in any other.
  const float side = site.view == 0 ? 1 : -1;
  smokingCabin(site, {side * 16, 60}, site.view, side * 20);
  site.put(site.view == 0 ? ridgeTent(kScarlet) : pavilion(kAzure), {side * -9, 56}, 20, 1.5f);
  // The boat is placed by x, height and z, unlike its neighbours, which go by bearing and
  // distance.
  site.scenery.place(rowingBoat(kScarlet), {side * -13, 1.2f, 38}, 60, 1.3f);
  if (site.view == 1) site.put(pavilion(kScarlet), {24, 58}, 0, 1.5f);
  site.shore(pines(), 60, 1.15f, 1.5f);
  site.shore({rock(Land::kSnow, 4), reeds()}, 50, 1.02f, 1.12f);
  site.shore({lantern()}, 14, 1.08f, 1.1f);
  winter(site);
}

void village(Site& site) {
  const float side = site.view == 0 ? 1 : -1;
  // Adding the view shifts each variant number, so the same rows start with a different cabin in
  // another view.
  const Site::Models cabins = variants(4, [&](int i) { return logCabin(i + site.view); });
  site.scenery.clearing({0, 24}, {17, 14}, site.palette.path);
  site.scenery.path({{0, 36}, {side * -3, 46}, {side * -2, 70}}, 4, site.palette.path);
  site.put(chapel(), {side * -11, 56}, side * -25, 1.45f);
  smokingCabin(site, {side * 7, 46}, 2, 15);
  smokingCabin(site, {side * 20, 45}, 3, -10);
  smokingCabin(site, {side * -25, 46}, 0, 10);
  // The two rows fill the flanks from about 36 to 68 on either side. They are not multiplied by
  // `side`, because the chapel and smoking cabins that swap over stay within 25 of the middle.
  site.row(cabins, {-68, 22}, {-37, 38}, 3, 1.3f);
  site.row(cabins, {36, 38}, {68, 22}, 3, 1.3f);
  site.put(pine(5, true), {side * -2, 42}, 0, 1.3f);
  site.scenery.place(bunting(42), {0, 7.5f, 38}, side * -7);
  lanterns(site, {{-38, 14}, {39, 15}, {-33, 29}, {33, 31}, {14, 39}, {-17, 40}});
  site.grove({snowman(), woodpile(), art::sled()}, 10, 11, 36, 1.1f);
  winter(site);
}

void fort(Site& site) {
  // The z of the wall's middle stretch. Path, gatehouse, banners and bunting are measured from it,
  // so they move with the wall.
  const float depth = site.view == 0 ? 46 : 44;
  // Corners as x and z. View 0 faces a wide front whose ends come forward to 40; the other views
  // stand in a courtyard whose side walls run from 6 back to `depth`.
  const std::vector<Vec2> curtain =
      site.view == 0 ? std::vector<Vec2>{{-40, 40}, {-20, depth}, {20, depth}, {40, 40}}
                     : std::vector<Vec2>{{-24, 6}, {-26, depth}, {26, depth}, {24, 6}};
  site.scenery.line(stoneWall(true), kStoneWallLength, curtain, Solid::kMesh);
  // A tower covers each joint and each end of the wall, so a corner added to `curtain` gets its
  // own.
  for (const Vec2& corner : curtain)
    site.scenery.place(stoneTower(true), {corner.x, 0, corner.y}, 180, 1.15f, Solid::kMesh);
  site.scenery.path({{2, 8}, {0, 24}, {0, depth}}, 4, site.palette.path, true);
  site.put(gatehouse(true), {0, depth - 1}, 0, 1.45f);

  if (site.view == 0) {
    site.row({palisade()}, {-66, 17}, {-43, 27}, 5);
    site.row({palisade()}, {44, 27}, {66, 17}, 5);
    site.grove(pines(), 14, 20, 40, 1.2f);
  } else {
    site.scenery.clearing({0, 25}, {20, 16}, site.palette.path);
    site.grove({barrel(), crate(), woodpile(), ridgeTent(kScarlet)}, 16, 12, 40, 1.1f);
  }
  if (site.view == 2) site.scenery.place(bunting(50), {0, 10, depth - 3});
  // The keep rises behind the wall.
  const float keep = site.view == 1 ? -14 : site.view == 2 ? 12 : 0;
  // At 72 the keep is well beyond the wall, so it needs the scale of 2.4 to show above it. Its two
  // lesser towers stand 8 to either side and 4 nearer.
  site.put(stoneTower(true), {keep, 72}, 0, 2.4f);
  for (const float side : {-1.f, 1.f}) {
    site.put(stoneTower(true), {keep + side * 8, 68}, 0, 1.6f);
    site.put(banner(site.view == 1 ? kSaffron : kScarlet), {side * 9, depth - 4}, 0, 1.6f);
    litFire(site, {side * 41, 14});
  }
  winter(site);
}

void mountainStream(Site& site) {
  smokingCabin(site, {-17, 47}, 0, -20);
  site.put(chapel(), {19, 64}, 30, 1.3f);
  litFire(site, {-30, 13});
  lanterns(site, {{-34, 32}, {0, 33}, {34, 32}});
  // The stream's edge is one line at distance 39, behind the lanterns at 32 to 33 and in front of
  // the cabin at 47.
  site.row({rock(Land::kSnow, 5), rock(Land::kSnow, 6), reeds()}, {-50, 39}, {50, 39}, 20, 0.8f);
  site.grove({deer(), snowman()}, 6, 32, 44, 1.2f);
  site.grove(pines(), 36, 13, 52, 1.2f);
  winter(site);
}

}  // namespace wf::archery
