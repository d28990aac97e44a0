// The loads of the building site.
#include "content/sets/cargo/machine_models.h"
#include "content/sets/cargo/site_models.h"

namespace wf::cargo {
namespace {

// The pallet top is the 0.11 of the runners plus the 0.05 of the boards, and bearers are made just
// as high, so stack() can start at this height on either. kLong is half the length of pipes and
// girders, which are 3.6 long.
constexpr float kPalletTop = 0.16f, kLong = 1.8f;

MeshBuilder onPallet() {
  MeshBuilder b;
  // The outer runners end at 0.58 + 0.07 = 0.65, flush with the edge of the boards, which are 1.3
  // wide.
  for (const float x : {-0.58f, 0.f, 0.58f}) b.block({x, 0, 0}, {0.14f, 0.11f, 1.25f}, art::kWood);
  b.block({0, 0.11f, 0}, {1.3f, 0.05f, 1.25f}, art::kPaleWood);
  b.jitter = 0.06f;
  return b;
}

/// A pallet has to show on both sides of the lifter that carries it.
MeshPtr enlarged(const MeshBuilder& pallet) {
  MeshBuilder b;
  // Scales the goods along with the pallet, whose width grows from 1.3 to about 1.89. Loads on
  // bearers are built at their final size and do not pass through here.
  b.at({}, {}, 1.45f)->append(pallet.build());
  return b.build();
}

MeshBuilder onBearers() {
  MeshBuilder b;
  for (const float z : {-1.1f, 1.1f}) b.block({0, 0, z}, {1.7f, kPalletTop, 0.2f}, art::kDarkWood);
  b.jitter = 0.05f;
  return b;
}

/// Runs `piece` at each place of a stack that is `across` wide and `high` high.
void stack(int across, int high, Vec2 pitch,
           const std::function<void(Vec3 foot, int index)>& piece) {
  // Fills the stack row by row from the bottom, with the columns centred on x = 0. In a stack 3
  // wide with a pitch of 0.4 by 0.24, index 4 is the middle column of the second layer, at x = 0
  // and y = 0.16 + 0.24 = 0.4.
  for (int i = 0; i < across * high; ++i) {
    piece({(i % across - (across - 1) / 2.f) * pitch.x, kPalletTop + i / across * pitch.y, 0}, i);
  }
}

void addRod(MeshBuilder& b, Vec3 centre, float half, float radius, Color side, Color end) {
  b.cylinder(centre - kForward * half, centre + kForward * half, radius, side);
  // The inner cylinder is 0.01 longer at both ends, so its end shows in front of the outer one and
  // leaves a rim of the side colour.
  b.cylinder(centre - kForward * (half + 0.01f), centre + kForward * (half + 0.01f), radius * 0.78f,
             end, 6);
}

MeshPtr bricks() {
  MeshBuilder b = onPallet();
  // As three is odd, alternating by index also changes the colour from one layer to the next.
  stack(3, 4, {0.4f, 0.24f}, [&](Vec3 foot, int i) {
    b.block(foot, {0.37f, 0.21f, 1.15f}, i % 2 ? rgb(0xc9502f) : rgb(0xdb6a3f));
  });
  // A core slightly smaller than the stack, which is 1.17 wide and 0.93 high, so it shows as
  // mortar in the gaps of 0.03.
  b.block(kUp * kPalletTop, {1.1f, 0.9f, 1.1f}, art::kPlaster);
  return enlarged(b);
}

MeshPtr cement() {
  MeshBuilder b = onPallet();
  stack(2, 3, {0.6f, 0.29f}, [&](Vec3 foot, int) {
    b.bevelledBox(foot + kUp * 0.15f, {0.58f, 0.3f, 1.15f}, 0.1f, art::kCloth);
    b.box(foot + kUp * 0.15f, {0.59f, 0.31f, 0.3f}, art::kAzure);
  });
  return enlarged(b);
}

MeshPtr drums() {
  MeshBuilder b = onPallet();
  b.around(4, [&](int i) {
    // Neighbouring drums stand 0.62 apart. The white bands, of radius 0.305, take up 0.61 of that,
    // so a wider band would cut into the next drum.
    const Vec3 foot(0.31f, kPalletTop, 0.31f);
    b.cylinder(foot, foot + kUp * 0.95f, 0.29f, i % 2 ? art::kAzure : art::kScarlet);
    b.cylinder(foot + kUp * 0.38f, foot + kUp * 0.58f, 0.305f, kWhite);
  });
  return enlarged(b);
}

MeshPtr cable() {
  MeshBuilder b = onPallet();
  const Vec3 hub = kUp * 0.76f;
  b.cylinder(hub - kRight * 0.4f, hub + kRight * 0.4f, 0.46f, kSignal, 10);
  b.mirrored(
      [&] { b.cylinder(hub + kRight * 0.4f, hub + kRight * 0.5f, 0.62f, art::kPaleWood, 10); });
  b.cylinder(hub - kRight * 0.52f, hub + kRight * 0.52f, 0.12f, kSteel, 6);
  return enlarged(b);
}

MeshPtr generator() {
  MeshBuilder b = onPallet();
  b.bevelledBox(kUp * 0.6f, {1.1f, 0.9f, 1.2f}, 0.1f, art::kMoss);
  for (const float y : {0.45f, 0.6f, 0.75f}) b.box(kUp * y, {0.7f, 0.07f, 1.23f}, kSteel);
  b.box(kUp * 0.65f, {1.13f, 0.3f, 0.5f}, kYellow);
  b.cylinder({0.3f, 1, 0.3f}, {0.3f, 1.35f, 0.3f}, 0.07f, kBright, 6);
  return enlarged(b);
}

MeshPtr pipes() {
  MeshBuilder b = onBearers();
  // The lower pipes rest on the bearers at 0.16 + 0.28 = 0.44 and touch, being 0.56 apart. The
  // upper two nest between them: touching circles would need a rise of about 0.485, and 0.48 is
  // used.
  for (const Vec2& at :
       {Vec2(-0.56f, 0.44f), {0, 0.44f}, {0.56f, 0.44f}, {-0.28f, 0.92f}, {0.28f, 0.92f}}) {
    addRod(b, {at, 0}, kLong, 0.28f, rgb(0x2f9be0), art::kGloom);
  }
  return b.build();
}

MeshPtr timber() {
  MeshBuilder b = onBearers();
  stack(3, 3, {0.5f, 0.27f}, [&](Vec3 foot, int i) {
    b.block(foot + kForward * (i % 4 * 0.06f), {0.46f, 0.24f, 2 * kLong - 0.2f}, art::kPaleWood);
  });
  for (const float z : {-1.1f, 1.1f}) b.block({0, kPalletTop, z}, {1.5f, 0.81f, 0.1f}, art::kTeal);
  return b.build();
}

MeshPtr girders() {
  MeshBuilder b = onBearers();
  stack(2, 2, {0.68f, 0.5f}, [&](Vec3 foot, int) {
    b.block(foot, {0.1f, 0.46f, 2 * kLong}, shade(art::kScarlet, 0.8f));
    for (const float y : {0.f, 0.41f})
      b.block(foot + kUp * y, {0.54f, 0.07f, 2 * kLong}, art::kScarlet);
  });
  return b.build();
}

MeshPtr trunk() {
  MeshBuilder b;
  b.jitter = 0.1f;
  addRod(b, kUp * 0.32f, 1.6f, 0.33f, art::kBark, art::kPaleWood);
  return b.build();
}

MeshPtr slab() {
  MeshBuilder b = onBearers();
  stack(1, 3, {0, 0.32f}, [&](Vec3 foot, int) {
    b.block(foot, {1.8f, 0.26f, 3.2f}, kWhite * 0.2f + kConcrete * 0.8f);
    for (const float x : {-0.55f, 0.f, 0.55f})
      b.box(foot + Vec3(x, 0.13f, 0), {0.3f, 0.12f, 3.22f}, kSteel);
  });
  return b.build();
}

MeshPtr tank() {
  MeshBuilder b;
  // The profile is turned about the upright axis and then tipped by 90 degrees, so the tank lies
  // along z. The saddles at 0.65 have to stay within the straight part, which ends at 0.9.
  b.at(kUp * 0.7f, {90, 0, 0})
      ->lathe({},
              {{0, -1.3f}, {0.45f, -1.2f}, {0.6f, -0.9f}, {0.6f, 0.9f}, {0.45f, 1.2f}, {0, 1.3f}},
              art::kTeal, 10);
  for (const float z : {-0.65f, 0.65f}) {
    b.block({0, 0, z}, {1.2f, 0.45f, 0.2f}, kSteel);
    b.cylinder({0, 0.7f, z - 0.1f}, {0, 0.7f, z + 0.1f}, 0.63f, kWhite, 10);
  }
  b.cylinder(kUp * 1.2f, kUp * 1.4f, 0.2f, kYellow);
  return b.build();
}

}  // namespace

const Goods kBricks{"bricks", bricks}, kCement{"cement", cement}, kDrums{"fuel drums", drums},
    kCable{"cable", cable}, kGenerator{"generator", generator}, kPipes{"pipes", pipes},
    kTimber{"timber", timber}, kGirders{"girders", girders}, kLog{"log", trunk},
    kSlab{"floor slabs", slab}, kTank{"water tank", tank};

}  // namespace wf::cargo
