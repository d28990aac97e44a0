/*
 * Builds the plant meshes from simple solids and sheets. Each public function fills a MeshBuilder
 * of its own and returns what `build` makes of it, so nothing is shared between calls. The helpers
 * supply leaf colours, trunks, crowns, blades and fronds. Settings such as `jitter` and
 * `roughness` stay on the builder until changed, so they must be set before the shapes they are
 * meant for. Likewise, what `at` returns has to be kept alive while shapes are drawn in its space.
 */
#include "content/art/nature.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

/// Leaves are yellower where they look up and bluer beneath.
Coat foliage(Color leaves, int variant) {
  // Variant 0 keeps the given colour, 1 warms it and 2 cools it, so neighbouring trees differ.
  leaves *=
      cycled(std::array{kWhite, Color(1.14f, 1.04f, 0.9f, 1), Color(0.84f, 0.93f, 1, 1)}, variant);
  // The tinted colour is captured by value, as the coat is called after this function has
  // returned.
  return [leaves](Vec3, Vec3 normal) {
    // Maps normal.y from -1..1 to 0..1. A face that looks sideways gets 0.5, and so a factor of
    // about (0.96, 0.96, 0.975).
    return leaves *
           glm::mix(Color(0.72f, 0.84f, 0.95f, 1), Color(1.2f, 1.08f, 1, 1), normal.y / 2 + 0.5f);
  };
}

void trunk(MeshBuilder& b, float height, float radius) {
  b.lathe({}, {{radius * 1.7f, -0.3f}, {radius, 0.45f}, {radius * 0.7f, height}}, kBark, 5);
}

/// A trunk that forks into `lobes` small crowns about a big one.
void crownedTree(MeshBuilder& b, int variant, const Coat& leaves, float height, float radius,
                 int lobes) {
  Random random(variant + 11);
  trunk(b, height, radius * 0.15f);
  b.jitter = 0.04f;
  b.around(lobes, [&](int) {
    // Each lobe is placed toward +z and `around` turns it into position. With height 4.2 and
    // radius 1.95 its centre lies between about 3.13 and 3.71 up.
    const Vec3 lobe{random.between(-0.4f, 0.4f), height - radius * random.between(0.25f, 0.55f),
                    radius * 0.8f};
    // The branch is drawn smooth. The roughness left by the previous lobe's ball would otherwise
    // carry over to it.
    b.roughness = 0;
    b.cone({0, height * 0.35f, 0}, lobe, radius * 0.08f, kBark, 3);
    b.roughness = radius * 0.05f;
    b.ball(lobe, radius * random.between(0.56f, 0.7f), leaves);
  });
  b.roughness = radius * 0.07f;
  b.at({0, height, 0}, {0, variant * 37.f, 12})
      ->ball({}, {radius, radius * 0.9f, radius}, leaves, 1);
  // fruitTree goes on drawing with the same builder, and its fruit would come out rough without
  // this.
  b.roughness = 0;
}

// `width` is half of the base, since the root is widened by it to both sides.
void blade(MeshBuilder& b, Vec3 root, Vec3 tip, float width, Color color) {
  b.sheet({root - kRight * width, tip, root + kRight * width}, glowing(color, 0.45f));
}

void frond(MeshBuilder& b, float length, float lift, Color color) {
  // The spine rises, runs level and drops. A length of 2.8 with a lift of 0.55 peaks at 0.385 and
  // ends at -0.425.
  const std::array spine{Vec3(), Vec3(0, lift * 0.7f, length * 0.35f),
                         Vec3(0, lift * 0.7f, length * 0.72f), Vec3(0, lift * 0.5f - 0.7f, length)};
  // A width of zero at both ends brings the frond to a point there.
  const std::array widths{0.f, 0.45f, 0.38f, 0.f};
  b.mirrored([&] {
    for (std::size_t i = 1; i < spine.size(); ++i) {
      // The edge falls 0.55 for each unit outward, so the two mirrored halves meet in a ridge
      // along the spine.
      const Vec3 droop{1, -0.55f, 0};
      b.sheet({spine[i - 1], spine[i], spine[i] + droop * widths[i],
               spine[i - 1] + droop * widths[i - 1]},
              glowing(color, 0.2f));
    }
  });
}

void sawnEnd(MeshBuilder& b, float height, float radius) {
  b.disc({0, height + 0.005f, 0}, radius * 0.85f, kPaleWood, 7);
}

}  // namespace

MeshPtr broadleafTree(int variant, Color leaves) {
  MeshBuilder b;
  crownedTree(b, variant, foliage(leaves, variant), 4.2f, 1.95f, 4);
  return b.build();
}

MeshPtr fruitTree(int variant, Color fruit) {
  MeshBuilder b;
  crownedTree(b, variant, foliage(kLeaf, variant), 2.95f, 1.5f, 3);
  for (int i = 0; i < 14; ++i) {
    // Steps of 137.5 degrees, the golden angle, keep the fruit from lining up while the pitch
    // climbs from -48 to 23.5.
    const Vec3 out = fromEuler({-48 + 5.5f * i, 137.5f * i + variant * 50, 0}) * kForward;
    // The crown's radii are 1.5 across and 1.35 up, so these offsets put each fruit half into the
    // leaves.
    b.lathe(Vec3(0, 2.95f, 0) + out * Vec3(1.53f, 1.4f, 1.53f),
            {{0, -0.13f}, {0.15f, 0}, {0, 0.13f}}, glowing(fruit, 0.3f), 4);
  }
  return b.build();
}

MeshPtr distantTree(int variant, Color leaves) {
  MeshBuilder b;
  b.cone({0, -0.5f, 0}, {0, 5, 0}, 0.45f, kBark, 4);
  b.roughness = 0.25f;
  b.ball({0, 3.7f, 0}, {2.5f, 2.4f, 2.5f}, foliage(leaves, variant));
  return b.build();
}

MeshPtr poplar(int variant) {
  MeshBuilder b;
  trunk(b, 2, 0.2f);
  b.roughness = 0.16f;
  b.jitter = 0.05f;
  // The variant lifts the crown by 0, 0.1 or 0.2. It then starts at most 1.3 up, and the trunk
  // reaches 2, so they still overlap.
  b.lathe({0, variant % 3 * 0.1f, 0},
          {{0, 1.1f}, {0.95f, 2}, {1.25f, 3.6f}, {1.05f, 5.6f}, {0.6f, 7.6f}, {0, 9}},
          foliage(shade(kLeaf, 0.92f), variant), 6);
  return b.build();
}

MeshPtr pine(int variant, bool snowy) {
  MeshBuilder b;
  trunk(b, 1.6f, 0.24f);
  b.jitter = 0.05f;
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers shrink from 2.15 wide and 2.6 high to 0.86 and 2.15. They stand 1.4 apart, so each one
    // overlaps the next.
    const float radius = 2.15f - 0.43f * tier, height = 2.6f - 0.15f * tier;
    const auto in = b.at({0, 1.15f + 1.4f * tier, 0}, {3, 31.f * (tier + variant), 0});
    b.cone({}, kUp * height, radius, foliage(kNeedles, variant), 7);
    if (!snowy) continue;
    // Turned by half of one of the seven sides. At 0.24 of the height the needles have 0.76 of
    // their radius left, so snow of 0.84 stands out over them.
    b.at({}, {0, 180.f / 7, 0})
        ->cone(kUp * (height * 0.24f), kUp * (height + 0.12f), radius * 0.84f, kSnow, 7);
  }
  return b.build();
}

MeshPtr distantPine(bool snowy) {
  MeshBuilder b;
  b.cone({}, {0, 4.6f, 0}, 2.2f, kNeedles, 5);
  b.cone({0, 2.4f, 0}, {0, 6.2f, 0}, 1.7f, shade(kNeedles, 1.15f), 5);
  b.cone({0, 4.5f, 0}, {0, 7.5f, 0}, 1.1f, snowy ? kSnow : shade(kNeedles, 1.3f), 5);
  return b.build();
}

MeshPtr palm(int variant) {
  MeshBuilder b;
  // The square makes the stem leave the ground upright and lean more and more, up to (1.2, 5.6) at
  // t = 1.
  const auto stem = [](float t) { return Vec3(1.2f * t * t, 5.8f * t - 0.2f, 0); };
  // The bound lies just under 1 so that rounding in the repeated sum cannot add a sixth piece.
  for (float t = 0; t < 0.99f; t += 0.2f) {
    // Each piece widens upward and the next starts narrower, which gives the stem its rings. The
    // extra 0.01 of t makes them overlap.
    b.frustum(stem(t), stem(t + 0.21f), 0.24f - 0.1f * t, 0.31f - 0.12f * t,
              shade(kWood, 0.85f + 0.2f * t), 5);
  }
  const auto top = b.at(stem(1), {0, variant * 23.f, -8});
  b.around(3, [&](int) { b.sphere({0, -0.2f, 0.27f}, 0.17f, kDarkWood, 4); });
  b.around(9, [&](int i) {
    frond(b, i % 2 ? 2.3f : 2.8f, i % 2 ? 1.5f : 0.55f,
          shade(paletteOf(Land::kDesert).foliage, i % 2 ? 1.12f : 0.9f));
  });
  return b.build();
}

MeshPtr deadTree(int variant) {
  MeshBuilder b;
  b.tube({{0, -0.2f, 0}, {0.12f, 1.4f, 0}, {-0.1f, 2.7f, 0.1f}, {0.2f, 4, 0}}, {0.28f, 0.03f},
         kBark, 5);
  b.around(4, [&](int i) {
    // Since 3 and 4 share no factor, the four branches get four different heights: 1.3, 2.65, 2.2
    // and 1.75 for variant 0.
    const float y = 1.3f + 0.45f * ((i * 3 + variant) % 4);
    b.tube({{0, y, 0}, {0.1f, y + 0.4f, 0.8f}, {-0.1f, y + 1.2f, 1.2f}}, {0.11f, 0.01f}, kBark, 4);
  });
  return b.build();
}

MeshPtr cactus(int variant) {
  MeshBuilder b;
  const Coat ribs = striped(rgb(0x4f9d55), rgb(0x69b562));
  b.lathe({}, {{0.26f, -0.2f}, {0.32f, 2.55f}, {0.22f, 2.88f}, {0, 3}}, ribs, 8);
  b.around(2, [&](int i) {
    const float y = 1 + 0.45f * ((i + variant) % 2);
    // The arm starts on the axis, inside the stem, so the joint has no gap.
    b.tube(
        {{0, y, 0}, {0.62f, y, 0}, {0.82f, y + 0.25f, 0}, {0.82f, y + 0.85f, 0}, {0.82f, y + 1, 0}},
        {0.17f, 0.19f, 0.2f, 0.19f, 0.07f}, ribs, 6);
  });
  if (variant % 2) b.ball({0, 3.03f, 0}, 0.12f, rgb(0xff6f9c));
  return b.build();
}

MeshPtr bush(int variant, Color leaves) {
  MeshBuilder b;
  b.roughness = 0.07f;
  const Coat coat = foliage(leaves, variant);
  b.ball({0, 0.42f, 0}, 0.72f, coat);
  b.ball({0.62f, 0.28f, 0.15f}, 0.5f, coat);
  b.ball({-0.58f, 0.22f, variant % 2 ? 0.3f : -0.2f}, 0.46f, coat);
  return b.build();
}

MeshPtr grassTuft(Color color) {
  MeshBuilder b;
  b.around(5, [&](int i) {
    blade(b, {0, 0, 0.04f}, {0.03f, 0.42f - 0.06f * (i % 3), 0.2f}, 0.05f,
          shade(color, 1 + 0.08f * (i % 3)));
  });
  return b.build();
}

MeshPtr flowers(Color petals) {
  MeshBuilder b;
  b.around(3, [&](int i) {
    const Vec3 head{0, 0.42f - 0.07f * i, 0.2f};
    blade(b, {0, 0, 0.08f}, head, 0.025f, kLeaf);
    const auto in = b.at(head, {28, 0, 0});
    b.cone({}, {0, -0.07f, 0}, 0.1f, glowing(petals, 0.5f), 5);
    b.disc({0, 0.008f, 0}, 0.04f, kSaffron, 4);
  });
  return b.build();
}

MeshPtr sunflower() {
  MeshBuilder b;
  b.cone({}, {0, 1.9f, 0.02f}, 0.05f, kMoss, 3);
  b.mirrored([&] {
    b.sheet({{0, 0.8f, 0}, {0.22f, 1.06f, -0.06f}, {0.48f, 0.95f, 0}, {0.25f, 0.82f, 0.08f}},
            kLeaf);
  });
  // The tilt of 70 degrees turns the flat flower from facing up to facing almost along +z.
  const auto head = b.at({0, 1.55f, 0.1f}, {70, 0, 0});
  b.around(9, [&](int) { blade(b, {0, 0, 0.1f}, {0, 0.02f, 0.34f}, 0.08f, kSaffron); });
  b.lathe({}, {{0, -0.08f}, {0.16f, 0.02f}, {0, 0.06f}}, kDarkWood, 6);
  return b.build();
}

MeshPtr reeds() {
  MeshBuilder b;
  b.around(7, [&](int i) {
    const Vec3 tip{0.05f, 1.5f - 0.14f * (i % 4), 0.2f + 0.1f * (i % 3)};
    blade(b, {0, -0.3f, 0.12f}, tip, 0.05f, shade(kMoss, 1 + 0.1f * (i % 3)));
    if (i % 3 == 0) b.cylinder(tip * 0.8f, tip * 0.97f, 0.045f, kDarkWood, 4);
  });
  return b.build();
}

MeshPtr lilyPad() {
  MeshBuilder b;
  MeshBuilder::Points outline{{0, 0.08f, 0}};
  // Nine points from 20 to 340 degrees. The outline closes through its first point, the centre,
  // which leaves a notch of 40 degrees.
  for (float angle = 20; angle < 345; angle += 40)
    outline.push_back(headingVector(angle) * 0.45f + outline[0]);
  b.polygon(outline, kLeaf);
  b.cone({0.1f, 0.22f, -0.1f}, {0.1f, 0.05f, -0.1f}, 0.13f, rgb(0xffb3cf), 5);
  return b.build();
}

MeshPtr stump() {
  MeshBuilder b;
  b.jitter = 0.08f;
  b.lathe({}, {{0.6f, -0.1f}, {0.43f, 0.2f}, {0.4f, 0.6f}}, kBark, 7);
  sawnEnd(b, 0.6f, 0.4f);
  return b.build();
}

MeshPtr fallenLog() {
  MeshBuilder b;
  b.jitter = 0.08f;
  b.cylinder({-1.5f, 0.28f, 0}, {1.5f, 0.28f, 0}, 0.32f, kBark, 7);
  b.mirrored([&] {
    // The quarter turn lays the up axis along the log, so a height of 1.5 is its end. Mirroring
    // gives the other one.
    const auto end = b.at({0, 0.28f, 0}, {0, 0, 90});
    sawnEnd(b, 1.5f, 0.3f);
  });
  return b.build();
}

}  // namespace wf::art
