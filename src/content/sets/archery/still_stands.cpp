// The stands that do not move.
#include "content/sets/archery/stand_parts.h"
#include "content/sets/archery/targets.h"

namespace wf::archery {
namespace {

/// Gives each place its own pedestal, a little out of line. `build` returns its height.
void pedestals(StandSite& site, const std::function<float(int place)>& build) {
  for (int i = 0; i < site.count(); ++i) {
    // The factor of 1.08 spreads the row slightly: the first of three places moves from -1.12 to
    // about -1.21.
    const Vec3 foot{site.x(i) * 1.08f, 0, site.random.between(-0.3f, 0.3f)};
    // While `at` lives, all that `build` adds is relative to this foot and turned with it, so each
    // builder can work around its own origin. It must stay a named variable until `build` has
    // returned.
    const auto at = site.b.at(foot, {0, site.random.between(-20, 20), 0});
    // The target is placed in the root's own space, outside the builder's transform, so it needs
    // the full foot position and takes no part in the turn. `build` has to return the height as it
    // is after any scaling of its own.
    placeTarget(site.root, site.load[i], foot + kUp * build(i));
  }
}

void addCrate(StandSite& site, float y, float size) {
  MeshBuilder& b = site.b;
  // The turn comes from the height: a crate on the ground is straight, and one at 0.9 is turned by
  // 22.5 degrees. All sizes below are for a crate one unit high, which `size` then scales.
  const auto at = b.at({0, y, 0}, {0, y * 25, 0}, size);
  // A little smaller than the outline of the corner posts, which reach 0.51 against its 0.47, so
  // that the posts and braces stand out.
  b.block({}, {0.94f, 0.99f, 0.94f}, site.weathered(site.style.wood));
  b.around(4, [&](int) {
    b.block({0.45f, 0, 0.45f}, {0.12f, 1, 0.12f}, site.style.darkWood);
    b.beam({-0.42f, 0.08f, 0.48f}, {0.42f, 0.92f, 0.48f}, {0.04f, 0.12f}, site.style.darkWood);
  });
}

/// Hangs a place's load on a cord.
void hang(StandSite& site, int place, Vec3 from, float length) {
  const Vec3 hook = from - kUp * length;
  // The cord is drawn only if something was hung, so an empty place leaves no bare string.
  if (hangTarget(site.root, site.load[place], hook)) site.b.cylinder(from, hook, 0.022f, kRope, 3);
}

void addTrestle(StandSite& site, float height) {
  MeshBuilder& b = site.b;
  const float width = site.width() + 0.2f;
  b.box({0, height - 0.05f, 0}, {width, 0.1f, 1}, site.style.trim);
  // Three pennants for each place. One place gives a width of 1.32 and panels of 0.44, with left
  // edges at -0.66, -0.22 and 0.22. They hang at z -0.51, just in front of the table top's edge at
  // -0.5, on the side that the archer sees.
  const int panels = site.count() * 3;
  for (int i = 0; i < panels; ++i) {
    const float left = width * i / panels - width / 2, right = left + width / panels;
    b.sheet({{left, height, -0.51f},
             {right, height, -0.51f},
             {right, height - 0.36f, -0.53f},
             {(left + right) / 2, height - 0.48f, -0.53f},
             {left, height - 0.36f, -0.53f}},
            i % 2 ? site.style.trim : site.style.cloth);
  }
  b.mirrored([&] {
    for (const float z : {-0.4f, 0.4f}) {
      b.block({width / 2 - 0.15f, 0, z}, {0.12f, height - 0.05f, 0.12f}, site.style.darkWood);
    }
  });
  placeRow(site, site.root, kUp * height);
}

/// Courses of rough blocks with a coping on top.
void addMasonry(StandSite& site, float width, int courses, float courseHeight, float depth) {
  MeshBuilder& b = site.b;
  // Blocks are roughly 2.2 times as long as they are high, and there are at least two in a course.
  // A wall of three places is 4.16 wide, which gives 4.16 / 0.88, cut down to 4.
  const int blocks = std::max(2, static_cast<int>(width / (courseHeight * 2.2f)));
  for (int course = 0; course < courses; ++course) {
    // Every other course has one block more, so that the joints do not line up.
    const int inCourse = blocks + course % 2;
    for (int i = 0; i < inCourse; ++i) {
      b.block({width * ((i + 0.5f) / inCourse - 0.5f), course * courseHeight,
               site.random.between(-0.03f, 0.03f)},
              {width / inCourse - 0.02f, courseHeight - 0.015f, depth},
              shade(site.style.stone, site.random.between(0.8f, 1.05f)));
    }
  }
  // The coping sinks 0.02 into the top course and ends 0.12 above it. `wall` and `rampart` rely on
  // this for the height of their targets: 3 * 0.4 + 0.12 = 1.32 and 6 * 0.7 + 0.12 = 4.32.
  b.block({0, courses * courseHeight - 0.02f, 0}, {width + 0.16f, 0.14f, depth + 0.16f},
          site.weathered(shade(site.style.stone, 1.1f)));
}

}  // namespace

void crates(StandSite& site) {
  pedestals(site, [&](int place) {
    addCrate(site, 0, 0.9f);
    // Places 0, 2, 4 and so on have one crate; the others get a smaller one on top, for 0.9 + 0.68
    // = 1.58.
    if (place % 2 == 0) return 0.9f;
    addCrate(site, 0.9f, 0.68f);
    return 1.58f;
  });
}

void barrels(StandSite& site) {
  pedestals(site, [&](int) {
    const float height = site.random.between(0.95f, 1.3f);
    // Only the height is stretched, so the profile, lid and hoops are written for a barrel one
    // unit high. The lid at 1 lands exactly on the height returned.
    const auto tall = site.b.at({}, {}, {1, height, 1});
    site.b.lathe({}, {{0.38f, 0}, {0.47f, 0.3f}, {0.47f, 0.7f}, {0.38f, 1}},
                 striped(site.style.wood, shade(site.style.wood, 0.86f)), 10);
    site.b.disc(kUp, 0.38f, site.weathered(site.style.darkWood), 10);
    for (const float y : {0.25f, 0.68f})
      site.b.lathe({}, {{0.48f, y}, {0.48f, y + 0.07f}}, art::kIron, 10);
    return height;
  });
}

void stumps(StandSite& site) {
  pedestals(site, [&](int) {
    const float height = site.random.between(0.6f, 1.6f);
    // The profile starts below the ground, so no gap shows under the flared foot.
    site.b.lathe({}, {{0.58f, -0.2f}, {0.4f, 0.22f}, {0.35f, height}},
                 striped(site.style.darkWood, shade(site.style.darkWood, 0.85f)));
    site.b.disc(kUp * height, 0.35f, site.weathered(rgb(0xe8c68a)), 8);
    return height;
  });
}

void bales(StandSite& site) {
  pedestals(site, [&](int place) {
    // Places 1, 4, 7 and so on are three bales high, which makes 1.5; the rest make 1.
    const int high = place % 3 == 1 ? 3 : 2;
    for (int i = 0; i < high; ++i) {
      const auto at = site.b.at({0, 0.25f + 0.5f * i, 0}, {0, site.random.between(-12, 12), 0});
      site.b.bevelledBox({}, {1.1f, 0.5f, 0.8f}, 0.08f, shade(rgb(0xd9c27a), 1 - 0.07f * (i % 2)));
      site.b.mirrored([&] {
        // The bands are 0.01 and 0.02 larger than the bale, just enough not to be hidden in its
        // faces.
        site.b.box({0.26f, 0, 0}, {0.04f, 0.51f, 0.82f}, site.style.darkWood);
      });
    }
    return 0.5f * high;
  });
}

void jars(StandSite& site) {
  pedestals(site, [&](int place) {
    const float height = site.random.between(0.95f, 1.55f);
    const Color glaze = place % 2 ? site.style.cloth : rgb(0xb9572f);
    const auto tall = site.b.at({}, {}, {1, height, 1});
    // The last point returns to the axis just under the rim, which closes the mouth beneath the
    // fruit. The colour function paints a band of trim between 0.55 and 0.68.
    site.b.lathe(
        {},
        {{0.24f, 0},
         {0.44f, 0.35f},
         {0.48f, 0.55f},
         {0.43f, 0.68f},
         {0.2f, 0.86f},
         {0.3f, 1},
         {0, 0.99f}},
        [&](Vec3 at, Vec3) { return at.y > 0.55f && at.y < 0.68f ? site.style.trim : glaze; });
    return height;
  });
}

void snowmen(StandSite& site) {
  pedestals(site, [&](int) {
    MeshBuilder& b = site.b;
    const float size = site.random.between(0.85f, 1.1f);
    const auto sized = b.at({}, {}, size);
    b.sphere({0, 0.4f, 0}, 0.54f, kWhite, 7);
    b.sphere({0, 1.05f, 0}, 0.38f, kWhite, 7);
    b.sphere({0, 1.52f, 0}, 0.27f, kWhite, 7);
    b.cylinder({0, 1.27f, 0}, {0, 1.38f, 0}, 0.28f, site.style.cloth, 7);
    // Nose and eyes are on the side of negative z, which faces the archer.
    b.cone({0, 1.52f, -0.22f}, {0, 1.5f, -0.55f}, 0.06f, rgb(0xff7a1a), 4);
    b.mirrored([&] {
      b.box({0.1f, 1.61f, -0.23f}, Vec3(0.06f), art::kIron);
      b.cylinder({0.3f, 1.1f, 0}, {0.62f, 1.35f, -0.1f}, 0.025f, site.style.darkWood, 3);
    });
    // The top of the head is at 1.52 + 0.27 = 1.79, so the target settles slightly into it. `size`
    // has to be applied here because the target is outside the builder's scaling.
    return 1.76f * size;
  });
}

void columns(StandSite& site) {
  pedestals(site, [&](int place) {
    // Even places are 1.2 to 2 high and odd ones 2.9 to 3.7, so neighbours always differ clearly.
    const float height = site.random.between(1.2f, 2) + (place % 2 ? 1.7f : 0);
    const Color stone = shade(site.style.stone, 1.12f);
    site.b.block({}, {0.9f, 0.22f, 0.9f}, site.weathered(site.style.stone));
    site.b.frustum({}, kUp * height, 0.34f, 0.28f, striped(stone, shade(stone, 0.86f)), 10);
    site.b.block({0, height - 0.2f, 0}, {0.58f, 0.2f, 0.58f}, site.weathered(stone), Vec2(1.35f));
    return height;
  });
}

void piles(StandSite& site) {
  pedestals(site, [&](int) {
    const float height = site.random.between(0.5f, 1.7f);
    // Each post goes down a full unit below the surface, so its end stays hidden.
    site.b.cylinder(-kUp, kUp * height, 0.24f, site.weathered(site.style.darkWood), 7);
    site.b.cylinder({0, height - 0.36f, 0}, {0, height - 0.2f, 0}, 0.27f, kRope, 7);
    return height;
  });
}

void table(StandSite& site) { addTrestle(site, 1.05f); }

void stall(StandSite& site) {
  MeshBuilder& b = site.b;
  addTrestle(site, 1.1f);
  const float half = site.width() / 2 + 0.3f;
  b.block({0, 0, 0}, {2 * half - 0.5f, 0.8f, 0.8f}, site.style.wood);
  b.mirrored([&] {
    // The posts follow the slope of the awning: 3.2 in front and 3.75 at the back, where the cloth
    // is at about 3.77.
    b.block({half - 0.1f, 0, -0.35f}, {0.1f, 3.2f, 0.1f}, site.style.darkWood);
    b.block({half - 0.1f, 0, 1.2f}, {0.1f, 3.75f, 0.1f}, site.style.darkWood);
  });
  // An odd number of stripes gives both edges the same colour. Three places make seven, and
  // numbers 0 and 6 are both cloth.
  const int stripes = site.count() * 2 + 1;
  for (int i = 0; i < stripes; ++i) {
    const float left = 2 * half * i / stripes - half, right = left + 2 * half / stripes;
    const Color color = i % 2 ? site.style.trim : site.style.cloth;
    b.sheet({{left, 3.2f, -0.55f}, {left, 3.8f, 1.3f}, {right, 3.8f, 1.3f}, {right, 3.2f, -0.55f}},
            color);
    b.sheet({{left, 3.2f, -0.55f},
             {right, 3.2f, -0.55f},
             {right, 3.02f, -0.56f},
             {(left + right) / 2, 2.9f, -0.56f},
             {left, 3.02f, -0.56f}},
            color);
  }
}

void cart(StandSite& site) {
  const float floor = addWagon(site.b, site, 0.46f), end = site.width() / 2;
  for (const float z : {-0.4f, 0.4f}) {
    // The shafts are outside any mirroring, so they stick out at one end only, and slope from 0.81
    // down almost to the ground.
    site.b.beam({end, floor - 0.25f, z}, {end + 1.4f, 0.05f, z}, Vec2(0.09f), site.style.darkWood);
  }
  placeRow(site, site.root, kUp * floor);
}

void wall(StandSite& site) {
  addMasonry(site, site.width() + 0.8f, 3, 0.4f, 0.6f);
  placeRow(site, site.root, kUp * 1.32f);
}

void rampart(StandSite& site) {
  constexpr float kTop = 4.32f, kGap = 1.45f;
  addMasonry(site, site.width() * kGap + 0.6f, 6, 0.7f, 1);
  // Runs one step past the load, because there is one merlon more than there are targets. Each
  // merlon stands half a space to the left of its place: two places give merlons at about -1.62, 0
  // and 1.62.
  for (int i = 0; i <= site.count(); ++i) {
    const float x = site.x(i) * kGap;
    site.b.block({x - StandSite::kPitch * kGap / 2, kTop, 0}, {0.5f, 0.7f, 0.8f},
                 site.weathered(site.style.stone));
    if (i < site.count()) placeTarget(site.root, site.load[i], {x, kTop, -0.25f});
    // Banners hang under odd places only. The second test matters when the load is odd, since the
    // closing step would otherwise add a banner past the last target.
    if (i % 2 == 0 || i == site.count()) continue;
    site.b.sheet({{x - 0.4f, 4.1f, -0.62f},
                  {x + 0.4f, 4.1f, -0.62f},
                  {x + 0.4f, 2.4f, -0.62f},
                  {x, 2, -0.62f},
                  {x - 0.4f, 2.4f, -0.62f}},
                 site.style.cloth);
  }
}

void rack(StandSite& site) {
  constexpr int kShelves = 3;
  // The load divided by three, rounded up. Seven things go 3, 3 and 1; four go 2 and 2, and the
  // third shelf is never built. With an empty load this is zero, but then the loop that divides by
  // it does not run.
  const int across = (site.count() + kShelves - 1) / kShelves;
  const float half = across * StandSite::kPitch / 2 + 0.15f;
  for (int i = 0; i < site.count(); ++i) {
    const int shelf = i / across;
    // Each shelf is 1.3 higher and 0.75 further back than the one below, like steps.
    const Vec3 middle{0, 0.6f + 1.3f * shelf, 0.75f * shelf};
    placeTarget(site.root, site.load[i],
                middle + kRight * (i % across - (across - 1) / 2.f) * StandSite::kPitch);
    // The shelf itself is built once, along with its first target.
    if (i % across > 0) continue;
    site.b.box(middle - kUp * 0.05f, {2 * half, 0.1f, 0.7f}, site.weathered(site.style.wood));
    site.b.box(middle + Vec3(0, -0.17f, -0.33f), {2 * half, 0.22f, 0.05f}, site.style.cloth);
    site.b.mirrored([&] {
      site.b.block({half, 0, middle.z}, {0.13f, middle.y, 0.3f}, site.style.darkWood);
    });
  }
}

void tower(StandSite& site) {
  MeshBuilder& b = site.b;
  const float height = site.random.between(4.2f, 5.4f), half = site.width() / 2;
  b.mirrored([&] {
    for (const float z : {-0.55f, 0.55f}) {
      b.beam({half + 0.4f, -0.5f, z * 1.6f}, {half, height, z}, Vec2(0.2f), site.style.darkWood);
    }
    // Each brace rises from one side to the other, and its mirror image completes the cross.
    for (const float y : {0.f, height / 2}) {
      b.beam({half + 0.15f, y + 0.2f, -0.7f}, {-half - 0.1f, y + height / 2 - 0.2f, -0.6f},
             Vec2(0.11f), site.style.wood);
    }
  });
  b.box({0, height - 0.1f, 0}, {2 * half + 0.7f, 0.2f, 1.3f}, site.weathered(site.style.wood));
  const Vec3 top{half + 0.25f, height + 2.3f, 0.55f};
  b.cylinder(top - kUp * 2.3f, top, 0.04f, site.style.darkWood, 4);
  b.sheet({top, top + Vec3(1.1f, -0.3f, 0), top - kUp * 0.6f}, site.style.cloth);
  // Slightly forward of the middle, towards the archer, but still on the platform, whose front
  // edge is at -0.65.
  placeRow(site, site.root, {0, height, -0.3f});
}

void bough(StandSite& site) {
  MeshBuilder& b = site.b;
  // The trunk stands to the right of the whole row, clear of what hangs from the branch.
  const float half = site.width() / 2, trunk = half + 0.9f;
  const Color bark = site.style.darkWood;
  b.tube({{trunk + 0.2f, -0.3f, 0.2f},
          {trunk, 1.5f, 0.1f},
          {trunk - 0.1f, 3.6f, 0.2f},
          {trunk - 0.6f, 5.6f, 0.8f}},
         {0.5f, 0.34f, 0.3f, 0.16f}, bark, 7);
  b.tube({{trunk, 3.1f, 0.1f}, {half - 0.3f, 4.1f, 0}, {0, 4.15f, 0}, {-half - 0.5f, 4.3f, 0}},
         {0.22f, 0.16f, 0.12f, 0.06f}, bark, 5);
  for (int i = 0; i < site.count(); ++i) hang(site, i, {site.x(i), 4.1f, 0}, i % 2 ? 1.2f : 0.55f);

  // These settings affect what is added from here on, so they come after the trunk, branch and
  // cords and roughen the leaves alone.
  b.jitter = 0.08f;
  b.roughness = 0.15f;
  for (float x = -half; x < trunk + 1.2f; x += 1.25f) {
    // The leaves grow larger towards the trunk. Their centres rise with their size, which keeps
    // their lower edge near 4.25, above the hanging targets.
    const float size = site.random.between(1.05f, 1.4f) + 0.1f * (x + half);
    b.ball({x, 4.3f + size * 0.75f, 0.9f}, {size, size * 0.8f, size},
           site.weathered(shade(rgb(0x4fa63c), site.random.between(0.85f, 1.1f))), 1);
  }
}

void line(StandSite& site) {
  MeshBuilder& b = site.b;
  constexpr float kHeight = 4.6f;
  const float half = site.width() / 2 + 0.7f;
  // The height of the sagging rope at `x`: 4.6 at the poles and 4.1 in the middle. Bunting and
  // cords both use it, so that they meet the same curve.
  const auto rope = [&](float x) {
    return Vec3(x, kHeight - 0.5f * (1 - x * x / (half * half)), 0);
  };
  b.mirrored([&] {
    b.cylinder({half, -1, 0}, {half, kHeight + 0.25f, 0}, 0.09f, site.style.darkWood, 5);
    b.ball({half, kHeight + 0.3f, 0}, 0.16f, site.style.trim);
  });
  const int spans = site.count() * 2 + 2;
  for (int i = 0; i < spans; ++i) {
    const Vec3 from = rope(2 * half * i / spans - half),
               to = rope(2 * half * (i + 1) / spans - half);
    b.cylinder(from, to, 0.025f, kRope, 3);
    b.sheet({from, to, (from + to) / 2.f - kUp * 0.42f},
            i % 2 ? site.style.trim : site.style.cloth);
  }
  for (int i = 0; i < site.count(); ++i) hang(site, i, rope(site.x(i)), i % 2 ? 1.05f : 0.6f);
}

}  // namespace wf::archery
