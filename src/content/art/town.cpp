/*
 * Builds road markings, street furniture and town houses. Cone, barrier and lamp post are made
 * once, on first use, and later calls return the same mesh, while the functions with parameters
 * build a new one each time. A house and its awning are separate meshes that fit only if they are
 * given the same footprint and style. awningStripes and the awning constants feed both the
 * awning's mesh and its bounds, which keeps the two in step.
 */
#include "content/art/town.h"

#include "content/art/palette.h"

namespace wf::art {
namespace {

constexpr Color kOrange = rgb(0xff7420);

struct Facade {
  Color wall, trim, awning;
  bool gabled;
};
constexpr std::array kFacades{
    Facade{rgb(0xf0d9ae), rgb(0xfff6e2), rgb(0xe0493c), true},
    Facade{rgb(0xc9694b), rgb(0xf3e3c8), rgb(0x2f8f6b), false},
    Facade{rgb(0x8fbfd1), rgb(0xf7f7f0), rgb(0xf2a630), true},
    Facade{rgb(0xf2b95c), rgb(0xfff3d9), rgb(0x3577c4), false},
    Facade{rgb(0xe9e4da), rgb(0x9aa5b1), rgb(0xc7457a), false},
    Facade{rgb(0xa9c48c), rgb(0xfbf6e4), rgb(0xd9622b), true},
    Facade{rgb(0xe59a8c), rgb(0xfff1e6), rgb(0x4a6fb0), false},
};

/// An upright rectangle that faces +z.
void plaque(MeshBuilder& b, Vec3 centre, Vec2 size, const Coat& paint) {
  // The corners run anticlockwise as seen from +z, which makes that the front.
  const Vec3 across(size.x / 2, 0, 0), up(0, size.y / 2, 0);
  b.quad(centre + across - up, centre + across + up, centre - across + up, centre - across - up,
         paint);
}

void addWindows(MeshBuilder& b, float width, float z, int firstFloor, int floors, Color trim) {
  // One column per full 3 units, and at least one on a narrow wall. A width of 10 gives 3 columns,
  // with centres at -3.33, 0 and 3.33.
  const int columns = std::max(1, static_cast<int>(width / 3));
  for (int floor = firstFloor; floor < floors; ++floor) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 centre(width * ((column + 0.5f) / columns - 0.5f), (floor + 0.55f) * kStorey, z);
      // The remainder is 0, 1 or 2, so panes vary between 0.85, 1 and 1.15 in a fixed pattern. On
      // floor 1 the columns get 1.15, 1, 0.85.
      const float sheen = 0.85f + 0.15f * ((floor * 2 + column * 5) % 3);
      // Trim and pane stand 0.04 and 0.08 off the wall, so neither flickers against what is behind
      // it. The larger trim shows as a frame.
      plaque(b, centre + kForward * 0.04f, {1.7f, 2}, trim);
      plaque(b, centre + kForward * 0.08f, {1.35f, 1.65f}, shade(kPane, sheen));
    }
  }
}

constexpr float kAwningFoot = 2.45f, kAwningTop = 3.1f, kAwningReach = 1.2f;
// Stripes are 1 wide and the fraction is dropped: a front of 9.5 gets 8. Below a width of 2 there
// are none, and the awning has no mesh and no width.
int awningStripes(float width) { return static_cast<int>(width - 1); }

void addShop(MeshBuilder& b, float width, float z, const Facade& facade) {
  plaque(b, {0, 1.4f, z + 0.04f}, {width - 1, 2.8f}, facade.trim);
  plaque(b, {0, 1.1f, z + 0.08f}, {1.3f, 2.2f}, shade(facade.awning, 0.6f));
  b.mirrored([&] {
    // The pane runs from 1.1 beside the middle, clear of the door, to 0.4 short of the trim's
    // edge. Its width is zero at a front of 4, so fronts must be wider.
    plaque(b, {width / 4 + 0.1f, 1.45f, z + 0.08f}, {width / 2 - 2, 1.6f}, kPane);
  });
}

}  // namespace

void band(MeshBuilder& b, const Polyline& line, Vec2 offsets, float lift, const Coat& paint,
          float from, float to) {
  // Both quads at a bend ask for the same distance along the line, so they get the same corners
  // and leave no gap.
  const auto corner = [&](float distance, float right) {
    return line.beside(distance, right) + kUp * lift;
  };
  float start = 0;
  for (std::size_t i = 1; i < line.points().size() && start < to; ++i) {
    const float end = start + glm::distance(line.points()[i - 1], line.points()[i]);
    // Clips the stretch between two points to the part that was asked for. With points at 0, 10
    // and 25, a band from 8 to 12 becomes quads over 8 to 10 and 10 to 12. Stretches outside give
    // far <= near and are skipped, and a line of fewer than two points draws nothing.
    const float near = std::max(start, from), far = std::min(end, to);
    if (far > near) {
      b.quad(corner(near, offsets.x), corner(far, offsets.x), corner(far, offsets.y),
             corner(near, offsets.y), paint);
    }
    start = end;
  }
}

void band(MeshBuilder& b, const Polyline& line, Vec2 offsets, float lift, const Coat& paint) {
  band(b, line, offsets, lift, paint, 0, line.length());
}

MeshPtr crossing(float length) {
  MeshBuilder b;
  // Bars are 0.6 wide with gaps of 0.5, and only whole ones fit. A length of 6 gives bars at -2.4,
  // -1.3, -0.2, 0.9 and 2.
  for (float x = 0.6f - length / 2; x < length / 2 - 0.5f; x += 1.1f) {
    // The extra 0.005 keeps the bars from flickering where they cross other markings.
    b.patch({x, kMarkingLevel + 0.005f, 0}, {0.6f, 2.6f}, kRoadPaint);
  }
  return b.build();
}

MeshPtr trafficCone() {
  static const MeshPtr kMesh = [] {
    MeshBuilder b;
    b.block({}, {0.5f, 0.07f, 0.5f}, shade(kOrange, 0.8f));
    b.lathe(
        {}, {{0.2f, 0.07f}, {0.145f, 0.32f}, {0.105f, 0.5f}, {0.045f, 0.78f}, {0, 0.78f}},
        [](Vec3 centre, Vec3) {
          // The limits are the heights of two rings of the lathe, so exactly the facets between
          // them turn white. Move them together with the profile.
          return centre.y > 0.32f && centre.y < 0.5f ? kRoadPaint : kOrange;
        },
        7);
    return b.build();
  }();
  return kMesh;
}

MeshPtr roadBarrier() {
  static const MeshPtr kMesh = [] {
    MeshBuilder b;
    const float foot = kBarrierSize.z / 2, top = kBarrierSize.y, third = kBarrierSize.x / 3;
    for (const int part : {-1, 0, 1}) {
      // The three parts meet end to end over the 2.4 of the barrier, from -1.2 to -0.4, 0.4 and
      // 1.2. Part 0, the middle one, is white.
      b.extrudeX({{-foot, 0},
                  {-foot, 0.18f},
                  {-0.12f, 0.4f},
                  {-0.09f, top},
                  {0.09f, top},
                  {0.12f, 0.4f},
                  {foot, 0.18f},
                  {foot, 0}},
                 (part - 0.5f) * third, (part + 0.5f) * third, part ? rgb(0xe5432f) : kRoadPaint);
    }
    return b.build();
  }();
  return kMesh;
}

MeshPtr lampPost() {
  static const MeshPtr kMesh = [] {
    MeshBuilder b;
    b.frustum({}, {0, 0.9f, 0}, 0.2f, 0.12f, kIron, 6);
    b.tube({{0, 0.9f, 0}, {0, 5.3f, 0}, {0, 5.9f, 0.5f}, {0, 6, 1.4f}}, {0.09f, 0.06f}, kIron, 4);
    b.block({0, 5.9f, 1.6f}, {0.4f, 0.18f, 0.85f}, kIron, {0.6f, 0.8f});
    // The light is narrower than the lamp's head and hangs 0.07 below it, so it shows from
    // underneath.
    b.box({0, 5.87f, 1.6f}, {0.3f, 0.08f, 0.65f}, glowing(rgb(0xfff1bd)));
    return b.build();
  }();
  return kMesh;
}

Bounds shopAwning(Vec2 footprint) {
  // Half the stripes, not half the house: a front of 9.5 has 8 stripes, so the bounds go from -4
  // to 4.
  const float half = awningStripes(footprint.x) / 2.f, front = footprint.y / 2;
  return {{-half, kAwningFoot, front}, {half, kAwningTop, front + kAwningReach}};
}

MeshPtr shopAwningModel(Vec2 footprint, int style) {
  const Facade facade = cycled(kFacades, style);
  const int stripes = awningStripes(footprint.x);
  const float z = footprint.y / 2;
  MeshBuilder b;
  for (int i = 0; i < stripes; ++i) {
    const float left = i - stripes / 2.f, right = left + 1;
    b.sheet({{left, kAwningTop, z},
             {right, kAwningTop, z},
             {right, kAwningFoot, z + kAwningReach},
             {left, kAwningFoot, z + kAwningReach}},
            i % 2 ? kRoadPaint : facade.awning);
  }
  return b.build();
}

MeshPtr townBuilding(Vec2 footprint, int floors, int style) {
  const Facade facade = cycled(kFacades, style);
  const float height = floors * kStorey;
  const Vec2 half = footprint / 2.f;
  MeshBuilder b;
  b.block({}, {footprint.x, height, footprint.y}, facade.wall);
  b.block({0, kStorey - 0.1f, 0}, {footprint.x + 0.2f, 0.22f, footprint.y + 0.2f}, facade.trim);
  b.block({0, height, 0}, {footprint.x + 0.5f, 0.35f, footprint.y + 0.5f}, facade.trim);
  b.around(4, [&](int side) {
    // Even sides are footprint.x wide and stand half.y from the middle; odd sides swap the two. On
    // side 0 the comparison gives 1, so the front's windows start above the shop, while the other
    // sides have them from the ground up.
    addWindows(b, footprint[side % 2], half[1 - side % 2], side == 0, floors, facade.trim);
  });
  addShop(b, footprint.x, half.y, facade);

  // This frame lasts to the end of the function, so both kinds of roof are placed from the top of
  // the cornice, which is 0.35 thick.
  const auto onTop = b.at({0, height + 0.35f, 0});
  if (facade.gabled) {
    b.block({}, {footprint.x + 0.3f, 2.4f, footprint.y + 0.3f}, rgb(0xb9523a), {0.6f, 0.05f});
    // At 2.9 the chimney rises 0.5 above the roof's 2.4.
    b.block({half.x / 2, 0, half.y / 3}, {0.8f, 2.9f, 0.8f}, shade(facade.wall, 0.8f));
  } else {
    // The patch is lifted off the cornice to avoid flicker and leaves a rim of trim 0.55 wide
    // round it.
    b.patch({0, 0.03f, 0}, footprint - 0.6f, rgb(0x7d838c));
    b.block({-half.x / 3, 0, -half.y / 3}, {2.6f, 1.8f, 2.4f}, shade(facade.wall, 0.92f));
    b.block({half.x / 2, 0, half.y / 4}, {1.4f, 0.8f, 1}, rgb(0xc3c9d0));
  }
  return b.build();
}

}  // namespace wf::art
