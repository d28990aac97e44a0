/*
 * Builds the meshes of the machines out of simple solids: each function fills a mesh builder and
 * hands back the finished mesh, or a vehicle model with its measures. Forward is +z, up is +y, and
 * a part that moves is drawn about its hinge. The sizes in the header tie the parts together: the
 * same constant shapes one part here and places the next one in machines.cpp, so a joint stays
 * closed when it changes. Details shared by several machines, such as rams, pins, stripes and the
 * canopy, come from the small helpers at the top.
 */
#include "content/sets/cargo/machine_models.h"

#include "content/sets/cargo/site_models.h"

namespace wf::cargo {
namespace {

constexpr Color kRubber = rgb(0x25272c), kGlass = rgb(0x5fa3cf), kLamp = rgb(0xfff3c4);

void addWarningLight(MeshBuilder& b, Vec3 foot) {
  b.frustum(foot, foot + kUp * 0.22f, 0.12f, 0.09f, glowing(rgb(0xff8c1a)), 6);
}

/// A band of slanting stripes that faces backward.
void addChevrons(MeshBuilder& b, Vec3 centre, Vec2 size) {
  constexpr int kStripes = 4;
  b.box(centre, {size, 0.02f}, kWhite);
  // The extra 0.2 leaves a strip of white after the last stripe. For a width of 1 the pitch is 1 /
  // 4.2 = 0.238, so four stripes end at 0.952.
  const float pitch = size.x / (kStripes + 0.2f), high = size.y / 2;
  for (int i = 0; i < kStripes; ++i) {
    const float x = centre.x - size.x / 2 + i * pitch, y = centre.y;
    // Each stripe is half a pitch wide and leans by another half. It reaches 0.025 back while the
    // white board reaches 0.01, so the red stands proud and the two faces do not flicker through
    // each other.
    b.extrudeZ({{x, y - high},
                {x + pitch * 0.5f, y + high},
                {x + pitch, y + high},
                {x + pitch * 0.5f, y - high}},
               centre.z - 0.025f, centre.z, art::kScarlet);
  }
}

/// Four posts and a roof over an open seat.
void addCanopy(MeshBuilder& b, Vec3 floor, Vec3 size, Color roof) {
  // Holds the shift to `floor` until the function ends, so the points below are measured from the
  // cab floor.
  const auto in = b.at(floor);
  b.mirrored([&] {
    for (const float end : {-0.5f, 0.5f}) {
      b.beam({size.x / 2, 0, end * size.z}, {size.x / 2, size.y, end * size.z * 0.85f},
             {0.08f, 0.08f}, kSteel);
    }
  });
  b.bevelledBox(kUp * size.y, {size.x + 0.2f, 0.1f, size.z + 0.1f}, 0.04f, roof);
  addWarningLight(b, {size.x * 0.3f, size.y + 0.05f, -size.z * 0.3f});
  b.block({0, 0, -0.2f}, {0.6f, 0.2f, 0.55f}, kRubber);
  b.block({0, 0.2f, -0.48f}, {0.56f, 0.5f, 0.12f}, kRubber);
  b.beam({0, 0, 0.6f}, {0, 0.55f, 0.38f}, {0.07f, 0.07f}, kSteel);
  b.at({0, 0.57f, 0.36f}, {-35, 0, 0})->torus({}, 0.18f, 0.03f, kRubber, 8, 3);
  addOperator(b, {0, 0.2f, -0.22f});
}

// The thick sleeve covers the first 60% and the thin rod runs the whole way, hidden inside it.
// Both are fixed in the mesh, so a ram does not lengthen when a joint turns, and its two ends must
// lie on the same moving part.
void addRam(MeshBuilder& b, Vec3 from, Vec3 to) {
  b.cylinder(from, glm::mix(from, to, 0.6f), 0.12f, kSteel, 6);
  b.cylinder(from, to, 0.06f, kBright, 5);
}

void addPin(MeshBuilder& b, Vec3 centre, float width, float radius) {
  b.cylinder(centre - kRight * width / 2.f, centre + kRight * width / 2.f, radius, kSteel);
}

}  // namespace

void addLattice(MeshBuilder& b, Vec3 from, Vec3 to, float width, Color color) {
  // The two points must differ, since the direction is divided by their distance.
  const float length = glm::distance(from, to), half = width / 2, bar = 0.06f + width * 0.05f;
  // A bay is about 1.3 widths long, and there is at least one. The crane's boom is 13.02 long and
  // 0.75 wide: 13.02 / 0.975 = 13.35, so 13 bays, stretched a little to fill the length.
  const int bays = std::max(1, static_cast<int>(length / (width * 1.3f)));
  const Vec3 way = (to - from) / length;
  // Turns the builder so that its z runs along the truss. The pitch is negated because a positive
  // turn about x dips +z downward.
  const auto in = b.at(from, {-glm::degrees(std::asin(way.y)), headingOf(way), 0});
  b.around(
      4,
      [&](int) {
        b.beam({half, half, 0}, {half, half, length}, Vec2(bar * 1.3f), color);
        for (int i = 0; i < bays; ++i) {
          // The side changes with each bay, and a bar ends on the side where the next one starts,
          // so the bars make one unbroken zigzag.
          const Vec3 start(i % 2 ? half : -half, half, length * i / bays);
          const Vec3 end(-start.x, half, length * (i + 1) / bays), depth = kForward * bar;
          b.sheet({start, end - depth, end, start + depth}, shade(color, 0.9f));
        }
      },
      kForward);
}

void addOperator(MeshBuilder& b, Vec3 seat) {
  // Made at the first call and then copied into the mesh of each machine that has a driver.
  static const MeshPtr figure = art::figureMesh(workClothes(0), art::seatedPose());
  // Lowered by the height of the hips less 0.1, so that the hips and not the feet come to the
  // seat.
  b.at(seat - kUp * (art::kHipHeight - 0.1f))->append(figure);
}

VehicleModel forkLifter(Color paint) {
  MeshBuilder b;
  b.bevelledBox({0, 0.62f, 0}, {1.2f, 0.66f, 2.4f}, 0.1f, paint);
  b.bevelledBox({0, 0.88f, -1}, {1.46f, 0.8f, 0.66f}, 0.16f, paint);
  b.bevelledBox({0, 0.42f, -1.2f}, {1.3f, 0.26f, 0.34f}, 0.08f, kSteel);
  addChevrons(b, {0, 0.78f, -1.33f}, {1, 0.22f});
  b.cylinder({-0.45f, 1.45f, -1}, {0.45f, 1.45f, -1}, 0.19f, kWhite);
  addCanopy(b, {0, 0.95f, 0.1f}, {1.1f, 1.5f, 1.35f}, paint);
  b.mirrored([&] {
    b.block({0.42f, 0.15f, 1.3f}, {0.13f, 3, 0.16f}, kSteel);
    b.block({0.64f, 0.82f, 0.85f}, {0.36f, 0.07f, 0.8f}, kSteel);
    b.box({0.6f, 2.2f, 0.76f}, {0.16f, 0.14f, 0.1f}, glowing(kLamp));
    b.box({0.45f, 1.06f, -1.33f}, {0.2f, 0.1f, 0.04f}, glowing(art::kScarlet, 0.6f));
  });
  for (const float y : {1.1f, 3.1f}) b.box({0, y, 1.3f}, {0.9f, 0.12f, 0.12f}, kSteel);
  addRam(b, {0, 0.3f, 1.26f}, {0, 3.05f, 1.26f});
  // The wheel's radius stands both in its mesh and in `wheelRadius`; change the two together.
  return {.body = b.build(),
          .wheel = art::roadWheel(0.38f, 0.32f, kYellow),
          .size = {1.55f, 2.5f, 2.7f},
          .wheelbase = 1.7f,
          .track = 1.3f,
          .wheelRadius = 0.38f};
}

// Its z is measured from the lifter's middle, not from the mast, because addFork hangs it with no
// shift forward. The tines run from 1.45 to 3.1, so a load centred at kForkReach, 2.45, lies over
// them.
MeshPtr forkCarriage() {
  MeshBuilder b;
  for (const float y : {0.25f, 0.85f}) b.box({0, y, 1.42f}, {1.25f, 0.12f, 0.07f}, kYellow);
  b.mirrored([&] {
    b.block({0.36f, 0, 1.48f}, {0.13f, 0.9f, 0.07f}, kBright);
    b.extrudeX({{1.45f, -0.03f}, {1.45f, 0.05f}, {3.1f, -0.01f}, {3.1f, -0.03f}}, 0.29f, 0.43f,
               kBright);
  });
  return b.build();
}

VehicleModel roadRoller(Color paint) {
  constexpr float kRadius = 0.72f, kAxle = 1.45f, kHalf = 1.05f;
  MeshBuilder b, drum;
  b.bevelledBox({0, 0.95f, 0}, {1.7f, 0.9f, 1.35f}, 0.1f, kSteel);
  b.bevelledBox({0, 1.75f, 1.25f}, {1.7f, 0.6f, 1.6f}, 0.2f, paint);
  b.bevelledBox({0, 1.7f, -1.45f}, {1.8f, 0.5f, 1}, 0.16f, paint);
  b.block({0, 1.4f, -0.2f}, {1.9f, 0.16f, 1.7f}, paint);
  addChevrons(b, {0, 1.7f, -1.96f}, {1.4f, 0.2f});
  addCanopy(b, {0, 1.56f, -0.25f}, {1.5f, 1.5f, 1.4f}, paint);
  b.cylinder({0.55f, 2, 1}, {0.55f, 2.7f, 1}, 0.07f, kBright, 6);
  b.mirrored([&] {
    for (const float z : {kAxle, -kAxle}) {
      // The arms start at x = 1.11, clear of the drum's pin, which ends at 1.07.
      b.extrudeX({{z - 0.2f, 0.55f}, {z - 0.45f, 1.62f}, {z + 0.45f, 1.62f}, {z + 0.2f, 0.55f}},
                 kHalf + 0.06f, kHalf + 0.16f, paint);
      b.box({kHalf - 0.05f, 1.58f, z}, {0.4f, 0.1f, 0.9f}, paint);
    }
    b.box({0.55f, 1.78f, 2.05f}, {0.26f, 0.16f, 0.05f}, glowing(kLamp));
  });
  drum.cylinder(kRight * -kHalf, kRight * kHalf, kRadius, striped(kBright, rgb(0xa9b1bc)), 16);
  // Broad and just 0.02 longer than the drum at either end, so it shows as a dark hub plate.
  addPin(drum, {}, 2 * kHalf + 0.04f, kRadius * 0.8f);
  // One drum spans the full width, so the track is 0 and it sits on the centre line instead of out
  // at the sides.
  return {.body = b.build(),
          .wheel = drum.build(),
          .size = {2.4f, 3.1f, 4.4f},
          .wheelbase = 2 * kAxle,
          .track = 0,
          .wheelRadius = kRadius};
}

// z runs from the hinge at the open rear, 0, to the front wall at `length`. There is no rear wall,
// as the tailgate closes that end.
MeshPtr tipperBody(Color paint) {
  const auto [width, height, length] = std::tuple(kTipperSize.x, kTipperSize.y, kTipperSize.z);
  MeshBuilder b;
  b.block({0, 0, length / 2}, {width, 0.14f, length}, topped(shade(paint, 0.7f), kSteel));
  b.block({0, 0, length}, {width, 1.85f, 0.12f}, paint);
  b.block({0, 1.78f, length + 0.3f}, {width, 0.09f, 0.7f}, paint);
  b.mirrored([&] {
    b.block({width / 2 - 0.05f, 0, length / 2}, {0.1f, height, length}, paint);
    b.box({width / 2, height, length / 2}, {0.22f, 0.14f, length}, shade(paint, 0.85f));
    // With a length of 4.2 the ribs fall at 0.1, 1.1, 2.1, 3.1 and 4.1.
    for (float z = 0.1f; z < length; z += 1) {
      b.block({width / 2 + 0.03f, 0, z}, {0.1f, height, 0.16f}, shade(paint, 0.85f));
    }
  });
  return b.build();
}

MeshPtr tailgate(Color paint) {
  MeshBuilder b;
  // Hangs down from the origin by the full height of the tipper's sides, so with its hinge at
  // their top it reaches the floor.
  b.box({0, -kTipperSize.y / 2, 0}, {kTipperSize.x, kTipperSize.y, 0.1f}, paint);
  addChevrons(b, {0, -0.85f, -0.06f}, {2.1f, 0.3f});
  addPin(b, {}, kTipperSize.x + 0.2f, 0.08f);
  return b.build();
}

MeshPtr crawlerTracks(float length) {
  const float end = length / 2;
  MeshBuilder b;
  b.block({0, 0.3f, 0}, {2, 0.45f, length * 0.5f}, kSteel);
  // Ends at the height where addCrawler mounts the house, so no gap shows between them.
  b.cylinder(kUp * 0.7f, kUp * kTurntableHeight, 0.9f, kRubber, 12);
  b.mirrored([&] {
    b.extrudeX({{0.35f - end, 0},
                {-end, 0.3f},
                {-end, 0.6f},
                {0.35f - end, 0.85f},
                {end - 0.35f, 0.85f},
                {end, 0.6f},
                {end, 0.3f},
                {end - 0.35f, 0}},
               0.95f, 1.65f, kRubber);
    // For a length of 4.2 the cleats run from -1.7 to 1.5, nine to a track, and stay on the flat
    // top, short of the sloping ends.
    for (float z = 0.4f - end; z < end - 0.3f; z += 0.4f) {
      b.box({1.3f, 0.86f, z}, {0.72f, 0.06f, 0.12f}, kSteel);
    }
    for (int wheel = -2; wheel <= 2; ++wheel) {
      // For a length of 4.2 the hubs are 0.8 apart, from -1.6 to 1.6; the outermost two are the
      // larger.
      const Vec3 hub(1.6f, 0.43f, wheel * (end - 0.5f) / 2);
      b.cylinder(hub, hub + kRight * 0.09f, std::abs(wheel) == 2 ? 0.32f : 0.2f, art::kDarkStone);
    }
  });
  return b.build();
}

MeshPtr machineHouse(Color paint) {
  MeshBuilder b;
  b.block({0, 0, -0.4f}, {3, 0.25f, 3.7f}, kSteel);
  b.bevelledBox({0, 0.75f, -1.25f}, {3, 1.05f, 1.8f}, 0.14f, paint);
  b.bevelledBox({0, 0.55f, -2.3f}, {2.9f, 1, 0.7f}, 0.2f, kSteel);
  addChevrons(b, {0, 0.55f, -2.66f}, {2.3f, 0.34f});
  b.bevelledBox({-0.98f, 0.6f, 0.4f}, {1, 0.75f, 1.8f}, 0.12f, paint);
  b.cylinder({-0.9f, 1.2f, -1.4f}, {-0.9f, 2, -1.4f}, 0.09f, kBright, 6);
  // Slightly wider than the 3-wide hood, so the slats show 0.015 out of both flanks.
  for (const float z : {-1.7f, -1.45f, -1.2f, -0.95f}) {
    b.box({0, 0.8f, z}, {3.03f, 0.5f, 0.1f}, kSteel);
  }
  // The inner faces of the cheeks lie at 0.36 - 0.05 = 0.31, just outside the excavator's boom,
  // which reaches 0.27 to each side.
  b.mirrored([&] { b.block({0.36f, 0.2f, kShoulder.z}, {0.1f, 1.4f, 1.2f}, paint, {1, 0.4f}); });

  // From here to the end, points are measured from the cab, and mirroring is about the cab's
  // middle. Anything for the house itself belongs above this line.
  const auto cab = b.at({1, 0.25f, 0.55f});
  b.block({}, {1.05f, 0.65f, 1.7f}, paint);
  b.block({0, 0.65f, 0}, {0.98f, 1, 1.62f}, kGlass, {0.95f, 0.84f});
  b.bevelledBox({0, 1.7f, 0}, {1.08f, 0.14f, 1.5f}, 0.05f, kWhite);
  b.mirrored([&] {
    for (const float z : {-0.8f, -0.15f, 0.8f}) {
      b.beam({0.49f, 0.6f, z}, {0.47f, 1.68f, z * 0.84f}, {0.09f, 0.09f}, kSteel);
    }
    b.box({0.3f, 1.72f, 0.76f}, {0.2f, 0.12f, 0.06f}, glowing(kLamp));
  });
  addWarningLight(b, {0.2f, 1.77f, -0.45f});
  return b.build();
}

MeshPtr excavatorBoom(Color paint) {
  MeshBuilder b;
  // The outline is given as (z, y). It starts around the shoulder at the origin and closes around
  // kElbow, so moving that constant means reshaping these points as well.
  b.extrudeX({{0.25f, -0.2f},
              {-0.25f, 0.1f},
              {0.85f, 3.2f},
              {1.5f, 3.75f},
              {4.25f, 4.5f},
              {4.4f, 4.05f},
              {1.7f, 2.8f}},
             -0.27f, 0.27f, paint);
  // These rams belong to the boom's mesh and swing with it; they are not anchored to the house.
  // Their upper ends meet the middle one of the three pins below.
  b.mirrored([&] { addRam(b, {0.4f, -0.3f, 0.55f}, {0.4f, 3, 1.3f}); });
  addRam(b, {0, 3.85f, 1.4f}, {0, 4.85f, 4.1f});
  for (const Vec3& pin : {Vec3(), Vec3(0, 3, 1.3f), kElbow}) addPin(b, pin, 0.95f, 0.14f);
  return b.build();
}

MeshPtr excavatorStick(Color paint) {
  MeshBuilder b;
  b.extrudeX(
      {{-0.25f, 0}, {-0.05f, 0.8f}, {0.5f, 0.2f}, {0.16f, -kStickLength}, {-0.16f, -kStickLength}},
      -0.2f, 0.2f, paint);
  addRam(b, {0, 0.1f, 0.58f}, {0, 0.4f - kStickLength, 0.34f});
  addPin(b, kUp * -kStickLength, 0.7f, 0.13f);
  return b.build();
}

MeshPtr bucket() {
  const MeshBuilder::Outline side{
      {0.1f, 0}, {0.5f, -0.4f}, {0.35f, -0.95f}, {-0.3f, -1.1f}, {-1.2f, -0.45f}};
  MeshBuilder b;
  b.mirrored([&] { b.extrudeX(side, 0.68f, 0.76f, kSteel); });
  // Plates the gaps between neighbouring points of the side. No plate joins the last point to the
  // first, and that opening is the mouth.
  for (std::size_t i = 1; i < side.size(); ++i) {
    const Vec2 from = side[i - 1], to = side[i], lip(0.06f, -0.06f);
    // Thickens the plate outward: always down, and sideways by the sign of the end's first
    // coordinate. The end (0.35, -0.95) goes to (0.41, -1.01), and (-0.3, -1.1) to (-0.36, -1.16).
    b.extrudeX({from, to, to + lip * glm::sign(Vec2(to.x, 1)), from + lip}, -0.72f, 0.72f,
               art::kDarkStone);
  }
  for (int tooth = -2; tooth <= 2; ++tooth) {
    b.cone({tooth * 0.32f, -0.52f, -1.12f}, {tooth * 0.32f, -0.25f, -1.5f}, 0.1f, kBright, 4);
  }
  return b.build();
}

MeshPtr grappleHead(Color paint) {
  MeshBuilder b;
  b.cylinder({}, kUp * -0.3f, 0.22f, kSteel);
  b.bevelledBox({0, -0.42f, 0}, {0.8f, 0.32f, 0.95f}, 0.08f, paint);
  return b.build();
}

// The tips reach back to x = -0.15. As addJaws sets the hinge 0.25 out, they stop 0.1 from the
// middle of the head when shut, and the second jaw, turned half round, does the same from the
// other side.
MeshPtr grappleJaw() {
  MeshBuilder b;
  for (const float z : {-0.38f, 0.38f}) {
    b.extrudeZ({{-0.1f, 0.08f},
                {0.32f, -0.1f},
                {0.42f, -0.65f},
                {-0.15f, -1.15f},
                {0.2f, -0.6f},
                {0.1f, -0.25f}},
               z - 0.08f, z + 0.08f, art::kScarlet);
  }
  b.box({0.28f, -0.45f, 0}, {0.12f, 0.14f, 0.8f}, kSteel);
  return b.build();
}

MeshPtr latticeBoom(Vec3 end, float width, Color paint) {
  MeshBuilder b;
  addLattice(b, {}, end, width, paint);
  for (const Vec3& pin : {Vec3(), end}) addPin(b, pin, width + 0.25f, width * 0.55f);
  return b.build();
}

MeshPtr winchDrum() {
  MeshBuilder b;
  // The stripes make the turning visible; a plain cylinder would look the same at any angle.
  b.cylinder(kRight * -0.6f, kRight * 0.6f, 0.42f, striped(kSteel, kBright));
  b.mirrored([&] { b.cylinder(kRight * 0.6f, kRight * 0.7f, 0.6f, striped(kYellow, kSteel)); });
  return b.build();
}

MeshPtr hookBlock() {
  MeshBuilder b;
  b.bevelledBox({0, 0.3f, 0}, {0.6f, 0.8f, 0.4f}, 0.14f, kYellow);
  b.box({0, 0.3f, 0}, {0.62f, 0.18f, 0.42f}, kSteel);
  // The hook starts at the origin and reaches down to -0.7, while most of the block stands above
  // the origin.
  b.tube({{0, 0, 0}, {0, -0.25f, 0}, {0.22f, -0.45f, 0}, {0, -0.7f, 0}, {-0.24f, -0.45f, 0}},
         {0.1f, 0.06f}, art::kScarlet, 5);
  return b.build();
}

}  // namespace wf::cargo
