/*
 * Puts up the camera, ground and scenery that an exhibit starts from, and supplies the small
 * builders for captions, specimens, blocks and repeated scenes. A Stage only refers to objects of
 * the world, so these stay when the Stage itself goes out of scope. Repeated scenes are run by a
 * component that spawns its recipe on start and again on a timer.
 */
#include "content/sets/workshop/stage.h"

#include "content/art/nature.h"
#include "content/art/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/sky.h"
#include "game/scenery/frame_movers.h"

namespace wf::workshop {
namespace {

// The pitch exceeds the width by 0.1, which is the gap between buttons.
constexpr float kButtonWidth = 1.75f, kButtonPitch = 1.85f;

class Rebuilder : public Component {
 public:
  Rebuilder(float seconds, Template recipe) : seconds_(seconds), recipe_(std::move(recipe)) {}

  void onStart() override { rebuild(); }

 private:
  void rebuild() {
    // Null on the first round. Later the old copy is switched off before the new one is spawned in
    // the same place, so their colliders cannot meet.
    if (current_) current_->setActive(false).destroy();
    current_ = spawn(recipe_, {});
    // Each round books the next one, so there is a single chain of calls and one copy at a time.
    callLater(seconds_, &Rebuilder::rebuild);
  }

  float seconds_;
  Template recipe_;
  Ref<Object> current_;
};

void layGrounds(Object& yard) {
  constexpr art::Land kLand = art::Land::kFarm;
  constexpr float kTurfLevel = -0.06f;  // Just under the paving.
  setSky(art::paletteOf(kLand).sky);
  art::Terrain meadow(kLand, 70);
  // The meadow is for show; the "Floor" box below carries everything.
  meadow.solidReach = 0;
  art::Scenery scenery(yard.addChild("Grounds", kUp * kTurfLevel), meadow);
  scenery.skyline(kLand);
  // `place.y` is the depth, z in the world. A spot at (40, 10) lies within the ring but is
  // refused, which keeps trees out of the way of cars that run off along x.
  const auto offTheLanes = [](Vec2 place) { return std::abs(place.y) > 27; };
  scenery.scatter({.models = {art::broadleafTree(), art::fruitTree(), art::poplar(), art::bush()},
                   .count = 60,
                   .inner = 30,
                   .outer = 70,
                   .allowed = offTheLanes});
  scenery.scatter({.models = {art::distantTree()}, .count = 200, .inner = 70, .outer = 180});
  scenery.finish();

  MeshBuilder paving;
  paving.jitter = 0.04f;
  // Slab centres run from -21 to 21 and -15 to 15; half a slab more at each edge gives 44 by 32.
  for (float x = -21; x <= 21; x += 2) {
    for (float z = -15; z <= 15; z += 2) paving.patch({x, 0, z}, {2, 2}, rgb(0xbfb193));
  }
  addModel(yard, "Paving", paving.build()).get<MeshRenderer>().casting = Casting::kNone;
  // The box is 2 thick and sunk by 1, so its top is at y 0, level with the paving, and it reaches
  // far beyond it.
  yard.addChild("Floor").add<BoxCollider>(Vec3(400, 2, 400), -kUp);
}

}  // namespace

Stage::Stage()
    : camera(makeObject("Main Camera")),
      yard(makeObject("Yard")),
      buttonRow_(ui::pinned(ui::root(), "Buttons", edge::kBottom, {0, 1.1f})) {
  camera.add<Camera>();
  view({0, 9, -16}, {0, 2, 0});
  layGrounds(yard);
}

void Stage::view(Vec3 from, Vec3 toward) { camera.setPosition(from).lookAt(toward); }

Object& Stage::button(std::string_view text, ui::Action action) {
  const auto earlier = static_cast<float>(buttonRow_.children().count());
  // Keeps the row centred as it grows. With one button at 0, adding a second moves the first to
  // -0.925 and puts the new one at 0.925; a third makes it -1.85, 0 and 1.85. The count must be
  // taken before the new button joins the row.
  for (Ref<Object> other : buttonRow_.children()) other->translate(kRight * -kButtonPitch / 2.f);
  return ui::textButton(buttonRow_, text, {earlier * kButtonPitch / 2, 0}, std::move(action),
                        ui::kGreen, kButtonWidth);
}

Text& caption(Object& parent, std::string_view text, Vec3 at) {
  Text& words = ui::label(parent, text, {}, 0.5f);
  words.object().setLocalPosition(at).add<BillBoard>();
  return words;
}

// The caption hangs on `parent` near the ground, so it stays put while the model moves. A null
// mesh gives an empty, captioned holder for other parts.
Object& specimen(Object& parent, std::string_view name, MeshPtr mesh, Vec3 at) {
  caption(parent, name, {at.x, 0.35f, at.z - 1.6f});
  return addModel(parent.addChild("Place", at), name, std::move(mesh));
}

MeshPtr block(Vec3 size, Color color) {
  MeshBuilder b;
  // The bevel is a tenth of the shortest side but at most 0.1, so a pane 0.2 thick gets 0.02.
  b.bevelledBox({}, size, std::min({size.x, size.y, size.z, 1.f}) / 10, color);
  return b.build();
}

// `build` is kept and called long after the caller has returned, so it must not capture the
// caller's locals by reference.
void rebuildEvery(float seconds, std::function<void(Object&)> build) {
  makeObject("Rebuilder").add<Rebuilder>(seconds, Template{"Exhibit", std::move(build)});
}

}  // namespace wf::workshop
