/*
 * Gives the player's ship a gun that can be aimed and fired, with a panel to work it and buttons
 * that change between helm and gun. addCannon mounts the gun as a chain of parts, swing,
 * turntable, barrel and muzzle, so that turning one carries all that follow. The panel sends its
 * messages to the joints and the cannon, while the aim guide asks the cannon each frame where its
 * shell would fly. Flash, shell and bursts are Templates, recipes that are run anew for each
 * object spawned. The finished panel and buttons replace the director's stand-by objects.
 */
#include "content/art/boats.h"
#include "content/art/effects.h"
#include "content/art/people.h"
#include "content/kit/joint_button.h"
#include "content/sets/sea/bridge.h"
#include "content/sets/sea/sea_icons.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/gun_fittings.h"
#include "game/missions/ship_battle.h"
#include "game/missions/ship_guns.h"
#include "game/vehicles/machine_joints.h"
#include "game/vehicles/ship_controls.h"
#include "game/vehicles/vehicle.h"

namespace wf::sea {
namespace {

constexpr Color kGunmetal = rgb(0x3d4350);
// The barrel's mesh and the place of the muzzle share this length, so shells leave from its end.
constexpr float kBarrelLength = 3.2f, kTrunnionHeight = 1.3f;

// Picks the burst by what was hit: a splash on anything tagged "water", which the sea's tiles are,
// and an explosion on everything else. Whatever rules the shell was armed with run beside this.
struct ShellBurst : Component {
  void onCollisionBegin(const Contact& contact) override {
    spawn(contact.other.tag() == "water" ? sounding(art::splash(4.5f), sounds::splash(), 0.5f)
                                         : sounding(art::explosion(1.8f), sounds::crash()),
          contact.point);
  }
};

/// Dots along the shell's arc, and a ring where it would come down.
class AimGuide : public Component {
 public:
  explicit AimGuide(ShipCannon& cannon) : cannon_(cannon) {}

  // Makes the marks as children 0 to 17, the last of which is the ring. onLateFrame finds them by
  // these numbers, so nothing else may be added to this object ahead of them.
  void onWake() override {
    MeshBuilder dot, ring;
    dot.ball({}, 1, kWhite);
    ring.torus({}, 5, 0.6f, ui::kGold, 16, 4);
    ring.cone(kUp * 5.f, kUp * 0.6f, 1.5f, ui::kGold, 4);
    const MeshPtr dotMesh = dot.build();
    for (int i = 1; i <= kMarks; ++i) {
      auto& mark = object().addChild("Mark").add<MeshRenderer>(i < kMarks ? dotMesh : ring.build(),
                                                               Material{.unlit = true});
      mark.casting = Casting::kNone;
    }
  }

  void onLateFrame() override {
    for (int i = 1; i <= kMarks; ++i) {
      // Marks are even in time, not in distance: mark 9 sits where the shell is halfway through
      // its flight, and mark 18 where the flight ends.
      const Vec3 place = cannon_->shellAt(cannon_->flightSeconds() * i / kMarks);
      const float distance = glm::distance(place, cannon_->object().position());
      // The guide hangs under the turntable, so position and rotation are set in the world;
      // otherwise the marks would turn with the gun.
      object().child(i - 1).setPosition(place + kUp * 0.3f).setRotation({});
      // Marks grow with their distance from the muzzle, so that far ones can still be seen. At 230
      // a dot has a scale of 1.07 and the ring about 2.17.
      object().child(i - 1).setLocalScale(i < kMarks ? 0.07f + distance / 230
                                                     : 0.4f + distance / 130);
    }
  }

 private:
  static constexpr int kMarks = 18;

  Ref<ShipCannon> cannon_;
};

MeshPtr carriage() {
  MeshBuilder b;
  b.cylinder({}, kUp * 0.3f, 1.3f, art::kSaffron, 12);
  b.mirrored([&] { b.block({0.7f, 0.3f, 0}, {0.28f, 1.35f, 1.7f}, art::kScarlet, {1, 0.45f}); });
  return b.build();
}

MeshPtr barrel() {
  MeshBuilder b;
  b.sphere(-kForward * 0.7f, 0.56f, kGunmetal, 10);
  b.frustum(-kForward * 0.7f, kForward * kBarrelLength, 0.56f, 0.34f, kGunmetal, 10);
  // Each pair is a place along the barrel and a radius a little over the barrel's own there: at
  // 1.5 the barrel has tapered to about 0.44 and the hoop is 0.49.
  for (const Vec2& hoop : {Vec2(0.2f, 0.56f), {1.5f, 0.49f}, {kBarrelLength - 0.2f, 0.45f}}) {
    b.cylinder(kForward * hoop.x, kForward * (hoop.x + 0.22f), hoop.y, art::kBrass, 10);
  }
  return b.build();
}

/// Returns the turntable, which faces the way the gun does.
Object& mountGun(Object& ship, toopcontrol& joints) {
  // The swinging joint turns about its own z, so it stands on end.
  Object& pedestal = ship.addChild("Pedestal", art::kCutterGunDeck).setLocalEuler({-90, 0, 0});
  joints.toopo1 = pedestal.addChild("Swing");
  // The 90 here undoes the pedestal's -90, so the carriage stands upright while its parent swings
  // about the vertical.
  Object& turntable = addModel(*joints.toopo1, "Turntable", carriage(), {}, {90, 0, 0});
  joints.toopo = addModel(turntable, "Barrel", barrel(), kUp * kTrunnionHeight, {-10, 0, 0});

  // The muzzle is a child of the barrel, so it follows both the swing and the raising of the gun.
  auto& cannon = joints.toopo->addChild("Muzzle", kForward * kBarrelLength).add<ShipCannon>();
  cannon.ship = ship;
  cannon.flash = gunFlash();
  cannon.shell = shellOf([](Object& shell) {
    shell.add<LevelComplete>().Explosion = sounding(art::explosion(4.5f), sounds::blast());
  });
  return turntable;
}

// Builds the aiming pad, the trigger and the loading bar. The panel starts hidden, as the player
// begins at the helm.
Object& buildCannonPanel(Object& parent, toopcontrol& joints, ShipCannon& cannon) {
  struct Lever {
    const char *press, *release;
    ArtPtr sign;
    Vec2 way;
    std::vector<Key> keys;
  };
  constexpr float kSize = 1.15f;
  Object& panel = ui::group(parent, "CannonPanel").setActive(false);
  Object& pad = ui::pinned(panel, "Aim", edge::kBottomLeft, {1.95f, 1.9f});
  // Each entry names the message for press and the one for release. The two axes have separate
  // stops, so letting go of "up" while "left" is held does not send the swing its stop.
  for (const Lever& lever : {Lever{"up", "stop", icons::up(), {0, 1}, {Key::kUp, Key::kW}},
                             {"down", "stop", icons::down(), {0, -1}, {Key::kDown, Key::kS}},
                             {"right", "stop1", icons::next(), {1, 0}, {Key::kRight, Key::kD}},
                             {"left", "stop1", icons::back(), {-1, 0}, {Key::kLeft, Key::kA}}}) {
    ui::jointButton(pad, fmt::format("Aim {}", lever.press), lever.sign, lever.way * kSize,
                    {.target = joints.object(), .up = lever.release, .down = lever.press},
                    lever.keys, kSize);
  }

  Object& corner = ui::pinned(panel, "Trigger", edge::kBottomRight, {-1.2f, 1.35f});
  ui::holdButton(corner, "Fire", icons::crosshair(), {},
                 {.target = cannon.object(), .down = "fire"}, {Key::kSpace}, 1.7f);
  // Holds Refs to the cannon and the bar, since it runs long after this function has returned.
  corner.add<ui::Refresher>(
      [cannon = Ref<ShipCannon>(cannon),
       loaded = Ref<Image>(ui::bar(corner, "Loaded", {0, -1.06f}, {1.6f, 0.26f}, ui::kGold))] {
        loaded->setFill(cannon->readiness());
      });
  return panel;
}

Object& addFunnelSmoke(Object& ship) {
  Object& funnels = ship.addChild("Funnels");
  const auto plume = [&](float side) -> Object& {
    // A side of -1 mirrors the funnel's x, so one constant places both plumes.
    return art::addSmoke(funnels, art::kCutterFunnel * Vec3(side, 1, 1), 0.8f,
                         withAlpha(kWhite, 0.2f))
        .object();
  };
  auto& effect = funnels.add<BarrelEffect>();
  effect.particels = plume(-1);
  effect.partic = plume(1);
  return funnels;
}

}  // namespace

Template sounding(Template effect, SoundPtr sound, float volume) {
  // The effect and the sound are captured by value, because the recipe runs at each spawn, when
  // the arguments are long gone. The source is added after the effect has built itself.
  return {effect.name, [=](Object& instance) {
            effect.build(instance);
            auto& source = instance.add<AudioSource>(sound);
            source.volume = volume;
            source.playOnWake = true;
          }};
}

Template gunFlash() { return sounding(art::explosion(0.55f), sounds::blast(), 0.5f); }

Template shellOf(std::function<void(Object&)> arm) {
  static constexpr float kRadius = 0.5f, kLongestFlight = 10;
  MeshBuilder b;
  b.ball({}, kRadius, kGunmetal, 1);
  // The mesh is built once here and shared by all shells from this template.
  return {"Shell", [arm = std::move(arm), mesh = b.build()](Object& shell) {
            shell.add<MeshRenderer>(mesh);
            shell.add<SphereCollider>(kRadius);
            shell.add<RigidBody>(20).swept = true;
            shell.add<ParticleSystem>(std::vector{Emitter{.rate = 30,
                                                          .life = {0.6f, 0.8f},
                                                          .speed = {},
                                                          .size = {1.2f, 1.5f},
                                                          .endSize = 1.8f,
                                                          .colors = {rgb(0xffc36b, 0.8f)},
                                                          .endTint = rgb(0x8890b0)}});
            shell.add<ShellBurst>();
            // Runs after the collider, the body and the burst are in place, so the rules can rely
            // on them.
            arm(shell);
            // A shell that meets nothing is still removed after 10 seconds.
            shell.destroy(kLongestFlight);
          }};
}

void addCannon(const Bridge& bridge) {
  Object& ship = bridge.ship;
  auto& joints = ship.addChild("Gun").add<toopcontrol>();
  Object& turntable = mountGun(ship, joints);
  // The muzzle sits below the barrel and not directly below the turntable, so the search has to go
  // deeper than one level. The name must match the one in mountGun.
  ShipCannon& cannon = turntable.findChild("Muzzle")->get<ShipCannon>();
  // Groups the gun's camera with its aim guide, so one switch shows or hides both. Being on the
  // turntable, the view swings with the gun but does not tilt with the barrel.
  Object& sight = turntable.addChild("CannonView").setActive(false);
  sight.addChild("CannonCamera", {2.2f, 7.2f, -11.5f})
      .setLocalEuler({11.5f, -1, 0})
      .add<Camera>()
      .fieldOfView = 44;
  sight.addChild("AimGuide").add<AimGuide>(cannon);

  auto& shift = makeObject("PanelSwitch").add<controlshift>();
  shift.truck = ship;
  shift.cam = bridge.rig.camera.object();
  shift.cam1 = sight;
  shift.boat = addFunnelSmoke(ship);
  // cam2 is the stand-by object from buildBridge, unless a mission has replaced it before the
  // cannon is added.
  shift.boatsaver = shift.top1 = shift.camer = bridge.director.cam2;
  shift.too2 = addModel(turntable, "Gunner",
                        art::figureMesh({.top = kWhite, .hat = art::Hat::kCap, .trim = art::kAzure},
                                        {{"armR", {-70, 30, 0}}}),
                        controlshift::kOffDuty);
  shift.canopoint = turntable.addChild("GunnersPlace", {-1.15f, 0, -0.9f});
  shift.truckcontrol = bridge.director.controls;

  Object& gunnery = ui::group(bridge.rig.panel, "Gunnery");
  shift.toopcontrol = buildCannonPanel(gunnery, joints, cannon);
  Object& corner = ui::pinned(gunnery, "Switch", edge::kBottomRight, {-3.15f, 1.75f});
  // Both buttons take the same place and the same key, which works because they start with only
  // one of them active: "Cannon" is shown and "Helm" hidden.
  const auto button = [&](const char* name, ArtPtr icon, const char* handler) -> Object& {
    Object& it =
        ui::iconButton(corner, name, icon, {}, {shift.object(), handler}, ui::kGreen, 1.2f);
    ui::label(it, name, {0, -0.76f}, 0.28f);
    return ui::shortcut(it, {Key::kE});
  };
  shift.toopbtn = button("Cannon", cannonIcon(), "toop1");
  shift.shipbtn = button("Helm", helmIcon(), "ship1").setActive(false);

  // From here on the director reaches the real panel and buttons, so whatever it does to these
  // fields affects the gun's controls.
  bridge.director.toopcontrols = shift.toopcontrol;
  bridge.director.topobtn = shift.toopbtn;
  bridge.director.shipbtn = shift.shipbtn;
}

}  // namespace wf::sea
