/*
 * Shows small helper components, most of them on captioned specimens, with buttons to set some of
 * them off. A button's action pairs a target object with the name of a method, and that name is
 * plain text: a misspelling compiles, so the odd spellings have to be kept. What wears out or
 * changes for good is built under rebuildEvery, and the rest is made once in the yard.
 */
#include "content/art/fruit.h"
#include "content/sets/workshop/exhibits.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "game/ads/ad_panels.h"
#include "game/scenery/chains.h"
#include "game/scenery/developer_tools.h"
#include "game/scenery/glue.h"
#include "game/scenery/material_randomisers.h"
#include "game/scenery/self_destroy.h"

namespace wf::workshop {
namespace {

/// Keeps its object's children in a row, in their order.
struct Shelf : Component {
  // Positions are worked out afresh each frame from the order of the children, so a sort or a new
  // child shows without a call to the shelf. The first stands at -8 and each next one 2 further
  // on: six end at 2.
  void onLateFrame() override {
    for (float x = -8; Ref<Object> child : object().children()) {
      child->setLocalPosition({x, 0, 0});
      x += 2;
    }
  }
};

// The three specimens draw on the same five paints.
void addRandomisers(Object& yard) {
  Array<MaterialPtr> paints;
  for (Color color : {ui::kRed, ui::kGreen, ui::kBlue, ui::kGold, ui::kPurple}) {
    paints.push_back(makeMaterial({.tint = color}));
  }
  const MeshPtr cube = block(Vec3(2), kWhite);
  specimen(yard, "randomize_color", cube, {-10, 1, 5}).add<randomize_color>().array = paints;
  specimen(yard, "randomize_color_everysec", cube, {-3.5f, 1, 5})
      .add<randomize_color_everysec>()
      .array = paints;

  MeshBuilder capped;
  capped.append(cube);
  // Puts the ball in material slot 1, apart from the cube, and matches `cap.no` below.
  capped.slot = 1;
  // The ball's lowest point is 1.6 - 0.8 = 0.8, a little inside the cube, whose top is at 1, so no
  // gap shows.
  capped.ball(kUp * 1.6f, 0.8f, kWhite, 1);
  auto& cap =
      specimen(yard, "randomize_by_num", capped.build(), {3.5f, 1, 5}).add<randomize_by_num>();
  cap.array = paints;
  cap.no = 1;
}

}  // namespace

void switches(Stage& stage) {
  addRandomisers(stage.yard);
  // The angles come from the current sky, which the Stage's constructor sets; a sun made before
  // that would not match it.
  auto& sun = makeObject("Sun").setEuler(currentSky().sunAngles).add<misc_toogleshadows>();
  sun.object().add<Light>();
  stage.button("Shadows", {sun.object(), "Toggle"});

  // No mesh of its own: the basket is only a holder for the apples, whose references the component
  // gets below.
  Object& basket = specimen(stage.yard, "ok", nullptr, {-7, 0.3f, -2});
  auto& hider = basket.add<ok>();
  for (float x : {-1.4f, -0.7f, 0.f, 0.7f, 1.4f})
    hider.trye.push_back(addModel(basket, "Apple", art::apple(), {x, 0, 0}));
  stage.button("Hide", {basket, "end"});

  // The vehicle number picks the bar that the button swings.
  Object& bars = specimen(stage.yard, "objref", nullptr, {-1.5f, 1.2f, -2});
  // The action starts with a method name and a null target. The component sits on the button
  // itself and holds the bars to choose from, in order from left to right.
  auto& chooser = stage.button("Swing", {{}, "startMoving"}).add<objref>();
  for (float x : {-1.2f, -0.4f, 0.4f, 1.2f}) {
    chooser.players.push_back(addModel(bars, "Bar", block({0.4f, 2, 0.4f}, ui::kBlue), {x, 0, 0})
                                  .add<looproat>()
                                  .object());
  }

  Object& runner =
      specimen(stage.yard, "Testscript", art::pineapple(), {3, 0.8f, -2}).setLocalScale(2);
  // The flag set at the end has the same spelling as the second clip, "Runing"; rename them
  // together.
  runner.add<Animation>()
      .add({"Idle", Playback::kLoop, {swingTrack("", Channel::kTurn, {0, 0, -8}, {0, 0, 8}, 2)}})
      .add({"Runing", Playback::kLoop, {swingTrack("", Channel::kMove, {}, kUp, 0.3f)}})
      .setFlag("Runing", true);
  runner.add<Testscript>();
  // The component sits on the yard and only refers to the melon, so it stays whatever becomes of
  // the melon.
  stage.yard.add<boas>().part =
      specimen(stage.yard, "boas (never seen)", art::melon(), {7.5f, 0.4f, -2});

  rebuildEvery(5, [](Object& root) {
    Object& tray =
        specimen(root, "DeleteOverTime", block({3, 0.3f, 1.5f}, ui::kOrange), {10, 0.15f, 5});
    tray.add<DeleteOverTime>().deleteAfterChilderen = true;
    // The melons get x + 2, that is 1, 2 and 3 seconds, so the last is due well before the next
    // rebuild at 5.
    for (float x : {-1, 0, 1})
      addModel(tray, "Melon", art::melon(), {x, 0.5f, 0}).add<DeleteOverTime>(x + 2);
  });
}

void developerTools(Stage& stage) {
  specimen(stage.yard, "MineBomb", art::bomb(), {-7, 0.3f, -4}).add<MineBomb>();
  specimen(stage.yard, "direction", art::arrow(), {-3.5f, 0.3f, -4}).add<direction>();
  specimen(stage.yard, "TerrainRand", block(Vec3(0.6f), ui::kGreen), {0, 0.3f, -4})
      .add<TerrainRand>();

  rebuildEvery(9, [](Object& root) {
    // Starts empty; whatever is put under it gets lined up by the shelf.
    root.addChild("RANDOMT", {0, 0.5f, 1}).add<Shelf>();
    Object& pile = root.addChild("Pile", {0, 0.5f, 6});
    pile.add<Shelf>();
    // Sorter and shelf share the pile: one changes the order of the children, the other turns that
    // order into places.
    pile.add<SortMyWayQel>().fromThis = pile;
    // Capitals, small letters and a digit are mixed, so the result shows how the sort ranks them.
    // Each caption is a child of its block and not of the pile, or the shelf would give it a place
    // too.
    for (const char* name : {"Cab", "abc", "Tree", "1st", "Bcd", "car"}) {
      caption(addModel(pile, name, block(Vec3(1), ui::kOrange)), name, kUp);
    }

    // The table would spin and let the melon through; the tool stills it and makes it solid.
    Object& table = specimen(root, "mesher", block({3, 0.3f, 2}, ui::kBlue), {6, 1.5f, -4});
    table.add<Animation>().add(spinClip({0, 90, 0}));
    root.add<mesher>().XXX = table;
    // Starts straight above the table, whose top is at 1.65, and falls onto it.
    Object& melon = addModel(root, "Melon", art::melon(), {6, 6, -4});
    melon.add<SphereCollider>(0.35f);
    melon.add<RigidBody>();
  });
}

// The script sits on the panel, so every button names the panel as its target. The two counters
// are handed to the script, which needs them to show its tallies.
void adPanel(Stage& stage) {
  Object& panel = ui::panel(ui::root(), "Ad test panel", {0, 0.1f}, {5, 2.4f});
  auto& script = panel.add<AdsCallingScript>();
  ui::paragraph(panel, "Rewarded ads paid and failed", {0, 0.5f}, {4.2f, 0.5f});
  script.successCount = ui::counter(panel, "Paid", icons::coin(), {-1.1f, -0.3f});
  script.failCOunt = ui::counter(panel, "Failed", icons::bomb(), {1.1f, -0.3f});
  stage.button("Start", {panel, "InitializeAds"});
  stage.button("Banner", {panel, "ShowBanner"});
  stage.button("Hide", {panel, "HideBanner"});
  stage.button("Card", {panel, "ShowIntersitial"});
  stage.button("Reward", {panel, "ShowRewardedAd"});
}

}  // namespace wf::workshop
