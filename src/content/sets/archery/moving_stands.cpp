// The stands that slide, swing and turn.
#include "content/sets/archery/stand_parts.h"
#include "content/sets/archery/targets.h"
#include "game/scenery/chains.h"
#include "game/scenery/frame_movers.h"

namespace wf::archery {
namespace {

// Builds the stands whose targets move. What stays put, such as rails, frames and fences, goes
// into the site's shared builder, while what moves becomes a child of the site's root with a
// tween, chain or spinner on it. Targets are attached to that moving object and so ride along with
// it. Apart from the balloons, a stand gathers the moving part's mesh in a builder of its own and
// hands it to makeSolid last, when all has been drawn.
constexpr float kTravel = 1.9f;    ///< To either side of the middle.
// A speed along the rim, so it is divided by the radius to get an angle: radius 1.5 gives about
// 30.6 degrees and radius 2.4 about 19.1. Fruit on large and small stands therefore moves equally
// fast.
constexpr float kRimSpeed = 0.8f;  ///< Of whatever turns.

/// To and fro, slowing at each end: that is when to shoot.
Tween glide(TweenAxis axis, float target, float seconds) {
  // Ping-pong runs between the value at the start and the target, so the caller must first place
  // the object at one end of its travel.
  Tween tween{.time = seconds, .ease = Ease::kInOutQuad, .loop = Loop::kPingPong};
  // The axis is a pointer to a member of Tween, so one function serves sliding, lifting and
  // swinging, and sets no other axis.
  tween.*axis = target;
  return tween;
}

// Starts the object at one end, 1.9 from the middle, and aims it at the other, 3.8 away. The
// random side and duration keep neighbouring sliders from moving in step.
Object& addSlider(StandSite& site, std::string_view name, float height = 0) {
  const float side = site.random.chance(0.5f) ? 1 : -1;
  Object& slider = site.root.addChild(name, {-side * kTravel, height, 0});
  slider.add<TweenLoop>(moveTo, glide(kAxisX, side * kTravel, site.random.between(5.5f, 7)));
  return slider;
}

/// A plank in a sling, with the site's load on it, `length` below the origin of `part`.
void slingLoad(StandSite& site, Object& part, MeshBuilder& b, float length) {
  // The ropes hang 0.1 outside the load, and the plank reaches 0.05 beyond them.
  const float half = site.width() / 2 + 0.1f;
  // A box is placed by its centre, so lowering it by half its thickness puts the top of the plank
  // exactly at -length, where the row stands.
  b.box({0, -length - 0.06f, 0}, {2 * half + 0.1f, 0.12f, 0.7f}, site.style.cloth);
  b.mirrored([&] {
    // The rope rises upright for 1.35 and then slants to the origin of the part, the point it
    // hangs or swings from. Mirroring adds the rope at the other end.
    b.tube({{half, -length, 0.3f}, {half, 1.35f - length, 0.3f}, {0, 0, 0.3f}}, {0.028f}, kRope, 3);
  });
  placeRow(site, part, -kUp * length);
}

}  // namespace

// The track covers the slide, half the load and 0.4 to spare, so the load does not pass the end of
// the rails when the wagon is at its turning point. The rails are fixed, and the wagon rides at
// 0.12, their height.
void wagon(StandSite& site) {
  const float half = kTravel + site.width() / 2 + 0.4f;
  for (const float z : {-0.64f, 0.64f})
    site.b.block({0, 0, z}, {2 * half, 0.12f, 0.09f}, art::kIron);
  // Sleepers lie 0.8 apart from 0.2 inside the left end, and the loop stops before the right end.
  for (float x = 0.2f - half; x < half; x += 0.8f) {
    site.b.block({x, 0, 0}, {0.24f, 0.06f, 1.8f}, site.style.darkWood);
  }
  Object& part = addSlider(site, "Wagon", 0.12f);
  MeshBuilder b;
  // addWagon draws into the builder and returns the height for the row, so this must come before
  // the mesh is built.
  placeRow(site, part, kUp * addWagon(b, site, 0.33f));
  makeSolid(part, b.build(), Casting::kMoving);
}

void sled(StandSite& site) {
  Object& part = addSlider(site, "Sled");
  const float half = site.width() / 2;
  MeshBuilder b;
  b.box({0, 0.55f, 0}, {2 * half + 0.2f, 0.14f, 0.95f}, site.style.cloth);
  for (const float z : {-0.42f, 0.42f}) {
    b.mirrored([&] {
      // Half a runner from the middle outwards, completed by the mirror. Both ends curl up because
      // the sled slides both ways.
      b.tube({{0, 0.05f, z},
              {half + 0.3f, 0.05f, z},
              {half + 0.65f, 0.3f, z},
              {half + 0.55f, 0.7f, z}},
             {0.055f}, site.style.darkWood, 4);
      b.block({half * 0.7f, 0.05f, z}, {0.1f, 0.45f, 0.08f}, site.style.wood);
    });
  }
  // The deck is centred at 0.55 and is 0.14 thick, so its top is at 0.55 + 0.07 = 0.62.
  placeRow(site, part, kUp * 0.62f);
  makeSolid(part, b.build(), Casting::kMoving);
}

void boat(StandSite& site) {
  // Sliding and bobbing sit on two nested objects, so that neither motion has to share a position
  // with the other. The height of -0.3 equals kWaterLevel in site.cpp.
  Object& part = addSlider(site, "Drift", -0.3f).addChild("Boat");
  part.add<Bobber>(0.08f, 0.06f, 2);
  const float half = site.width() / 2;
  // A cross-section of the hull at x, from rail to keel to keel to rail. The beam is half the
  // breadth, and the keel is half as broad as the rails.
  const auto rib = [](float x, float beam, float keel, float rail) {
    return MeshBuilder::Points{
        {x, rail, -beam}, {x, keel, -beam / 2}, {x, keel, beam / 2}, {x, rail, beam}};
  };
  MeshBuilder b;
  // The sections at the two ends are nearly closed and raised, which gives a bow at either end.
  // Amidships the keel lies 0.2 below the boat's origin, and so below the waterline.
  b.loft({rib(-half - 1, 0.04f, 0.3f, 0.95f), rib(-half - 0.1f, 0.6f, -0.2f, 0.6f),
          rib(half + 0.1f, 0.6f, -0.2f, 0.6f), rib(half + 1, 0.04f, 0.3f, 0.95f)},
         topped(site.style.cloth, site.style.wood));
  for (const float z : {-0.6f, 0.6f}) {
    b.tube({{-half - 1, 0.95f, 0},
            {-half - 0.1f, 0.6f, z},
            {half + 0.1f, 0.6f, z},
            {half + 1, 0.95f, 0}},
           {0.06f}, site.style.trim, 4);
  }
  // Just above the rails, which are at 0.6 along the load.
  placeRow(site, part, kUp * 0.62f);
  makeSolid(part, b.build(), Casting::kMoving);
}

void swing(StandSite& site) {
  // With the plank 3 below the pivot, 17 degrees carry it 3 * sin(17) = 0.88 sideways. The 1.7
  // added to half the load for the frame leaves room for that and for the plank's overhang, so a
  // larger angle or a longer sling needs a wider frame.
  constexpr float kHeight = 4.8f, kAngle = 17;
  addFrame(site, site.width() / 2 + 1.7f, kHeight, 0.3f);
  // Hung at one extreme, since the tween swings from here to the opposite angle.
  Object& part = site.root.addChild("Swing", kUp * kHeight).setLocalEuler({0, 0, -kAngle});
  part.add<TweenLoop>(rotateTo, glide(kAxisZ, kAngle, site.random.between(2.7f, 3.3f)));
  MeshBuilder b;
  slingLoad(site, part, b, 3);
  makeSolid(part, b.build(), Casting::kMoving);
}

void hoist(StandSite& site) {
  constexpr float kHeight = 7, kSling = 2;
  addFrame(site, site.width() / 2 + 0.7f, kHeight, 0.3f);
  site.b.cylinder({0, 2.5f, 0.45f}, {0, kHeight, 0.45f}, 0.03f, kRope, 3);
  site.b.cylinder({0, kHeight - 0.2f, 0.1f}, {0, kHeight - 0.2f, 0.5f}, 0.32f, art::kIron);
  // Starts at 3, which puts the plank 1 above the ground. The first leg lifts the part to 6.4 and
  // the plank to 4.4, and the second ends at the starting height, so the legs join without a jump.
  Object& part = site.root.addChild("Hoist", kUp * (kSling + 1));
  part.add<TweenChain>(
      moveTo, Legs{pass(kAxisY, kHeight - 0.6f, 0.7f, 1.5f), pass(kAxisY, kSling + 1, 0.7f, 1.5f)});
  MeshBuilder b;
  slingLoad(site, part, b, kSling);
  makeSolid(part, b.build(), Casting::kMoving);
}

void wheel(StandSite& site) {
  // From five targets on, the radius grows with the load and keeps them about 1.9 apart along the
  // rim; five give 1.5 and eight give 2.4. The axle rises with the radius, so the lowest point of
  // the rim stays 1.3 above the ground.
  const float radius = std::max(1.5f, site.count() * 0.3f), axle = radius + 1.3f;
  const float turning = glm::degrees(kRimSpeed / radius) * (site.random.chance(0.5f) ? 1 : -1);
  site.b.mirrored([&] {
    site.b.beam({radius * 0.7f, -1, 0.95f}, {0, axle, 0.95f}, Vec2(0.24f), site.style.darkWood);
  });
  Object& part = site.root.addChild("Wheel", kUp * axle);
  part.add<Spinner>(kForward * turning);
  MeshBuilder b;
  b.cylinder({0, 0, 0.45f}, {0, 0, 1.1f}, 0.3f, site.style.cloth);
  // The ring is turned a quarter about x to stand upright in the plane in which the wheel turns.
  b.at({0, 0, 0.6f}, {90, 0, 0})->torus({}, radius, 0.09f, site.style.wood, 16, 4);
  for (int i = 0; i < site.count(); ++i) {
    // Spreads the targets evenly from the top: with five of them, one every 72 degrees. The float
    // keeps the division from being cut to whole degrees.
    const Vec3 rim = fromEuler({0, 0, 360.f * i / site.count()}) * kUp * radius;
    b.beam({0, 0, 0.6f}, rim + kForward * 0.6f, Vec2(0.12f), site.style.darkWood);
    // A backing disc for the target. It ends at 0.42, behind the fruit at 0, and the spokes and
    // rim lie farther back still at 0.6.
    b.cylinder(rim + kForward * 0.42f, rim + kForward * 0.5f, 0.56f, site.style.trim, 10);
    // Turned back as fast as the wheel turns, the fruit stays upright.
    if (const Ref<Object> target = addTarget(part, site.load[i], rim))
      target->add<Spinner>(-kForward * turning);
  }
  makeSolid(part, b.build(), Casting::kMoving);
}

void carousel(StandSite& site) {
  constexpr float kTop = 1.15f;
  const float radius = std::max(1.1f, site.count() * 0.27f);
  // The foot ends at 0.95 and the underside of the plate is at 1.15 - 0.22 = 0.93, so the two
  // overlap and show no gap.
  site.b.frustum({}, kUp * (kTop - 0.2f), 0.7f, 0.25f, site.style.darkWood);
  Object& part = site.root.addChild("Carousel", kUp * kTop);
  // The axis is upright, so the fruit stays upright by itself and needs no counter-turn as on the
  // wheel.
  part.add<Spinner>(kUp * glm::degrees(kRimSpeed / radius));
  MeshBuilder b;
  // The top of the plate is at 0, the height at which the targets are placed.
  b.lathe({}, {{0, -0.22f}, {radius + 0.5f, -0.22f}, {radius + 0.5f, 0}, {0, 0}},
          striped(site.style.cloth, site.style.trim), 12);
  for (int i = 0; i < site.count(); ++i) {
    placeTarget(part, site.load[i], headingVector(360.f * i / site.count()) * radius);
  }
  makeSolid(part, b.build(), Casting::kMoving);
}

void popUps(StandSite& site) {
  // Fruit at 0.2 is hidden behind planks of 1.6 and 1.7, and at 1.85 it stands clear of them. A
  // change to the fence must keep to this order.
  constexpr float kFence = 1.7f, kHidden = 0.2f, kShown = 1.85f;
  const int planks = site.count() * 3 + 1;
  for (int i = 0; i < planks; ++i) {
    // The planks share the width evenly, each placed by its centre: with ten, from -0.45 to 0.45
    // of the width. The fence is at a negative z, on the archer's side of the targets.
    site.b.block({(site.width() + 0.4f) * ((i + 0.5f) / planks - 0.5f), 0, -0.55f},
                 {(site.width() + 0.4f) / planks, kFence - 0.1f * (i % 2), 0.1f},
                 site.weathered(i % 2 ? site.style.trim : site.style.cloth));
  }
  for (int i = 0; i < site.count(); ++i) {
    Object& part = site.root.addChild("PopUp", {site.x(i), kHidden, 0});
    // Drawn anew for each target, so those behind one fence fall out of step.
    const float rest = site.random.between(0.8f, 2.6f);
    part.add<TweenChain>(moveTo,
                         Legs{pass(kAxisY, kShown, 4, rest), pass(kAxisY, kHidden, 4, 3.2f)});
    MeshBuilder b;
    // The pole is as long as the highest position, so it just reaches the ground when the target
    // is up and sinks into it otherwise.
    b.cylinder(-kUp * kShown, {}, 0.06f, site.style.darkWood, 4);
    b.cylinder(-kUp * 0.06f, {}, 0.3f, site.style.wood, 7);
    placeTarget(part, site.load[i], {});
    makeSolid(part, b.build(), Casting::kMoving);
  }
}

void balloons(StandSite& site) {
  for (int i = 0; i < site.count(); ++i) {
    // Balloons hang 2.4 times as far apart as other targets, with every second one 0.8 farther
    // back. The -1 is the near end of a drift that goes to place.x + 2, so the middle of the drift
    // is over the target's own place.
    const Vec3 place{site.x(i) * 2.4f - 1, site.random.between(4.6f, 6.2f), 0.8f * (i % 2)};
    Object& drift = site.root.addChild("Drift", place);
    drift.add<TweenLoop>(moveTo, glide(kAxisX, place.x + 2, site.random.between(5, 8)));
    // A second object for the rise and fall, whose duration differs from that of the drift. It
    // starts at 0 within its parent, so 0.9 is the full climb.
    Object& group = drift.addChild("BalloonGroup");
    group.add<TweenLoop>(moveTo, glide(kAxisY, 0.9f, site.random.between(3, 4)));
    const bool warns = site.load[i] == 'X';
    // A bomb gets kRed, the warning that the tip of level 12 tells players to look for. The other
    // loads draw their colour from kGreen upwards.
    const int colour = warns
                           ? fruitcollect::kRed
                           : site.random.integer(fruitcollect::kGreen, fruitcollect::kSpecial + 1);
    buildBalloon(group, static_cast<fruitcollect::Balloon>(colour), site.load[i]);
  }
}

}  // namespace wf::archery
