/*
 * Lays the track one piece at a time, each in a frame that starts where the last one ended.
 * begin() opens a piece, the laying methods fill it with mesh, colliders and map patches in its
 * own coordinates, and end() records the safe leg, moves the cursor on and turns what was
 * collected into a renderer and a map entry. The order matters, because the frame and both mesh
 * builders are shared: nothing can be laid before begin(), and whatever is drawn after end() lands
 * in the next piece.
 */
#include "content/sets/derby/track.h"

#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "engine/physics/collider.h"

namespace wf::derby {
namespace {

constexpr float kThickness = 0.8f, kRailHeight = 0.8f, kRailWidth = 0.5f, kStripe = 3;
constexpr float kStiltSpacing = 22, kWeaveRadius = 14;
constexpr Color kRoad = rgb(0x666c7a), kGirder = rgb(0xf2a93b);

}  // namespace

Object& Track::begin(std::string_view name) {
  piece_ = root_->addChild(name, end_).setLocalEuler({0, heading_, 0});
  return *piece_;
}

// The line starts at the piece's own origin, so `way` lists only what follows it. The turn is
// added last and counts for the next piece alone, so a bend has to be given its 90 degrees here.
void Track::end(const std::vector<Vec2>& way, float speed, float turn) {
  std::vector<Vec3> points{piece_->position()};
  for (const Vec2& point : way) points.push_back(piece_->toWorld({point.x, 0, point.y}));
  legs.push_back({.line = {points, kWeaveRadius}, .speed = speed});
  end_ = root_->toLocal(points.back());
  heading_ += turn;

  // Exchanging leaves both builders empty, or the next piece would draw this one again.
  piece_->add<MeshRenderer>(std::exchange(model, {}).build()).casting = Casting::kStatic;
  addToMap(*piece_, std::exchange(map_, {}).build());
}

void Track::checkpoint(std::string_view advice, Color color) {
  constexpr float kAhead = 3, kTop = 5.8f, kSide = kDeckWidth / 2 + 0.5f;
  model.mirrored([&] {
    model.block({kSide, -kThickness, kAhead}, {0.5f, kTop + 1.8f, 0.5f}, art::kCloth);
  });
  model.box({0, kTop, kAhead}, {2 * kSide, 1.7f, 0.3f}, glowing(color, 0.5f));
  ui::label(ui::group(*piece_, "Sign", {0, kTop}, kAhead - 0.25f), advice, {}, 1.2f,
            kDeckWidth - 1);
  piece_->addChild("Checkpoint", kForward * kAhead)
      .setTag("checkpoint")
      .add<BoxCollider>(Vec3(kDeckWidth, 6, 1), kUp * 3.f)
      .trigger = true;
}

// `centre` lies on the road surface: the box is sunk by half its thickness, so a slab at 0 fills
// -0.8 to 0.
void Track::slab(Vec3 centre, Vec2 size, float heading) {
  const Vec3 box{size.x, kThickness, size.y}, middle = centre - kUp * kThickness / 2.f;
  model.at(middle, {0, heading, 0})->box({}, box, topped(kGirder, kRoad));
  piece_->addChild("Deck", middle).setLocalEuler({0, heading, 0}).add<BoxCollider>(box);
  map_.at(piece_->toWorld(centre), {0, heading_ + heading, 0})->patch({}, size, art::kCloth);
}

void Track::rail(Vec3 from, Vec3 to) {
  // Rounding up to an even count makes a rail begin and end in different colours, so rails laid
  // end to end keep alternating: 20 long gives 8 stripes of 2.5.
  const float length = glm::distance(from, to), stripes = std::ceil(length / kStripe / 2) * 2;
  const Vec3 lift = kUp * kRailHeight / 2.f;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    model.beam(glm::mix(from, to, stripe / stripes) + lift,
               glm::mix(from, to, (stripe + 1) / stripes) + lift, {kRailWidth, kRailHeight},
               stripe % 2 ? art::kCloth : art::kScarlet);
  }
  // Higher than it looks, or a car would climb it.
  piece_->addChild("Rail", (from + to) / 2.f)
      .setLocalEuler({0, headingOf(to - from), 0})
      .add<BoxCollider>(Vec3(kRailWidth, 2.4f, length), kUp * 0.4f)
      .friction = 0.1f;
}

void Track::stilts(Vec3 centre, float width, float heading) {
  const auto in = model.at(centre, {0, heading, 0});
  const float x = width / 2 - 1;
  model.mirrored([&] {
    model.block({x, -kDeckHeight, 0}, {1.1f, kDeckHeight - kThickness, 1.1f}, art::kCloth);
    model.beam({x, 1 - kDeckHeight, 0}, {-x, -kThickness, 0}, Vec2(0.35f), kGirder);
  });
}

void Track::deck(float from, float to, float width, bool railed) {
  slab({0, 0, (from + to) / 2}, {width, to - from});
  for (float z = from + 1; z < to; z += kStiltSpacing) stilts({0, 0, z}, width, 0);
  stilts({0, 0, to - 1}, width, 0);
  for (float z = from + 2; z + 2 < to; z += 7) {
    model.patch({0, art::kAsphaltLevel, z}, {0.25f, 3}, art::kRoadPaint);
  }
  if (!railed) return;
  for (const float x : {-width / 2, width / 2}) rail({x, 0, from}, {x, 0, to});
}

void Track::plaza(float from, float to, float width, bool openBehind) {
  deck(from, to, width);
  for (const float side : {-0.5f, 0.5f}) {
    // Closes the shoulder from the wide edge in to the normal road, leaving 14 open for the
    // neighbouring piece.
    rail({side * width, 0, to}, {side * kDeckWidth, 0, to});
    if (!openBehind) rail({side * width, 0, from}, {side * kDeckWidth, 0, from});
  }
}

void Track::bend(float radius) {
  constexpr int kSteps = 8;
  const float step = std::copysign(90.f / kSteps, radius);
  // Gives a point `right` of the middle line after so many steps. With radius 20, at(0, 0) is the
  // origin and at(8, 0) is 20 ahead and 20 to the right; a negative radius flips both centre and
  // step, which mirrors the bend.
  const auto at = [&](float steps, float right) {
    return kRight * radius + headingVector(steps * step + 90) * (right - radius);
  };
  // This is the arc along the outer edge, so the slabs meet there and overlap towards the inside.
  const float chord = glm::radians(std::abs(step)) * (std::abs(radius) + kDeckWidth / 2);
  for (int i = 0; i < kSteps; ++i) {
    const float heading = (i + 0.5f) * step;
    slab(at(i + 0.5f, 0), {kDeckWidth, chord + 0.1f}, heading);
    for (const float side : {-kDeckWidth / 2, kDeckWidth / 2}) rail(at(i, side), at(i + 1, side));
    if (i % 4 == 2) stilts(at(i, 0), kDeckWidth, heading);
    const auto arrow = model.at(at(i + 0.5f, 0) + kUp * art::kAsphaltLevel, {0, heading, 0});
    if (i % 2)
      model.polygon({{0, 0, 1.2f}, {1.6f, 0, -0.8f}, {0, 0, 0}, {-1.6f, 0, -0.8f}}, art::kSaffron);
  }
}

}  // namespace wf::derby
