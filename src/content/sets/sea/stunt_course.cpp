// The levels that are played with the jet ski.
#include "content/art/palette.h"
#include "content/kit/ring_course.h"
#include "content/sets/sea/missions.h"
#include "content/sets/sea/vessels.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/course_goals.h"
#include "game/missions/jet_ski_stunt.h"

namespace wf::sea {
namespace {

constexpr Vec3 kRampSize{8, 3.1f, 11};
/// Before and after a ramp's lip, the stretch in which a jet ski cannot steer for a ring.
constexpr float kRunUp = 28, kFlightAndDive = 65;
constexpr float kLipOnLeg = 58;
constexpr float kBeyondLip = 5;  ///< Where a ring hangs in the air.

/// Watches the jump from the side, and has swung round behind by the time the player steers again.
class StuntCamera : public Component {
 public:
  explicit StuntCamera(Object& jetSki) : jetSki_(jetSki) {}

  void onEnable() override { seconds_ = 0; }
  void onLateFrame() override {
    seconds_ += gameTime().delta;
    const float swing = glm::mix(125.f, 0.f, glm::smoothstep(0.f, 2.9f, seconds_));
    Vec3 focus = jetSki_->position() + kUp;
    focus.y = std::max(focus.y, kSeaLevel + 1);
    const Vec3 behind = -headingVector(headingOf(jetSki_->forward()) + swing);
    object().setPosition(focus + behind * 7.5f + kUp * (2.8f - swing / 50));
    object().lookAt(focus + kUp * 0.4f);
  }

 private:
  Ref<Object> jetSki_;
  float seconds_ = 0;
};

MeshPtr wedge(const Coat& coat) {
  MeshBuilder b;
  b.extrudeX({{0, kRampSize.y}, {0, -0.4f}, {-kRampSize.z * (1 + 0.4f / kRampSize.y), -0.4f}},
             -kRampSize.x / 2, kRampSize.x / 2, coat);
  return b.build();
}

/// Chevrons and kerbs, for a deck that runs from the origin along z.
MeshPtr deckMarkings(float length) {
  MeshBuilder b;
  for (float z = 1.5f; z < length - 2; z += 2.4f) {
    b.at({0, 0, z})->extrudeY(
        {{0, 2}, {2.8f, 0.8f}, {2.8f, 0}, {0, 1.2f}, {-2.8f, 0}, {-2.8f, 0.8f}}, 0, 0.04f,
        glowing(ui::kGold, 0.5f));
  }
  b.mirrored([&] { b.block({kRampSize.x / 2, 0, length / 2}, {0.4f, 0.3f, length}, art::kCloth); });
  return b.build();
}

/// Its lip stands over `place`.
void addRamp(Object& parent, const RingPlace& place) {
  const MeshPtr shape = wedge(topped(art::kSaffron, art::kScarlet));
  Object& ramp = addModel(parent, "Ramp", shape, place.position, {0, place.heading, 0});
  ramp.add<MeshCollider>(shape->positions(), shape->indices).friction = 0;

  const float length = std::hypot(kRampSize.y, kRampSize.z), width = kRampSize.x - 0.8f;
  Object& deck = addModel(ramp, "Deck", deckMarkings(length), -kForward * kRampSize.z,
                          {-glm::degrees(std::asin(kRampSize.y / length)), 0, 0});
  deck.add<BoxCollider>(Vec3(width, 1, length - 3), Vec3(0, 0.6f, length / 2)).trigger = true;
  deck.add<RampBooster>();

  Object& lip = ramp.addChild("Lip", {0, kRampSize.y + 1, 1});
  lip.add<BoxCollider>(Vec3(width, 1.6f, 2)).trigger = true;
  lip.add<slow_motion>();
  lip.add<jet_ski_stunt_1>();
}

void addStuntProps(Object& jetSki) {
  Object& view = makeObject("0A").addChild("CameraX").setActive(false);
  view.add<Camera>().depth = 1;
  view.add<StuntCamera>(jetSki);

  constexpr Vec3 kDomeSize{160, 30, 160};
  Object& dome = makeObject("Dome", afloat({}) + kUp * (2 - kDomeSize.y / 2));
  dome.add<BoxCollider>(kDomeSize).trigger = true;
  dome.add<Upwelling>();
}

/// How far along the way the lips of the ramps are.
std::vector<float> lipsOf(const Level& row, const Polyline& way) {
  std::vector<float> lips;
  for (const int leg : row.ramps) {
    const Vec2 from = row.way.at(leg), run = row.way.at(leg + 1) - from;
    lips.push_back(way.nearest(afloat(from + glm::normalize(run) * kLipOnLeg)));
  }
  return lips;
}

/// One ring just beyond each lip, and the others evenly over the open water between.
std::vector<float> ringsOf(const Level& row, const Polyline& way, const std::vector<float>& lips) {
  const int onWater = row.rings - static_cast<int>(lips.size());
  const float open = way.length() - lips.size() * (kRunUp + kFlightAndDive);
  std::vector<float> rings;
  for (int ring = 1; ring <= onWater; ++ring) {
    float along = open * ring / onWater;
    for (const float lip : lips) along += along > lip - kRunUp ? kRunUp + kFlightAndDive : 0;
    rings.push_back(along - 2);
  }
  for (const float lip : lips) rings.push_back(lip + kBeyondLip);
  std::ranges::sort(rings);
  return rings;
}

}  // namespace

void buildRingCourse(const GameplayKit& kit, const DrivingRig& rig, const Level& row) {
  const Polyline way = laneThrough(row.way);
  Object& jetSki = startIn(kit, makeVessel("JETSKI", jetSkiSpec(), way)).setTag(kJetSkiTag);
  addStuntProps(jetSki);

  const auto placeAt = [&](float along) {
    return RingPlace{way.at(along), headingOf(way.directionAt(along))};
  };
  const std::vector<float> lips = lipsOf(row, way);
  Object& ramps = makeObject("Ramps");
  for (const float lip : lips) addRamp(ramps, placeAt(lip));

  RingCourse plan{.course = {way, jetSkiSpec().handling.topSpeed}, .radius = 6};
  for (const float along : ringsOf(row, way, lips)) {
    plan.rings.push_back(placeAt(along));
    const auto follows = [along](float lip) { return along == lip + kBeyondLip; };
    if (std::ranges::any_of(lips, follows)) plan.rings.back().position.y += kRampSize.y + 0.6f;
  }
  addRingCourse(kit.levelRoot, rig, jetSki, plan);
  kit.levelRoot.add<RingGoal>().rings = row.rings;
}

}  // namespace wf::sea
