/*
 * Builds boats, a raft and a buoy as meshes with the waterline at y = 0 and the bow towards +z.
 * The boats share one lofted hull, scaled by beam, deck height and length, and stand their
 * fittings on its deck. The larger ones add cabins, funnels and a railing from the helpers here.
 * The vehicles go through `afloat`, which fills in the measures of a model without wheels; the
 * others return a bare mesh.
 */
#include "content/art/boats.h"

#include "content/art/people.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

constexpr Color kHullWhite = rgb(0xf7f8f4), kBoot = rgb(0xa8362f), kSoot = rgb(0x2c2f38);
constexpr Color kWindows = rgb(0x2f5478), kRescue = rgb(0xff7420);

struct Planking {
  Color sides, rail, deck;
};

/// `size` is the beam, the height of the deck and the length.
void hull(MeshBuilder& b, Vec3 size, const Planking& paint) {
  // A cross-section, in shares of the hull's size: where it lies from stern (-0.5) to bow (0.5),
  // how wide it is, and how far its deck rises.
  struct Frame {
    float along, width, sheer;
  };
  std::vector<MeshBuilder::Points> sections;
  for (const Frame& frame : {Frame{-0.5f, 0.8f, 1},
                             {-0.3f, 1, 1},
                             {0.1f, 1, 1},
                             {0.28f, 0.8f, 1.08f},
                             {0.42f, 0.38f, 1.22f},
                             {0.5f, 0.03f, 1.35f}}) {
    MeshBuilder::Points& section = sections.emplace_back();
    for (const Vec2& rib : {Vec2(1, 1), {0.98f, 0.76f}, {0.88f, 0.2f}, {0.6f, -0.6f}}) {
      // Draws the lower ribs back towards the middle, so that the bow overhangs. At the bow of an
      // 18 long hull the deck edge is at z = 9, but the rib at 0.2 has a rake of 0.088 and lies at
      // 8.2. Aft of the middle the rake is 0.
      const float rake = (1 - rib.y) * 0.22f * std::max(frame.along, 0.f);
      const Vec3 point =
          size * Vec3(rib.x * frame.width / 2, rib.y * frame.sheer, frame.along * (1 - rake));
      section.push_back(point);
      // The mirrored point goes in front, so the outline runs in one sweep from the bottom on -x,
      // up, across the deck and down to the bottom on +x.
      section.insert(section.begin(), point * Vec3(-1, 1, 1));
    }
  }
  b.loft(sections, [&](Vec3 centre, Vec3 normal) {
    // The deck has to be told by its normal first, as by its height it would pass for rail. The
    // ribs then set the bands: the top strake's middle is at 0.88 of the deck's height, the next
    // at 0.48, and the lowest at -0.2, under water.
    if (normal.y > 0.8f) return paint.deck;
    if (normal.z < -0.9f) return paint.sides;
    return centre.y > 0.8f * size.y ? paint.rail : centre.y > 0 ? paint.sides : kBoot;
  });
}

/// A deckhouse with a row of windows all round and a roof that juts out.
void cabin(MeshBuilder& b, Vec3 base, Vec3 size, Color roof) {
  b.block(base, size, kHullWhite);
  b.block(base + kUp * size.y, {size.x + 0.5f, 0.18f, size.z + 0.5f}, roof);
  const Vec3 row = base + kUp * size.y * 0.62f;
  // Each box goes right through the cabin and sticks out 0.04 at either side, making two windows
  // at once. A cabin 4.6 long gets them at -1.4, 0 and 1.4.
  for (float z = 0.9f - size.z / 2; z < size.z / 2 - 0.5f; z += 1.4f) {
    b.box(row + kForward * z, {size.x + 0.08f, 0.65f, 0.9f}, kWindows);
  }
  for (const float x : {-0.3f, 0.f, 0.3f}) {
    b.box(row + kRight * x * size.x, {size.x * 0.23f, 0.65f, size.z + 0.08f}, kWindows);
  }
}

// Placed by its mouth and built downwards; the top 0.4 is sooty.
void funnel(MeshBuilder& b, Vec3 top, float radius, float height, Color color) {
  b.frustum(top - kUp * height, top - kUp * 0.4f, radius * 1.15f, radius, color);
  b.cylinder(top - kUp * 0.4f, top, radius, kSoot);
}

/// Round the stern and up both sides, as far as the hull is at its widest.
void railing(MeshBuilder& b, Vec3 size) {
  const float height = 0.8f;
  // Shares of the hull's size, just inside the deck's edge. The widths and rises follow the frames
  // in hull(), such as 1.22 at 0.42 along, so a change there has to be made here too.
  const MeshBuilder::Points feet{{0, 1, -0.49f},        {0.38f, 1, -0.49f}, {0.48f, 1, -0.3f},
                                 {0.48f, 1, -0.1f},     {0.48f, 1, 0.1f},   {0.38f, 1.08f, 0.28f},
                                 {0.17f, 1.22f, 0.42f}, {0, 1.35f, 0.49f}};
  b.mirrored([&] {
    // Each step sets a post at its far end only, so no post is doubled where two lengths of rail
    // meet.
    for (std::size_t i = 1; i < feet.size(); ++i) {
      const Vec3 from = feet[i - 1] * size, to = feet[i] * size;
      b.cylinder(from + kUp * height, to + kUp * height, 0.06f, kHullWhite, 3);
      b.cylinder(to, to + kUp * height, 0.06f, kHullWhite, 3);
    }
  });
}

Outfit sailor(Color jacket) {
  return {.top = jacket, .bottom = rgb(0x24406b), .hat = Hat::kCap, .trim = kHullWhite};
}

// The wheel is left unset. Wheelbase and track still get values from the hull: 11.16 and 5.6 for
// one 18 long and 5.6 wide.
VehicleModel afloat(const MeshBuilder& b, Vec3 size) {
  return {.body = b.build(), .size = size, .wheelbase = size.z * 0.62f, .track = size.x};
}

}  // namespace

VehicleModel cutter(Color paint) {
  constexpr Vec3 kHull{5.6f, 1.9f, 18};
  MeshBuilder b;
  hull(b, kHull, {paint, kHullWhite, kPaleWood});
  railing(b, kHull);
  cabin(b, {0, kHull.y, -1.6f}, {3.4f, 2.1f, 4.6f}, paint);
  b.block({0, kHull.y, -5}, {3.2f, 1.2f, 2.2f}, kHullWhite);
  b.mirrored([&] {
    funnel(b, kCutterFunnel, 0.5f, 2.5f, kSaffron);
    b.at({0.9f, 2.55f, -6.15f}, {90, 0, 0})->torus({}, 0.38f, 0.12f, kRescue, 8, 4);
    b.cylinder({1.6f, kHull.y, -7.9f}, {1.6f, kHull.y + 0.9f, -7.9f}, 0.4f, kWood);
  });
  // `flat` drops the height, so the gun's platform rises straight from the deck to kCutterGunDeck.
  b.cylinder(flat(kCutterGunDeck) + kUp * kHull.y, kCutterGunDeck, 1.6f, kIron, 12);
  b.cylinder({0, kHull.y, -8.7f}, {0, 4.4f, -9.1f}, 0.05f, kHullWhite, 4);
  b.sheet({{0, 4.4f, -9.1f}, {0.7f, 3.9f, -10.5f}, {0, 3.5f, -8.95f}}, kScarlet);
  return afloat(b, {kHull.x, 4.6f, kHull.z});
}

VehicleModel steamer(Color paint) {
  constexpr Vec3 kHull{8, 3, 28};
  MeshBuilder b;
  hull(b, kHull, {paint, kScarlet, kWood});
  railing(b, kHull);
  cabin(b, {0, kHull.y, -3}, {5.6f, 2.1f, 14}, kPaleWood);
  // The lower cabin's roof ends 2.28 above the deck, so a base at 2.2 sinks this one into it and
  // leaves no gap.
  cabin(b, {0, kHull.y + 2.2f, -1}, {4.2f, 2, 8.4f}, paint);
  funnel(b, kSteamerFunnel, 1.1f, 2.8f, kScarlet);
  b.mirrored([&] {
    b.ellipsoid({1.7f, 5.7f, -7.8f}, {0.7f, 0.45f, 1.8f}, kRescue, 6);
    // Six a side, from -8 to 2, all within the stretch where the hull keeps its full beam; further
    // along, this fixed x would leave them off the planks.
    for (float z = -8; z < 3; z += 2) b.box({3.83f, 1.7f, z}, {0.12f, 0.5f, 0.5f}, kBrass);
  });
  return afloat(b, {kHull.x, 7, kHull.z});
}

VehicleModel launch(Color paint) {
  constexpr Vec3 kHull{2.7f, 0.85f, 7};
  MeshBuilder b;
  hull(b, kHull, {paint, kSoot, kHullWhite});
  b.block({0, kHull.y, 0.9f}, {1.7f, 0.75f, 1.8f}, paint, {0.85f, 0.7f});
  b.at({0, 1.55f, 0.7f}, {-25, 0, 0})->block({}, {1.4f, 0.55f, 0.06f}, kPane);
  b.block({0, kHull.y, -2.3f}, {1.9f, 0.35f, 0.7f}, kPaleWood);
  b.bevelledBox({0, 1.05f, -3.55f}, {0.6f, 0.8f, 0.75f}, 0.12f, kSoot);
  // The helmsman is merged into the body's mesh, so he is posed once and has no joints to move.
  b.at({0, kHull.y, -0.55f})
      ->append(figureMesh(sailor(kSaffron), {{"armL", {-60, 0, 0}}, {"armR", {-60, 0, 0}}}));
  return afloat(b, {kHull.x, 2.4f, kHull.z});
}

VehicleModel jetSki(Color paint) {
  constexpr Vec3 kHull{1.3f, 0.42f, 3.2f};
  MeshBuilder b;
  hull(b, kHull, {kHullWhite, kSoot, paint});
  b.extrudeX({{1.3f, 0.5f}, {0.6f, 0.98f}, {0.25f, 0.98f}, {0.05f, 0.42f}}, -0.3f, 0.3f, paint);
  b.block({0, kHull.y, -0.55f}, {0.62f, 0.22f, 1.5f}, kHullWhite);
  b.bevelledBox({0, 0.72f, -0.55f}, {0.48f, 0.2f, 1.4f}, 0.07f, kSoot);
  b.cylinder({-0.42f, 1.14f, 0.3f}, {0.42f, 1.14f, 0.3f}, 0.04f, kSoot, 5);
  b.cylinder({0, 0.95f, 0.45f}, {0, 1.14f, 0.3f}, 0.06f, kSoot, 5);
  const Outfit rider{.top = kRescue, .bottom = kSoot, .hat = Hat::kCap, .trim = kAzure};
  // Astride the seat: the thighs come forward by 70 degrees and splay outwards by 35, and the
  // shins fold back by 85.
  b.at({0, 0.1f, -0.42f})
      ->append(figureMesh(rider, {{"chest", {24, 0, 0}},
                                  {"head", {-18, 0, 0}},
                                  {"thighL", {-70, -35, 0}},
                                  {"shinL", {85, 0, 0}},
                                  {"thighR", {-70, 35, 0}},
                                  {"shinR", {85, 0, 0}},
                                  {"armL", {-70, -8, 0}},
                                  {"forearmL", {-25, 0, 0}},
                                  {"armR", {-70, 8, 0}},
                                  {"forearmR", {-25, 0, 0}}}));
  return afloat(b, {kHull.x, 1.7f, kHull.z});
}

MeshPtr sailingBoat(Color sail) {
  MeshBuilder b;
  hull(b, {2.5f, 0.9f, 7}, {kHullWhite, sail, kPaleWood});
  b.block({0, 0.9f, -0.2f}, {1.4f, 0.45f, 2.2f}, kHullWhite, {0.85f, 0.85f});
  b.cylinder({0, 0.9f, 0.7f}, {0, 9, 0.7f}, 0.08f, kWood, 5);
  // The mainsail is three triangles round `belly`, which lies off the plane of the corners, so the
  // sail looks filled by wind. They must share its exact position, or gaps would open.
  const Vec3 head{0, 8.8f, 0.7f}, belly{0.8f, 3.6f, -0.6f};
  b.sheet({head, belly, {0, 1.8f, 0.6f}}, glowing(kCloth, 0.4f));
  b.sheet({head, {0.7f, 1.8f, -3.2f}, belly}, glowing(kCloth, 0.4f));
  b.sheet({belly, {0.7f, 1.8f, -3.2f}, {0, 1.8f, 0.6f}}, glowing(sail, 0.4f));
  b.sheet({{0, 8, 0.8f}, {0, 1.4f, 3.4f}, {0.9f, 1.7f, 0.7f}}, glowing(sail, 0.4f));
  return b.build();
}

MeshPtr lifeRaft() {
  MeshBuilder b;
  b.torus(kUp * 0.35f, 1.6f, 0.45f, kRescue, 10, 5);
  // The ring's inner edge is at 1.15, so a floor of radius 1.5 ends hidden inside the tube.
  b.disc(kUp * 0.4f, 1.5f, kSoot, 10);
  b.at(kUp * 0.4f)
      ->append(figureMesh(sailor(kAzure), {{"armL", {0, 0, -145}}, {"armR", {0, 0, 145}}}));
  return b.build();
}

MeshPtr buoy(Color paint) {
  MeshBuilder b;
  // Starts 0.4 under water. Only the band between the rings at 1.2 and 1.7 has its middle, 1.45,
  // in the white range.
  b.lathe(
      {},
      {{0.8f, -0.4f}, {0.85f, 0.45f}, {0.45f, 0.6f}, {0.34f, 1.2f}, {0.24f, 1.7f}, {0.1f, 2.3f}},
      [&](Vec3 centre, Vec3) { return centre.y > 1.2f && centre.y < 1.7f ? kHullWhite : paint; },
      6);
  b.ball(kUp * 2.4f, 0.22f, glowing(kLamplight));
  return b.build();
}

}  // namespace wf::art
