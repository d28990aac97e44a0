/*
 * Builds a round arena as a ring of 28 flat sides, each a stand or a gate, around a floor at
 * height 0. buildStadium() makes three meshes once and places them by heading, gives every side an
 * invisible wall, and gathers the spectators into two meshes that bob at different speeds. The
 * meshes for a side have x along the wall and z pointing outward from its inner face. One random
 * generator, the scenery's, serves the skid marks and then the crowd, so an extra draw changes
 * everything drawn after it.
 */
#include "content/kit/stadium.h"

#include "content/art/building_parts.h"
#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "engine/motion/animation.h"
#include "engine/physics/physics.h"

namespace wf {
namespace {

// The stands' top comes to 2.2 + 4 * 1.1 = 6.6.
constexpr int kSides = 28, kTiers = 4;
constexpr float kWallHeight = 2.2f, kTierRise = 1.1f, kTierDepth = 1.7f, kSeatWidth = 1.5f;
constexpr float kStandsHeight = kWallHeight + kTiers * kTierRise;
/// The wall goes on, unseen, to above any jump.
constexpr Vec2 kWallSolid{4, 14};

// `radius` reaches to the middle of a side, not to a corner. At 50 a side is about 11.27 wide.
float sideWidth(float radius) { return 2 * radius * std::tan(kPi / kSides); }
// The front edge of a tier, measured from the wall's inner face: 1, 2.7, 4.4 and 6.1. The first
// unit is the wall's own thickness.
float tierDepth(int tier) { return 1 + tier * kTierDepth; }

/// One side of the ring is built with its wall along x, and faces -z.
MeshPtr stand(const StadiumStyle& style, Color trim) {
  const float width = sideWidth(style.radius), outer = sideWidth(style.radius + kStandsDepth);
  MeshBuilder b;
  b.jitter = 0.03f;
  b.block({0, 0, 0.5f}, {width + 0.2f, kWallHeight, 1}, style.wall);
  b.block({0, kWallHeight, 0.45f}, {width + 0.2f, 0.25f, 1.2f}, shade(style.wall, 1.1f));
  b.box({0, 1.25f, 0}, {width - 2.4f, 1.1f, 0.12f}, glowing(trim, 0.25f));
  for (const float x : {-2.f, 0.f, 2.f}) {
    b.at({x, 1.25f, -0.05f}, {0, 0, 45})->box({}, {0.55f, 0.55f, 0.1f}, glowing(art::kCloth, 0.3f));
  }
  // A post at one end only: the neighbouring stand brings the one for the other end, so no joint
  // gets two.
  b.block({width / 2, 0, 0.4f}, {0.9f, kWallHeight + 0.7f, 1.1f}, shade(style.wall, 0.85f));
  for (int tier = 0; tier < kTiers; ++tier) {
    const float near = tierDepth(tier);
    // As wide as the ring is at the tier's far edge, so that neighbouring tiers meet there without
    // a gap. Their tops are at 2.2, 3.3, 4.4 and 5.5.
    b.block(
        {0, 0, near + kTierDepth / 2},
        {sideWidth(style.radius + near + kTierDepth), kWallHeight + tier * kTierRise, kTierDepth},
        shade(style.tiers, tier % 2 ? 0.92f : 1));
  }
  b.block({0, 0, kStandsDepth - 0.7f}, {outer, kStandsHeight + 0.6f, 1}, style.wall);
  if (!style.awnings) return b.build();

  b.mirrored([&] {
    b.block({outer / 2 - 0.6f, 0, kStandsDepth - 0.7f}, {0.3f, kStandsHeight + 4, 0.3f},
            art::kCloth);
  });
  // The turned frame lasts as long as this variable, so the name is needed although nothing reads
  // it. In it the awning is built from the back edge toward the ring.
  const auto turned = b.at({0, 0, kStandsDepth}, {0, 180, 0});
  art::awning(b, kUp * (kStandsHeight + 4), {outer - 1.2f, 1.4f, 5}, trim);
  return b.build();
}

MeshPtr gate(const StadiumStyle& style) {
  const float width = sideWidth(style.radius + kStandsDepth / 2), height = kStandsHeight + 2;
  MeshBuilder b;
  b.jitter = 0.03f;
  b.block({0, 0, kStandsDepth / 2}, {width, height, kStandsDepth}, style.wall);
  b.block({0, height, kStandsDepth / 2}, {width + 0.6f, 0.6f, kStandsDepth + 0.6f}, style.trim);
  // From here on +z points into the ring: the panels at 0.04 to 0.1 stand out from the front wall,
  // and the -0.5 of the flagpoles sets them back onto the roof.
  const auto turned = b.at({}, {0, 180, 0});
  art::archedPanel(b, {0, 0, 0.04f}, {7, 6.6f}, shade(style.wall, 0.75f));
  art::archedPanel(b, {0, 0, 0.1f}, {5.8f, 6}, art::kGloom);
  b.mirrored([&] {
    b.box({width / 2 - 0.95f, 5, 0.08f}, {1.1f, 5, 0.1f}, glowing(style.otherTrim, 0.25f));
    const Vec3 foot{width / 2 - 0.6f, height, -0.5f}, top = foot + kUp * 4.5f;
    b.cylinder(foot, top, 0.09f, art::kIron, 5);
    b.sheet({top, top + Vec3(2.4f, -0.6f, 0), top - kUp * 1.3f}, glowing(style.trim, 0.4f));
  });
  return b.build();
}

/// Seats one side's spectators, each in one of two halves of the crowd.
void seatCrowd(std::array<MeshBuilder, 2>& halves, const StadiumStyle& style, float heading,
               Random& random) {
  constexpr std::array kSkins{rgb(0xf6c39a), rgb(0xd99a6c), rgb(0x9c6644)};
  const float half = sideWidth(style.radius) / 2;
  for (int tier = 0; tier < kTiers; ++tier) {
    // Every tier uses the width at the wall, though the upper ones are wider, which keeps seats
    // clear of the neighbouring side. About a third of them stay empty.
    for (float x = 0.7f - half; x < half; x += kSeatWidth) {
      if (random.chance(0.35f)) continue;
      MeshBuilder& b = halves[random.integer(0, 2)];
      // Seats are laid out at the full radius and turned about the arena's centre, so spectators
      // from all sides can share a mesh.
      const auto side = b.at({}, {0, heading, 0});
      const Vec3 seat{x + random.between(-0.25f, 0.25f), kWallHeight + tier * kTierRise - 0.25f,
                      style.radius + tierDepth(tier) + 0.8f};
      b.frustum(seat, seat + kUp * 1.15f, 0.5f, 0.36f,
                glowing(art::cycled(art::kDyes, random.integer(0, 6)), 0.25f), 3);
      const Color skin = art::cycled(kSkins, random.integer(0, 3));
      b.ball(seat + kUp * 1.4f, 0.3f, topped(skin, art::kBark, 0.45f));
    }
  }
}

/// A painted circle in the middle, and the tracks of earlier fights.
void markFloor(Object& root, const StadiumStyle& style, Random& random) {
  MeshBuilder b;
  const auto circle = [](Vec3 centre, float radius) {
    std::vector<Vec3> points;
    for (int step = 0; step < 36; ++step)
      points.push_back(centre + roundAbout(10.f * step, radius));
    return Polyline(points, 0, true);
  };
  // Centres lie at most `radius` - 20 out and circles are at most 18 wide in radius. In an arena
  // of 50 the outer track thus ends at 30 + 18 + 0.94 = 48.94, inside the wall.
  for (int skid = 0; skid < 22; ++skid) {
    const Polyline line =
        circle(roundAbout(random.between(0, 360), random.between(4, style.radius - 20)),
               random.between(8, 18));
    // Starts in the first half and covers 40% of the circle, so it ends by 90% and never runs past
    // the line's end.
    const float from = random.between(0, line.length() / 2), to = from + line.length() * 0.4f;
    for (const float side : {-0.8f, 0.8f}) {
      art::band(b, line, Vec2(side) + Vec2(-0.14f, 0.14f), 0.02f, shade(style.floor, 0.88f), from,
                to);
    }
  }
  // Painted at 0.04, above the skid marks at 0.02, so the two do not flicker where they cross.
  art::band(b, circle({}, 9), {-0.35f, 0.35f}, 0.04f, art::kCloth);
  art::band(b, circle({}, style.radius - 2), {-0.3f, 0.3f}, 0.04f, style.trim);
  addModel(root, "Markings", b.build()).get<MeshRenderer>().casting = Casting::kNone;
}

art::Terrain groundOf(const StadiumStyle& style) {
  art::Terrain terrain(style.land, style.radius + 45);
  terrain.cell = 4;
  terrain.cellsOut = 14;
  terrain.solidReach = 0;
  // The land's own pattern is captured before the assignment replaces it, and still colours what
  // lies more than 5 beyond the ring. `style` is copied because the terrain outlives this call.
  terrain.coat = [style, land = terrain.coat.pattern](Vec3 centre, Vec3 normal) {
    const Vec2 place{centre.x, centre.z};
    if (glm::length(place) > style.radius + 5) return land(centre, normal);
    return shade(style.floor, 1 + 0.07f * art::swell(place, 13) + 0.03f * art::swell(place, 3));
  };
  return terrain;
}

}  // namespace

art::Scenery buildStadium(Object& root, const StadiumStyle& style) {
  art::Scenery scenery(root, groundOf(style));
  // The box is 4 thick around y = -2, which puts its top at 0. It reaches 100 from the centre each
  // way.
  root.addChild("Floor").setTag("road").add<BoxCollider>(Vec3(200, 4, 200), kUp * -2.f);
  markFloor(root, style, scenery.random);

  const std::array sides{stand(style, style.trim), stand(style, style.otherTrim), gate(style)};
  std::array<MeshBuilder, 2> crowd;
  for (int side = 0; side < kSides; ++side) {
    const float heading = 360.f * side / kSides;
    const Vec3 foot = roundAbout(heading, style.radius);
    // Four gates would fall on sides 0, 7, 14 and 21. The division is whole, so kStadiumGates has
    // to divide 28 for the gates to be evenly spread.
    const bool isGate = side % (kSides / kStadiumGates) == 0;
    scenery.place(isGate ? sides.back() : sides[side % 2], foot, heading);
    if (!isGate) seatCrowd(crowd, style, heading, scenery.random);
    // Gates get a wall too, so nothing drives out through them. The extra unit of width overlaps
    // the neighbours and closes the corners; the offset of half the size sets the box on the
    // ground, with its inner face on the ring.
    root.addChild("Wall", foot)
        .setLocalEuler({0, heading, 0})
        .add<BoxCollider>(Vec3(sideWidth(style.radius) + 1, kWallSolid.y, kWallSolid.x),
                          Vec3(0, kWallSolid.y, kWallSolid.x) / 2.f);
  }
  // The halves swing with periods of 0.55 and 0.8, so they drift in and out of step.
  float period = 0.55f;
  for (const MeshBuilder& half : crowd) {
    Object& fans = addModel(root, "Crowd", half.build());
    fans.get<MeshRenderer>().casting = Casting::kNone;
    fans.add<Animation>().add(
        {.name = "cheer", .tracks = {swingTrack("", Channel::kMove, {}, kUp * 0.25f, period)}});
    period += 0.25f;
  }

  MeshBuilder map;
  // The larger disc lies 1 lower, so only its outer 3 units show from above, as a rim for the
  // wall.
  map.disc(root.position() - kUp, style.radius + 3, shade(style.wall, 0.6f), kSides);
  map.disc(root.position(), style.radius, shade(style.floor, 0.9f), kSides);
  addToMap(root, map.build());
  scenery.skyline(style.land);
  return scenery;
}

Sky ringSky(art::Land land) {
  // A copy, so the palette's own sky keeps its sun.
  Sky sky = art::paletteOf(land).sky;
  sky.sunAngles.x = 50;
  return sky;
}

void addLooseProp(Object& parent, const MeshPtr& model, Vec3 position, float scale) {
  Object& prop = addModel(parent, "Prop", model, position).setLocalScale(scale);
  // Size and centre are the model's own, before `scale`.
  prop.add<BoxCollider>(model->bounds.size(), model->bounds.centre()).friction = 0.4f;
  prop.add<RigidBody>(20).angularDrag = 0.6f;
}

}  // namespace wf
