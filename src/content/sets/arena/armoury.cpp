/*
 * Builds the arena's weapons and pickups from engine parts, and leaves firing, aiming and
 * collecting to the game components that it attaches. A projectile is a template whose function
 * fits out each one spawned with a body, a collider and an Impact that ends it in a burst.
 * armPlayer hands its templates straight to the gun, while storeEnemyMissile stores the enemies'
 * one under a name. Both arming functions read the size and body of the car's Vehicle, so that
 * component must be there first.
 */
#include "content/sets/arena/armoury.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/weapons.h"
#include "content/kit/stadium.h"
#include "content/sets/arena/grounds.h"
#include "content/sound/sounds.h"
#include "engine/motion/animation.h"
#include "engine/physics/physics.h"
#include "game/combat/gun_fittings.h"
#include "game/combat/missiles.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/vehicle.h"

namespace wf::arena {
namespace {

constexpr float kBulletSpeed = 85, kBulletMass = 4, kStepSeconds = 0.03f;
constexpr float kLockRange = 32, kLockSpread = 10;
/// Missiles home on a car's origin, which is on the ground, so they are drawn this far above
/// theirs.
constexpr float kMissileLift = 0.7f;

/// Ends a shot at the first solid thing that it touches.
class Impact : public Component {
 public:
  Impact(Template burst, SoundPtr sound) : burst_(std::move(burst)), sound_(std::move(sound)) {}

  void onCollisionBegin(const Contact& contact) override {
    // The sound plays from the burst, because the projectile is destroyed on the next line and
    // would take its own sound with it.
    spawn(burst_, contact.point).add<AudioSource>(sound_).playOnWake = true;
    object().destroy();
  }

 private:
  Template burst_;
  SoundPtr sound_;
};

// The mesh is made once, here, and shared by all the bullets of this template. The car is held by
// Ref, since the function runs long after this call returns.
Template bulletOf(Ref<Object> car) {
  return {"Bullet", [car, mesh = art::tracer()](Object& bullet) {
            bullet.setTag("Bullet").add<MeshRenderer>(mesh).casting = Casting::kNone;
            bullet.add<SphereCollider>(0.25f);
            auto& body = bullet.add<RigidBody>(kBulletMass);
            body.useGravity = false;
            // At 85 units a second a step of 0.03 s covers 2.55 units, ten times the collider's
            // radius, so without sweeping a bullet could skip past a thin obstacle.
            body.swept = true;
            bullet.add<Impact>(art::sparks(1.8f), sounds::thud());
            // The muzzles ride on the car, so a bullet could otherwise end against the car that
            // fired it.
            ignoreContacts(bullet, *car);
            spawn(art::sparks(0.5f), bullet.position());
          }};
}

// Shared by the player's and the enemies' missiles; the caller sets the tag.
void fitMissile(Object& missile, const MeshPtr& mesh) {
  const Emitter flame{.shape = SpeckShape::kFireball,
                      .rate = 40,
                      .life = {0.1f, 0.2f},
                      .size = {0.3f, 0.45f},
                      .colors = {art::kSaffron, art::kLamplight}};
  const Emitter trail{.rate = 45,
                      .life = {0.5f, 0.8f},
                      .speed = {0.2f, 0.6f},
                      .size = {0.45f, 0.6f},
                      .endSize = 2.5f,
                      .colors = {withAlpha(kWhite, 0.55f)}};
  addModel(missile, "Body", mesh, kUp * kMissileLift)
      .addChild("Exhaust", {0, 0, -0.8f})
      .add<ParticleSystem>(std::vector{flame, trail});
  // Raised by the same amount as the model, so that the missile hits where it is seen and not down
  // at its origin.
  missile.add<SphereCollider>(0.45f, kUp * kMissileLift);
  missile.add<RigidBody>(1.5f).useGravity = false;
  missile.add<Impact>(art::explosion(0.8f), sounds::blast());
}

/// A wedge that widens ahead of the car.
void addLockVolume(Object& lock) {
  // Two heights, two sides and two ends give 8 corners: the wedge is 3 wide at 2 ahead of the car
  // and 20 wide at 32 ahead. Repeating the first makes 9, which is three triangles.
  std::vector<Vec3> corners;
  for (const float y : {0.4f, 2.5f}) {
    for (const float side : {-1.f, 1.f}) {
      corners.insert(corners.end(), {{side * 1.5f, y, 2}, {side * kLockSpread, y, kLockRange}});
    }
  }
  corners.push_back(corners.front());  // A mesh collider takes whole triangles.
  lock.add<MeshCollider>(corners).trigger = true;
}

Object& addPickup(Object& grounds, std::string_view tag, const MeshPtr& mesh, Color color,
                  Vec3 at) {
  // Left inactive here; layPickups turns on only the first bullets, and the rest wait in the
  // collector's lists.
  Object& pickup = addBeacon(grounds, at, color, 1.7f).setTag(tag).setActive(false);
  pickup.findChild("Bobber")->setActive(false);
  pickup.add<SphereCollider>(2.2f, kUp).trigger = true;
  pickup.add<AudioSource>(sounds::beep());
  addModel(pickup, "Model", mesh, kUp * 1.4f).add<Animation>().add(spinClip({0, 120, 0}));
  return pickup;
}

}  // namespace

ShootFromMouse& armPlayer(Object& car, Object& grounds) {
  const Vehicle& vehicle = car.get<Vehicle>();
  Object& turret = makeObject("Turret");
  auto& mounting = car.add<AttachWeapon>();
  mounting.attachPoint = vehicle.body->addChild("Mount", {0, vehicle.size.y + 0.05f, -0.2f});
  mounting.Weapon = turret;
  Object& barrels = addModel(turret, "Barrels", art::twinGun());
  barrels.add<cannaeffect>();

  Object& lock = car.addChild("Lock");
  addLockVolume(lock);
  ignoreContacts(lock, grounds);
  auto& gun = lock.add<ShootFromMouse>();
  gun.projectile = bulletOf(car);
  gun.projectile1 = {"Missile",
                     [car = Ref<Object>(car), mesh = art::missile(art::kAzure)](Object& missile) {
                       fitMissile(missile.setTag("Missle"), mesh);
                       ignoreContacts(missile, *car);
                     }};
  // This is a force, not a speed: 85 * 4 / 0.03 is about 11333, which brings a mass of 4 to a
  // speed of 85 when it acts for one step.
  gun.projectileVelocity = kBulletSpeed * kBulletMass / kStepSeconds;
  gun.projectileLife = 0.8f;
  gun.spawnProjectilePosition = barrels.addChild("Mouth", art::kGunMouth);
  // The second muzzle is the first mirrored across the car's middle.
  gun.spawnProjectilePosition1 = barrels.addChild("Mouth", art::kGunMouth * Vec3(-1, 1, 1));
  // Lowered by the missile's lift: the origin starts at -0.2, so the missile is seen to leave at
  // 0.5.
  gun.spawnProjectilePosition2 = barrels.addChild("Launcher", {0, 0.5f - kMissileLift, 1.5f});
  // The two sounds sit on different objects, barrels and turret, so each of these references leads
  // to a single AudioSource.
  gun.toop = barrels.add<AudioSource>(sounds::gun()).object();
  gun.cam = turret.add<AudioSource>(sounds::missile()).object();

  // At the top of the scene, so that its local rotation is its rotation in the world.
  gun.weapon = makeObject("GunSight");
  auto& sight = gun.weapon->add<GunSight>();
  sight.gun = gun;
  sight.turret = turret;
  sight.bulletSpeed = kBulletSpeed;
  sight.reticle = makeObject("Reticle").setActive(false);
  sight.reticle->add<BillBoard>();
  Object& marks = addModel(*sight.reticle, "Marks", art::reticle(), kForward * -2.5f);
  marks.get<MeshRenderer>().casting = Casting::kNone;
  return gun;
}

void armEnemy(Object& car, Object& grounds, float range) {
  // Made at the first call and shared by all the enemies after that.
  static const MeshPtr kRack = art::missileRack();
  const Vehicle& vehicle = car.get<Vehicle>();
  const Vec3 roof{0, vehicle.size.y + 0.05f, -0.3f};
  addModel(*vehicle.body, "Rack", kRack, roof);
  car.addChild("AiRocket", roof);
  Object& zone = car.addChild("Range");
  zone.add<SphereCollider>(range).trigger = true;
  // The car hears of all its triggers, and would take this one's touching the ground for a roll.
  ignoreContacts(zone, grounds);
  // Added last, when the AiRocket and Range children are already in place.
  car.add<aiweaponsystem>();
}

void storeEnemyMissile() {
  storeTemplate({"Aimissile", [mesh = art::missile(art::kScarlet)](Object& missile) {
                   fitMissile(missile.setTag("AiMissle"), mesh);
                   missile.add<AudioSource>(sounds::missile()).playOnWake = true;
                   missile.add<MapMarker>(kBlack);
                 }});
}

void layPickups(Object& grounds, weaponcollect& collector) {
  const MeshPtr bullets = art::bulletPack(), missiles = art::missilePack(), kit = art::repairKit();
  for (int place = 0; place < weaponcollect::kPlaces; ++place) {
    // Place 1 gives 85, 125 and 165 degrees, and place 2 goes on from 205, so the three kinds
    // alternate at even steps of 40. The ring closes after three places; a fourth would land on
    // the first.
    const auto at = [&](float turn) { return roundAbout(120.f * place + turn - 35, kPickupRing); };
    collector.fire.push_back(addPickup(grounds, "collectbullet", bullets, ui::kGold, at(0)));
    collector.missile.push_back(addPickup(grounds, "collectmissile", missiles, ui::kBlue, at(40)));
    collector.health.push_back(addPickup(grounds, "Playerhealth", kit, ui::kGreen, at(80)));
  }
  // The player starts unarmed, and has to cross the ring for the first bullets.
  collector.fire[0]->setActive(true);
}

}  // namespace wf::arena
