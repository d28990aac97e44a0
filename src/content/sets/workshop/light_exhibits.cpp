/*
 * Sets up two exhibits: a sky with clouds over a flowing river, and a flat scene in which a moving
 * light meets objects with shadows. The pictures are painted in code, and the glow and the shadow
 * are kept after their first use. In the flat scene, depth along z decides what covers what. The
 * square is stored as a template before it is spawned by name.
 */
#include "content/sets/workshop/exhibits.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/sky.h"
#include "engine/widgets/painter.h"
#include "game/scenery/cloud_panel.h"
#include "game/scenery/light_demo.h"
#include "game/scenery/tween_loops.h"

namespace wf::workshop {
namespace {

constexpr Color kDark = rgb(0x0d1226), kLamplight = rgb(0xffd98a);
/// Depths in the flat scene; the casters are at 0.
constexpr float kShadowDepth = 1, kLampDepth = 2, kBackdropDepth = 3;

ArtPtr glow() {
  static const ArtPtr art =
      makeArt({.size = Vec2(2), .paint = [](Painter& painter) {
                 painter.fill(shape::everywhere(), Paint::radial({}, withAlpha(kLamplight, 0.9f), 1,
                                                                 withAlpha(kLamplight, 0)));
                 painter.fill(shape::circle({}, 0.04f), kWhite, 0.03f);
               }});
  return art;
}

/// Widens and fades from the middle of its upper edge.
ArtPtr shadow() {
  // The narrow end lies at y = 1, the top of a picture 2 high; dressCaster relies on that.
  static const ArtPtr art = makeArt(
      {.size = {1, 2}, .paint = [](Painter& painter) {
         painter.fill(shape::polygon({{-0.12f, 1}, {0.12f, 1}, {0.45f, -1}, {-0.45f, -1}}),
                      Paint::vertical(1, withAlpha(kDark, 0.9f), -1, withAlpha(kDark, 0)), 0.02f);
       }});
  return art;
}

/// Gives a caster its picture, and a child of that name from which its shadow hangs.
Object& dressCaster(Object& caster, ArtPtr art, std::string_view shadowName) {
  caster.add<Sprite>(std::move(art), Vec2(5));
  // At 40 high and moved down by 20, the picture has its top edge on the child's origin, so
  // turning the child swings the shadow about the caster.
  ui::picture(caster.addChild(shadowName, {0, 0, kShadowDepth}), shadow(), {0, -20}, {19, 40});
  return caster;
}

TexturePtr ripples() {
  Painter painter({1, 1}, 128);
  painter.fill(shape::everywhere(), rgb(0x3fa7d9));
  // Both marks stay clear of the tile's borders, so no wave is cut where copies meet.
  for (Vec2 at : {Vec2(-0.22f, 0.25f), Vec2(0.22f, -0.2f)}) {
    painter.fill(shape::curve(at - Vec2(0.15f, 0), at - Vec2(0, 0.08f), at + Vec2(0.15f, 0), 0.04f),
                 rgb(0xbfe8f7));
  }
  Texture tile = *painter.finish();
  // Needed because the river's texture coordinates run far past 1.
  tile.repeats = true;
  return std::make_shared<Texture>(std::move(tile));
}

}  // namespace

void clouds(Stage& stage) {
  stage.view({0, 3, -14}, {0, 6, 0});
  makeObject("CloudSphere").add<CloudLayer>();
  // Takes its angles from the current sky, so the light falls from where the sky has its sun.
  makeObject("Sun").setEuler(currentSky().sunAngles).add<Light>();
  makeObject("Cloud settings").add<main>();

  MeshBuilder b;
  // The quad is 140 by 10 with 42 by 3 repeats, which makes each tile about 3.3 square and leaves
  // the ripples undistorted.
  b.texturedQuad({{{-70, 0.1f, -4}, {-70, 0.1f, 6}, {70, 0.1f, 6}, {70, 0.1f, -4}}}, {0, 0, 42, 3});
  Object& river = addModel(stage.yard, "River", b.build());
  river.get<MeshRenderer>().material().texture = ripples();
  river.add<repeattex>().scrollSpeed = 0.2f;
}

void lightDemo(Stage& stage) {
  stage.yard.setActive(false);
  stage.view({0, 0, -10}, {});
  stage.camera.get<Camera>().orthographicSize = 27;
  makeObject("Backdrop", {0, 0, kBackdropDepth}).add<Sprite>(nullptr, Vec2(400)).color = kDark;
  Object& light = makeObject("2DLight", {-6, 0, 0});
  light.add<TweenLoop>(moveTo, shuttle(kAxisX, 6, 3));
  // The glow lies behind the shadows and in front of the backdrop, so the shadows darken it.
  light.addChild("Glow", {0, 0, kLampDepth}).add<Sprite>(glow(), Vec2(100));

  // Must come before the spawn below, which looks the template up by this name.
  storeTemplate({"square", [](Object& square) {
                   dressCaster(square, icons::crate(), "smooth").add<SmoothShadowFollow>();
                 }});
  spawn(storedTemplate("square"), {18, 20, 0});
  dressCaster(makeObject("Circle", {-7, -11, 0}), icons::coin(), "collider")
      .add<IntelliderCircle>();
  dressCaster(makeObject("Convex", {8, 9, 0}), icons::shield(), "collider").add<IntelliderCovenx>();
  makeObject("line").add<Sprite>(nullptr, Vec2(200, 0.2f)).color = withAlpha(kLamplight, 0.4f);
  makeObject("Spawner").add<SpawnCasters>();
}

}  // namespace wf::workshop
