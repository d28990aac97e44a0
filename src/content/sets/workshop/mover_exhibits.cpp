#include "content/art/animals.h"
#include "content/art/cars.h"
#include "content/art/fruit.h"
#include "content/art/people.h"
#include "content/art/props.h"
#include "content/kit/traffic.h"
#include "content/sets/workshop/exhibits.h"
#include "engine/render/mesh_builder.h"
#include "game/scenery/chains.h"
#include "game/scenery/glue.h"
#include "game/scenery/one_shot_movers.h"

namespace wf::workshop {
namespace {

/// A mover under its name, and the height of the place that it moves in.
struct Mover {
  std::string_view name;
  void (*attach)(Object&);
  float height = 1.4f;
  float scale = 1;  ///< Of that place: a long way is shown small.
};

template <class T>
void attach(Object& object) {
  object.add<T>();
}

/// Three coloured bars that show a turn about any axis.
MeshPtr axes() {
  MeshBuilder b;
  b.append(block({2, 0.3f, 0.3f}, ui::kRed));
  b.append(block({0.3f, 2, 0.3f}, ui::kGreen));
  b.append(block({0.3f, 0.3f, 2}, ui::kBlue));
  b.ball({}, 0.42f, ui::kGold, 1);
  return b.build();
}

/// Sets the movers out in two rows, the second one behind the gaps of the first.
void lineUp(Object& parent, std::span<const Mover> movers, const MeshPtr& mesh) {
  const float pitch = 22.f / static_cast<float>(movers.size() - 1);
  for (int i = 0; const Mover& mover : movers) {
    const bool behind = i % 2 == 1;
    const float x = (static_cast<float>(i++) * pitch - 11) * (behind ? 1.2f : 0.85f);
    Object& model = specimen(parent, mover.name, mesh, {x, mover.height, behind ? 6 : -3});
    model.parent()->setLocalScale(mover.scale);
    mover.attach(model);
  }
}

/// Names a vehicle above its roof.
Object& captioned(Object& body, const VehicleModel& model) {
  caption(body, body.name(), {0, model.size.y + 1, 0}).size = 0.9f;
  return body;
}

Object& car(Object& parent, std::string_view name, const VehicleModel& model, Vec3 at) {
  return captioned(addModel(parent, name, art::parked(model), at), model);
}

/// A named vehicle on its lane, which runs along x at that z.
template <class Mover>
void laneCar(Object& parent, float z, float fromX, float toX, const VehicleModel& model,
             const WheelSpinner& wheels) {
  captioned(addLaneTraffic<Mover>(parent, {fromX, 0, z}, {toX, 0, z}, model, wheels), model);
}

}  // namespace

void spinners(Stage& stage) {
  static constexpr Mover kSpinners[] = {
      {"LoopRotate", attach<LoopRotate>},
      {"LoopRotateQel", attach<LoopRotateQel>},
      {"xroatation", attach<xroatation>},
      {"yroatation", attach<yroatation>},
      {"zroatation1", attach<zroatation1>},
      {"zroatation2", attach<zroatation2>},
      {"zroatation3", attach<zroatation3>},
      {"looproat", attach<looproat>},
      {"looproat1", attach<looproat1>},
      {"updown1", attach<updown1>},
      {"rotate", attach<rotate>},
      {"StopRotation", attach<StopRotation>},
      {"timescale", attach<timescale>, 1.4f, 0.35f},
  };
  lineUp(stage.yard, kSpinners, axes());
  stage.button("Swing", {namedObject("looproat"), "startMoving"});
}

void lifts(Stage& stage) {
  static constexpr Mover kLifts[] = {
      {"moob", attach<moob>, 0.5f},
      {"move12", attach<move12>, 0.5f, 0.5f},
      {"container", attach<container>, 0.5f},
      {"loopro", attach<loopro>, 0.5f, 0.4f},
      {"jack", attach<jack>, 2},
      {"FinishMove", attach<FinishMove>, 0.5f, 0.7f},
      {"jack1", attach<jack1>, 2},
      {"moneybox", attach<moneybox>},
  };
  lineUp(stage.yard, kLifts, block({1.6f, 1, 1.6f}, ui::kOrange));
}

void oneShotMoves(Stage& stage) {
  stage.yard.add<move>();
  Object& arrow = specimen(stage.yard, "arrow2", art::arrow(), {9, 1, 0}).setLocalScale(60);
  arrow.parent()->setLocalScale(0.05f);

  rebuildEvery(16, [](Object& root) {
    const MeshPtr lid = block({1.6f, 2, 0.15f}, ui::kGreen);
    // These two end far from the origin of their place, which is moved back to make up for it.
    Object& climber = specimen(root, "dogmove", nullptr, {-9, 0, 0});
    climber.add<dogmove>();
    climber.parent()->translate({0, 0, 8});
    Object& descender = specimen(root, "dogdown", nullptr, {-6, 0, 0});
    descender.setLocalPosition({0, 2, -12}).add<dogdown>();
    descender.parent()->translate({0, 0, 23});
    for (Object* animal : {&climber, &descender})
      addModel(*animal, "Sheep", art::sheep(), {}, {0, 180, 0});
    specimen(root, "updown", art::crate(), {-3, 0, 0})
        .setLocalPosition({0, 0.04f, 0})
        .add<updown>();
    auto& turn = specimen(root, "moveTOO", axes(), {0, 1.4f, 0}).add<moveTOO>();
    turn.axis = "z";
    turn.value = 135;
    turn.ThatValueTime = 4;
    turn.delay = 1;
    specimen(root, "dhakan1", lid, {3, 1.4f, 0});
    specimen(root, "dhakan2", lid, {6, 1.4f, 0});
    root.add<animation_drop_garbage>();
  });
}

void traffic(Stage& stage) {
  // Seen from high enough that a lane, with the names above it, lies below the ground of the
  // next one out, the truck's slow one furthest out: so nothing meets, whoever passes whom.
  stage.view({0, 18, -12}, {0, 0, 9.5f});
  addModel(stage.yard, "Asphalt", block({90, 0.06f, 15}, rgb(0x5b606b)), {0, 0, 8.75f});
  laneCar<carsmove1>(stage.yard, 3.5f, -40, 40, art::sportsCar(ui::kRed), kCartrye);
  laneCar<carmove2>(stage.yard, 8.5f, -35, 35, art::hatchback(ui::kBlue), kMovetrye);
  laneCar<CYCLEMOVE>(stage.yard, 14, -20, 20, art::flatbedTruck(ui::kGold), kTyreRotation);

  const MeshPtr wheel = art::roadWheel(1, 0.6f);
  specimen(stage.yard, "cartrye", wheel, {-8, 1, -0.5f}).setLocalEuler({0, 60, 0}).add<cartrye>();
  specimen(stage.yard, "MOVETRYE", wheel, {-4, 1, -0.5f}).setLocalEuler({0, 60, 0}).add<MOVETRYE>();
  specimen(stage.yard, "TyreRotation", wheel, {0, 1, -0.5f})
      .setLocalEuler({0, 60, 0})
      .add<TyreRotation>();
  Object& hub = specimen(stage.yard, "whelling", nullptr, {4, 1, -0.5f});
  addModel(hub.add<whelling>().object(), "Wheel", wheel, {}, {0, 90, 0});
  Object& walker = specimen(stage.yard, "walk", nullptr, {9, 0, 0.5f}).add<walk>().object();
  walker.parent()->setLocalEuler({0, -60, 0});
  art::addFigure(walker, art::townOutfit(0)).play("walk");
}

void followers(Stage& stage) {
  stage.view({0, 24, -26}, {0, 0, 0});
  MeshBuilder walls;
  for (float side : {-1.f, 1.f}) walls.block({side * 7, 0, side * 2}, {1, 1.6f, 11}, ui::kOrange);
  addModel(stage.yard, "Walls", walls.build());
  walls.patch({}, {44, 32}, kWhite);
  stage.yard.add<NavMesh>(walls.build(), 1.6f);

  Object& truck =
      car(stage.yard, "Truck", art::flatbedTruck(ui::kGold), {-16, 0, 11}).setEuler({0, 90, 0});
  truck.add<TweenLoop>(moveTo, shuttle(kAxisX, 16, 8, 6));
  auto& chase = stage.yard.add<followcar>();
  chase.truck = truck;
  chase.car = car(stage.yard, "followcar", art::hatchback(ui::kBlue), {15, 0, -6});
  chase.car->add<NavAgent>().stoppingDistance = 6;
  Object& second = car(stage.yard, "finding", art::sportsCar(ui::kRed), {0, 0, -11});
  second.add<NavAgent>().stoppingDistance = 6;
  second.add<finding>().target = chase.car;
}

}  // namespace wf::workshop
