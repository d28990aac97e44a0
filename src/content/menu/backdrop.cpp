/*
 * Builds the farm behind the menus: ground and plants, a pond, things that move, a swaying camera
 * and the music. The ground's shape is handed to the scenery, which takes paths, clearings and
 * props before the loose plants are strewn and the whole is finished. The pond's place is shared
 * by the dip in the ground, the circle kept clear of plants, the water, the ripples and the spray.
 * The archer is a separate extra that brings a camera of its own, which is turned off in favour of
 * the farm's.
 */
#include "content/menu/backdrop.h"

#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/fruit.h"
#include "content/art/nature.h"
#include "content/art/people.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kit/ads.h"
#include "content/sets/archery/archer.h"
#include "content/sound/sounds.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/widgets/painter.h"
#include "game/frontend/menu_effects.h"

namespace wf {
namespace {

using art::Land;

// The y is the water's level. The dip in the meadow has to reach below it, or the ground would
// show through the water.
constexpr Vec3 kPond{-11, -0.35f, 13};
constexpr Vec3 kAppleTree{7.6f, 0, 3.5f};

art::Terrain meadow() {
  art::Terrain terrain(Land::kFarm);
  // The farm's own height function is copied into the new one before it is replaced, so the dip is
  // taken from the usual rolling ground.
  terrain.height = [rolling = terrain.height](Vec2 place) {
    return rolling(place) - 1.2f * art::mound(place, {kPond.x, kPond.z}, 4, 8);
  };
  terrain.solidReach = 0;
  return terrain;
}

void plant(art::Scenery& scenery) {
  // Keeps plants to a wedge that widens with depth: at z 0 they may stand up to 14 to either side,
  // at z 20 up to 37. Behind about z -12 nothing is allowed.
  const auto inView = [](Vec2 place) { return std::abs(place.x) < place.y * 1.15f + 14; };
  const auto strew = [&](art::Scatter scatter) {
    scatter.allowed = inView;
    scenery.scatter(scatter);
  };
  strew({{art::broadleafTree(0), art::fruitTree(1), art::poplar(), art::broadleafTree(2)},
         36,
         {},
         30,
         75});
  // The distant trees begin at 75, where the full ones leave off.
  strew({{art::distantTree(0), art::distantTree(1), art::distantTree(2)}, 200, {}, 75, 200});
  strew({{art::grassTuft(), art::flowers(kWhite), art::grassTuft(), art::flowers(art::kScarlet),
          art::flowers(art::kSaffron)},
         380,
         {},
         0,
         18,
         0.6f,
         1});
  strew({{art::rock(Land::kFarm), art::bush()}, 16, {}, 11, 30, 0.5f, 1.1f});
}

void buildFarm(Object& farm) {
  art::Scenery scenery(farm, meadow());
  scenery.skyline(Land::kFarm);
  const Color earth = art::paletteOf(Land::kFarm).path;
  scenery.path({{0, 0}, {1.5f, 9}, {-1, 20}, {3, 40}, {-4, 80}}, 2.4f, earth);
  scenery.clearing({kShowPlace.x, kShowPlace.z}, {3.8f, 3.8f}, earth);
  // Each entry holds an x, a z and then a radius. The second circle covers both barn and silo, and
  // the third leaves room for the windmill, which is added after the plants.
  for (const Vec3& circle :
       {Vec3(kPond.x, kPond.z, 8), Vec3(19, 29, 9), Vec3(-21, 36, 10), Vec3(-14, 22, 9)}) {
    scenery.keepClear(circle, circle.z);
  }

  scenery.place(art::barn(), {19, 0, 29}, 215);
  scenery.place(art::silo(), {26.5f, 0, 28});
  scenery.place(art::haystack(), {11, 0, 19});
  scenery.place(art::fruitTree(3), kAppleTree, 40, 1.15f);
  scenery.place(art::broadleafTree(1), {-13.5f, 0, 5.5f});
  scenery.place(art::cow(), {7, 0, 12}, 250);
  scenery.place(art::sheep(), {10.5f, 0, 11}, 140);
  scenery.place(art::hen(), {-4.4f, 0, 2.5f}, 120);
  scenery.place(art::cart(), {-8.2f, 0, 2.2f}, 130);
  scenery.line(art::fence(), art::kFenceLength, {{4, 16}, {4, 7.5f}, {18, 6.5f}});
  // The z follows from the x, so the sunflowers stand in a slanting row: x -8.6 gives z 1.4, and x
  // -7.9 gives 2.1.
  for (const float x : {-8.6f, -7.9f, -9.4f}) scenery.place(art::sunflower(), {x, 0, 10 + x}, 170);
  plant(scenery);
  scenery.finish();
  // The windmill is a child of the farm and no part of the scenery, so it has to ask for the
  // height of the ground under it.
  art::addWindmill(farm, scenery.onGround({-21, 0, 36}), 160);
}

TexturePtr ripples() {
  // Painted on the first call and shared from then on.
  static const TexturePtr texture = [] {
    Painter painter(Vec2(2), 64);
    for (int ripple = 0; ripple < 14; ++ripple) {
      // Centres stay within 0.75 of the middle across and run from -0.85 to 0.84 along, so no
      // ripple is cut by the edge of the tile, which spans -1 to 1, and the repeats show no seam.
      const Vec2 at(0.75f * std::sin(ripple * 2.4f), 0.13f * ripple - 0.85f);
      painter.fill(shape::ellipse(at, {0.14f, 0.025f}), withAlpha(kWhite, 0.6f));
    }
    // The repeat is set on a copy, which leaves the painter's own texture as it was.
    auto tile = std::make_shared<Texture>(*painter.finish());
    tile->repeats = true;
    return tile;
  }();
  return texture;
}

/// The pond's drifting ripples also set off its spray and the petals on the wind.
void addPond(Object& farm) {
  art::addWater(farm, kPond, {18, 18}, art::paletteOf(Land::kFarm).water);
  MeshBuilder sheet;
  // Texture coordinates up to 2 lay the tile twice each way, so one tile covers 8 of the sheet's
  // 16 units. This needs a texture that repeats.
  sheet.texturedQuad({Vec3(-8, 0, -8), Vec3(-8, 0, 8), Vec3(8, 0, 8), Vec3(8, 0, -8)},
                     {0, 0, 2, 2});
  // Raised a little above the water, as two sheets at one height would flicker through each other.
  Object& surface = farm.addChild("Ripples", kPond + kUp * 0.12f);
  surface.add<MeshRenderer>(sheet.build(),
                            Material{.texture = ripples(), .unlit = true, .translucent = true});
  surface.add<bgScrollling>().speed = 0.03f;

  const Emitter spray{.rate = 5,
                      .life = {0.6f, 1},
                      .size = {0.1f, 0.2f},
                      .spread = 25,
                      .area = {4, 0, 4},
                      .gravity = 2};
  const Emitter petals{.shape = SpeckShape::kFlake,
                       .burst = 14,
                       .rate = 3,
                       .life = {5, 7},
                       .speed = {0.8f, 1.6f},
                       .size = {0.07f, 0.12f},
                       .direction = {-1, -0.3f, 0},
                       .spread = 20,
                       .area = {8, 2, 3},
                       .colors = {kWhite, rgb(0xffc4d8), art::kLeaf}};
  farm.addChild("collision", kPond).add<ParticleSystem>(std::vector{spray});
  farm.addChild("partical1", {3, 3.5f, 0}).add<ParticleSystem>(std::vector{petals});
}

void addLife(Object& farm) {
  Object& jogger = farm.addChild("Jogger", {-1, 0, 19});
  jogger.add<animspeed>().ani = art::addFigure(jogger, art::outfitOf(Land::kFarm, 1));
  jogger.get<Animation>().defaultClip = "run";
  auto& round = jogger.add<PathFollower>();
  // The last waypoint is where the jogger starts, so the repeated round closes without a jump.
  round.waypoints = {{{1.5f, 0, 9}}, {{-2, 0, 6}}, {{-3, 0, 13}}, {{-1, 0, 19}}};
  round.speed = 2.4f;
  round.loop = Loop::kRepeat;

  // Placed from the foot of the tree, so the apple goes along if the tree is moved.
  Object& windfall =
      addModel(farm, "Windfall", art::apple(), kAppleTree + Vec3(-1.1f, 3.1f, -0.4f));
  windfall.setLocalScale(0.6f).add<RigidBody>().drag = 1;
  windfall.add<restoreStone>();

  for (int index = 0;
       const Vec3& place : {Vec3(-15, 6, 14), Vec3(-17.5f, 8.2f, 17), Vec3(14, 9, 15)}) {
    Object& balloon = addModel(farm, "Balloon", art::balloon(art::kDyes[index++], kWhite), place);
    // The index has already gone up by now, so the three clips take 5, 6 and 7, and the balloons
    // drift out of step.
    balloon.add<Animation>().add(
        {"drift",
         Playback::kLoop,
         {swingTrack("", Channel::kMove, {}, {0.3f, 0.6f, 0}, 4.f + index)}});
  }
}

void addCamera() {
  Object& eye = makeObject("MenuCamera", {0, 2.2f, -8.8f});
  eye.lookAt({0, 1.85f, 0});
  eye.add<Camera>().fieldOfView = 45;
  // Shift and turn share a length of 16 and work against each other: 0.3 to the left goes with 2
  // degrees to the right, about the angle that 0.3 makes over the 8.8 to the middle. The show
  // place so stays centred while the view sways.
  eye.add<Animation>().add({"sway",
                            Playback::kLoop,
                            {swingTrack("", Channel::kMove, {-0.3f, 0, 0}, {0.3f, 0.1f, 0}, 16),
                             swingTrack("", Channel::kTurn, {0, 2, 0}, {0, -2, 0}, 16)}});
}

void addMusic() {
  Object& music = makeObject("Music");
  music.add<BgSoundController>();
  auto& source = music.add<AudioSource>(sounds::music());
  source.loop = source.playOnWake = true;
}

}  // namespace

void buildBackdrop() {
  setSky(art::paletteOf(Land::kFarm).sky);
  Object& farm = makeObject("Farm");
  buildFarm(farm);
  addPond(farm);
  addLife(farm);
  addCamera();
  startMusicAndAds();
}

void startMusicAndAds() {
  addMusic();
  ensureAds();
}

void addArcherAtPractice() {
  constexpr Vec3 kFeet{-2.6f, 0, -2.5f}, kBarrel{3.2f, 0, 0};
  Object& stand = addModel(makeObject("Practice"), "Barrel", art::barrel(), kBarrel);
  // A child of the barrel, like the other fruit, so the height counts from the barrel's foot.
  addModel(stand, "Melon", art::melon(), kUp * (art::kBarrelTop + 0.34f), {0, 20, 0});
  addModel(stand, "Pineapple", art::pineapple(), {0.85f, 0.38f, -0.2f});
  addModel(stand, "Basket", art::basket(art::kScarlet), {-0.6f, 0, -0.6f});

  const auto arrow = [](Object& object) {
    object.add<MeshRenderer>(art::arrow());
    object.add<Projectile>();
  };
  Bow& bow = archery::addArcher(kFeet, {"Arrow", arrow});
  // Turns the archer from the feet toward the barrel, 5.8 across and 2.5 deep, which is a heading
  // of about 67 degrees.
  bow.object().setEuler({0, headingOf(kBarrel - kFeet), 0});
  // The view must stay with the menu's camera.
  bow.camera->setEnabled(false);
  // Taken away before the bow is drawn, so that the archer takes up the pose in silence.
  bow.drawSound = nullptr;
  bow.draw();
}

}  // namespace wf
