#include "content/sets/archery/endless.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/sets/archery/targets.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/archery/spawner.h"
#include "game/level/level_table.h"

namespace wf::archery {
namespace {

constexpr std::string_view kThrown = "MPoabX";

struct BalloonKind {
  fruitcollect::Balloon colour;
  char cargo;
};
constexpr std::array<BalloonKind, addenemy::kKinds> kBalloons{{{fruitcollect::kGreen, 'M'},
                                                               {fruitcollect::kYellow, 'P'},
                                                               {fruitcollect::kOrangeBalloon, 'o'},
                                                               {fruitcollect::kSpecial, 'b'},
                                                               {fruitcollect::kRed, 'a'},
                                                               {fruitcollect::kRed, 'X'}}};

// With these, the spawner's push sends a target across the view in an arc of about seven seconds.
constexpr float kMass = 4, kGravityShare = 0.115f;
/// Shorter than any flight that a long frame could carry past the end of the stream.
constexpr float kThrownLifetime = 10;
constexpr float kSize = 1.35f;
constexpr Vec3 kLauncher{9.5f, 2.2f, kStreamDistance};

Template thrown(char letter) {
  return {"Thrown", [letter](Object& holder) {
            Object& target = addTarget(holder, letter, {})->setLocalScale(kSize);
            RigidBody& body = target.add<RigidBody>(kMass);
            body.gravityScale = kGravityShare;
            body.angularVelocity = {0, 0, holder.right().x};
            // Whatever it knocks against, it stays over the water.
            body.freezePosition.z = true;
            holder.add<AudioSource>(sounds::whoosh()).playOnWake = true;
            spawn(art::dustCloud(kWhite, 0.8f), holder.position());
            holder.destroy(kThrownLifetime);
          }};
}

Template rising(BalloonKind kind) {
  return {"BalloonGroup", [kind](Object& group) {
            buildBalloon(group.setLocalScale(kSize), kind.colour, kind.cargo);
            group.add<arrowmove>();
          }};
}

/// A mortar on a pile in the stream, from which the targets come.
MeshPtr launcher() {
  MeshBuilder b;
  b.cylinder({0, -3.2f, 0}, {0, -1.75f, 0}, 0.95f, striped(art::kStone, art::kDarkStone));
  b.cylinder({0, -1.75f, 0}, {0, -1.6f, 0}, 1.1f, art::kDarkWood);
  const auto leaning = b.at({0.55f, -1.7f, 0}, {0, 0, 24});
  b.lathe({}, {{0.5f, 0}, {0.68f, 0.4f}, {0.62f, 1.1f}, {0.76f, 1.25f}, {0.6f, 1.3f}, {0, 0.9f}},
          striped(art::kScarlet, art::kCloth), 10);
  b.torus({0, 1.25f, 0}, 0.72f, 0.08f, art::kBrass, 10, 4);
  return b.build();
}

}  // namespace

void addSpawner(Object& gamePlay, Object& field) {
  auto& spawner = gamePlay.add<addenemy>();
  for (const char letter : kThrown) spawner.projet.push_back(thrown(letter));
  for (const BalloonKind kind : kBalloons) spawner.projet.push_back(rising(kind));

  const bool throwing = game().mode == kChallengeMode;
  const MeshPtr model = launcher();
  Refs<Object> points;
  for (const float side : {1.f, -1.f}) {
    Object& point = field.addChild("SpawnPoint", kLauncher * Vec3(side, 1, 1));
    if (throwing) addModel(point, "Launcher", model, {}, {0, side > 0 ? 0 : 180, 0});
    // Balloons come up from the far bank: what they drop has to reach the ground.
    if (!throwing) point.setLocalPosition({side * 6, -0.8f, kStreamDistance + kStreamWidth});
    points.push_back(point);
  }
  for (int i = 0; i < 2 * kEnvironments; ++i) spawner.position.push_back(points[i % 2]);
}

}  // namespace wf::archery
