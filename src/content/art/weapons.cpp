/*
 * Builds the weapons of armed cars, their shots, the aiming mark, the pickups and an icon. missile
 * is the shared piece: the twin gun, the rack and the missile pickup append it at their own place,
 * tilt and scale, so a change to it shows in all three. Paired parts are written for one side and
 * mirrored.
 */
#include "content/art/weapons.h"

#include "content/art/icon_painting.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

constexpr Color kSteel = rgb(0xc9d1db), kGunmetal = rgb(0x6b7482), kCopper = rgb(0xe07a3a);

}  // namespace

MeshPtr twinGun() {
  MeshBuilder b;
  b.cylinder({0, -0.1f, 0}, {0, 0.08f, 0}, 0.36f, kIron, 10);
  b.bevelledBox({0, 0.22f, 0}, {0.76f, 0.32f, 0.8f}, 0.07f, kGunmetal);
  b.mirrored([&] {
    const Vec3 breech{kGunMouth.x, kGunMouth.y, 0.3f};
    // The barrel and its muzzle ring both end exactly at kGunMouth, so moving that constant moves
    // the guns with it.
    b.cylinder(breech, kGunMouth, 0.055f, kIron, 6);
    b.cylinder(breech, breech + kForward * 0.45f, 0.1f, kSteel, 6);
    b.cylinder(kGunMouth - kForward * 0.16f, kGunMouth, 0.085f, kSaffron, 6);
    b.box({0.47f, 0.2f, -0.08f}, {0.2f, 0.26f, 0.42f}, kSaffron);
  });
  // The frame is a temporary, so it ends with this statement and leaves later parts unmoved.
  b.at({0, 0.48f, 0}, {}, 0.62f)->append(missile(kAzure));
  return b.build();
}

MeshPtr missileRack() {
  MeshBuilder b;
  b.block({0, -0.1f, 0}, {0.5f, 0.3f, 0.6f}, kIron);
  // The negative turn about x lifts the noses by 10 degrees.
  b.mirrored([&] { b.at({0.3f, 0.32f, 0}, {-10, 0, 0}, 0.9f)->append(missile(kScarlet)); });
  return b.build();
}

MeshPtr missile(Color nose) {
  MeshBuilder b;
  b.cylinder({0, 0, -0.7f}, {0, 0, 0.3f}, 0.17f, kCloth);
  b.cone({0, 0, 0.3f}, {0, 0, 0.7f}, 0.17f, nose);
  // Turning about kForward sets the four fins round the body. Their roots at 0.15 lie within its
  // radius of 0.17, so no gap shows.
  b.around(
      4,
      [&](int) {
        b.sheet({{0, 0.15f, -0.2f}, {0, 0.4f, -0.75f}, {0, 0.15f, -0.7f}}, nose);
      },
      kForward);
  return b.build();
}

MeshPtr tracer() {
  MeshBuilder b;
  // The origin is the bright head, and the tail narrows over 2.4 behind it.
  b.frustum({0, 0, -2.4f}, {}, 0.02f, 0.12f, glowing(kSaffron), 5);
  b.ball({}, 0.16f, glowing(rgb(0xfff3b0)));
  return b.build();
}

MeshPtr ramPlough(Vec3 carSize) {
  const float nose = carSize.z / 2, half = carSize.x / 2;
  MeshBuilder b;
  // Points are (z, y) pairs. The back lies 0.1 inside the car's nose, so no gap opens between
  // plough and body.
  b.extrudeX({{nose - 0.1f, 0.25f}, {nose + 0.3f, 0.2f}, {nose + 0.08f, 0.8f}, {nose - 0.1f, 0.8f}},
             -half, half, kGunmetal);
  for (const float x : {-0.75f, -0.25f, 0.25f, 0.75f}) {
    // The teeth start inside the blade, whose face at height 0.52 is about 0.18 ahead of the nose.
    // Their x scales with the car's half width, so they spread evenly.
    b.cone({x * half, 0.52f, nose + 0.1f}, {x * half, 0.52f, nose + 0.6f}, 0.14f, kSteel, 5);
  }
  return b.build();
}

MeshPtr reticle() {
  const Coat paint = glowing(rgb(0xff3b2e));
  MeshBuilder b;
  b.around(
      4,
      [&](int) {
        // The two bars overlap in a square at the outer corner, 1.7 from both axes, and so form an
        // L.
        b.box({1.25f, 1.6f, 0}, {0.9f, 0.2f, 0.02f}, paint);
        b.box({1.6f, 1.25f, 0}, {0.2f, 0.9f, 0.02f}, paint);
      },
      kForward);
  return b.build();
}

MeshPtr bulletPack() {
  MeshBuilder b;
  for (const float x : {-0.5f, 0.f, 0.5f}) {
    b.cylinder({x, -0.7f, 0}, {x, 0.25f, 0}, 0.21f, glowing(kBrass, 0.4f));
    b.lathe({x, 0.25f, 0}, {{0.18f, 0}, {0.14f, 0.3f}, {0, 0.55f}}, glowing(kCopper, 0.4f));
  }
  b.box({0, -0.3f, 0}, {1.55f, 0.22f, 0.48f}, kIron);
  return b.build();
}

MeshPtr missilePack() {
  MeshBuilder b;
  b.mirrored([&] { b.at({0.4f, 0, 0}, {-70, 0, 0}, 1.4f)->append(missile(kAzure)); });
  return b.build();
}

MeshPtr repairKit() {
  MeshBuilder b;
  b.bevelledBox({}, {1.4f, 1.2f, 0.6f}, 0.12f, glowing(kWhite, 0.4f));
  for (const Vec3& arm : {Vec3(0.85f, 0.28f, 0.66f), Vec3(0.28f, 0.85f, 0.66f)}) {
    // At 0.66 deep against the box's 0.6, the cross stands out 0.03 at front and back. Both arms
    // share a colour, so their overlap does not show.
    b.box({}, arm, glowing(rgb(0x2fbf4a), 0.5f));
  }
  return b.build();
}

}  // namespace wf::art

namespace wf::icons {

ArtPtr bullets() {
  return painted([](Painter& p) {
    for (const float x : {-0.52f, 0.f, 0.52f}) {
      // The tip is painted first, so that the case covers its lower half.
      solid(p, shape::ellipse({x, 0.25f}, {0.17f, 0.55f}), art::kCopper);
      solid(p, shape::box({x, -0.3f}, {0.38f, 0.95f}, 0.05f), art::kBrass);
    }
  });
}

}  // namespace wf::icons
