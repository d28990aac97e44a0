/*
 * Lays out the deliveries of a level. buildRound goes through the rows of the drop-off table and
 * makes for each a crate on the van, an inactive stop with a trail leading to it, and a parked
 * view where the crate is dragged to a customer. Each trail starts where the previous stop lies,
 * so the steps have to run in order. A second pass wires up the drags, since each one needs the
 * stop that comes after it; the market office closes the chain.
 */
#include "content/sets/errands/drop_offs.h"

#include "content/art/carriers.h"
#include "content/kit/town_kit.h"
#include "content/sets/errands/bazaar.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/missions/drop_off.h"
#include "game/missions/drop_off_table.h"
#include "game/missions/errand_pointers.h"
#include "game/missions/marker_pulses.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/vehicle.h"

namespace wf::errands {
namespace {

constexpr float kStopRadius = 2.2f, kCornerRadius = 5, kCruisingSpeed = 15;
constexpr float kToLanding = 1.6f;  ///< From the middle of the van.
constexpr std::array kFruits{0xff8a1c, 0xe0372e, 0x9bd233, 0xffd83a, 0x8f45b8};

// The pack becomes a table of functions in the order the types are listed, and the one at `index`
// is called, so a single pulse is added. The index must be below the number of types.
template <class... Pulse>
MarkerPulse& addPulse(Object& marker, int index) {
  return *std::array{+[](Object& it) -> MarkerPulse* { return &it.add<Pulse>(); }...}[index](
      marker);
}

/// A ring round the place for the load. It rests a little smaller than its pulse makes it.
Object& addMarker(Object& stop, Vec3 place, int step) {
  // Level 4's first pulse begins only at its fourth stop, so the others move up.
  const bool late = game().i_CurrentLevel == 4 && step == 3;
  // On level 4 the steps 0, 1, 2 and 3 take pulses 1, 2, 3 and 0. From step 4 on, and on other
  // levels, a step takes the pulse of its own number.
  const int index = game().i_CurrentLevel == 4 && step <= 3 ? (step + 1) % 4 : step;
  Object& marker = stop.addChild("Marker", place);
  MarkerPulse& pulse =
      addPulse<scale, scale1, scale2, scale3, scale4, scale5, scale6, scale7, scale8, scale9>(
          marker, index);
  pulse.setEnabled(!late);
  const Vec3 rest = *(late ? pulse.targetAtStep(step) : pulse.targetAtStart()) / 1.2f;
  MeshBuilder b;
  b.torus({}, 0.6f, 0.05f, glowing(ui::kGold), 14, 4);
  // The inverse scale cancels the marker's, so the ring shows at its built radius of 0.6 while the
  // marker rests, and at 0.72 when the pulse reaches its target. No axis of that target may be
  // zero.
  addModel(marker.setLocalScale(rest), "Ring", b.build()).setLocalScale(1.f / rest);
  return marker;
}

/// A tip that a tap sends away.
void addTip(Object& parent, Vec3 place) {
  Object& bubble = parent.addChild("Tip", place).setTag("Ok");
  bubble.add<BoxCollider>(Vec3(1.9f, 0.6f, 0.1f)).trigger = true;
  bubble.add<BillBoard>();
  bubble.add<buttoncode>();
  Object& face = bubble.addChild("Face").setLocalScale(0.5f);
  ui::picture(face, ui::skin::rounded(), {}, {3.8f, 1.1f});
  ui::paragraph(face, "The ring shows where it goes.", {-0.5f, 0}, {2.5f, 0.9f}, 0.34f);
  ui::picture(face, ui::skin::button(ui::kGreen), {1.25f, 0}, {1, 0.7f});
  ui::label(face, "OK", {1.25f, 0.03f});
  for (Ref<Widget> widget : face.findBelow<Widget>())
    widget->sortingOrder = widget->serial() - face.serial();
}

/// One drop-off as it stands in the world.
struct Site {
  explicit Site(const DropOff& row)
      : row(row), place(flat(inWorld(row.position()))), ahead(headingVector(row.yaw)) {
    // Each drop-off in the table has to lie on a lane, or there is no street to find here.
    const Street& lane =
        *std::ranges::find_if(lanes(), [&](const Street& it) { return it.holds(place); });
    const Vec3 right = glm::cross(kUp, ahead);
    // The kerb is taken to be on the right unless the place lies more than half a unit left of the
    // lane's nearest point. One unit left gives -1 and picks the left; dead centre gives 0 and
    // picks the right.
    kerbward = glm::dot(place - lane.nearest(place), right) < -0.5f ? -right : right;
    // A load that is lifted first comes down on a table.
    landing = place + kerbward * kToLanding + kUp * (row.moves.size() > 2 ? 0.85f : 0.12f);
  }

  const DropOff& row;
  Vec3 place, ahead, kerbward, landing;
};

/// The load as it lies on the parked van, in a parent that makes its moves end on the landing.
Object& addLoad(Site& site, const Object& crate) {
  const Vec3 aboard = site.place + fromEuler({0, site.row.yaw, 0}) * crate.localPosition();
  // Slides the landing along the street until it is level with the crate: a crate 1 unit behind
  // the middle of the van lands 1 unit behind it too. This changes the caller's site.
  site.landing += site.ahead * glm::dot(aboard - site.place, site.ahead);
  Vec3 end;
  // The last target on an axis is where the load ends on it. With a landing at x = 10 and a last
  // target of 3, the frame stands at 7, and the load comes to rest at 10.
  for (const auto& [axis, target] : site.row.moves) end[axis] = target;
  return addModel(makeObject("LoadFrame", site.landing - end), "Load",
                  crate.get<MeshRenderer>().mesh)
      .setPosition(aboard)
      .setEuler({0, site.row.yaw, 0})
      .setActive(false);
}

Object& addCustomer(const Site& site, int step) {
  Object& shop = makeObject("Customer");
  MeshBuilder b;
  b.block({}, {0.85f, site.landing.y, 0.85f},
          topped(art::kDarkWood, art::cycled(art::kDyes, step)));
  addModel(shop, "Stand", b.build(), flat(site.landing));
  return addTownsperson(shop, art::outfitOf(art::Land::kDesert, step + game().i_CurrentLevel),
                        flat(site.landing) + site.ahead * 1.3f + site.kerbward * 0.2f,
                        headingOf(-site.ahead), "wave");
}

/// Dresses a stop for unloading, and returns its drag.
Drag2& addUnloading(Object& stop, Site site, Object& crate, int step) {
  // Has to come first: it shifts the landing in this function's own copy of the site, and the
  // customer, the stand and the marker are placed by that landing.
  Object& load = addLoad(site, crate);
  Object& customer = addCustomer(site, step);
  // Seen as soon as the chase camera is switched off.
  addViewpoint(stop, site.place - site.ahead * 5.f - site.kerbward * 0.4f + kUp * 3.6f,
               site.place + site.kerbward * 0.8f + kUp * 0.8f, -1);

  Object& parked = stop.addChild("Parked").setActive(false);
  // It wraps the whole van, whose own collider would take the finger.
  Object& handle = parked.addChild("Handle", site.place + kUp).setLocalEuler({0, site.row.yaw, 0});
  handle.add<BoxCollider>(Vec3(2, 2.6f, 3.8f));
  handle.add<AudioSource>(sounds::whoosh());
  addGuideArrow(parked, "Slide", load.position() + kUp * 0.85f, 0.5f)
      .lookAt(load.position() + kUp * 0.85f + site.kerbward);
  addCaption(addOverlay(parked), "Drag the marked crate off the van");
  if (step == 0) addTip(parked, site.place - site.kerbward * 1.9f + site.ahead * 1.5f + kUp * 1.2f);

  auto& drag = handle.add<Drag2>();
  drag.card = load;
  // The stop's own marker for now; buildRound replaces it with the next stop's, except on the last
  // drag.
  drag.honey = addMarker(stop, site.landing, step);
  drag.ActionMoveEvent.push_back([&parked, &customer] {
    parked.findChild("Slide")->setActive(false);
    customer.get<Animation>().play("cheer");
  });
  // Once pointstop is set, the crate riding on the van gives way to the load lying in the same
  // spot, which can be dragged without moving the van.
  stop.add<ui::Refresher>([&parked, &load, &crate] {
    if (!game().pointstop) return;
    parked.setActive(true);
    load.setActive(true);
    crate.setActive(false);
  });
  return drag;
}

}  // namespace

Round buildRound(Object& van, const DrivingRig& rig, Object& spare) {
  const std::span<const DropOff> rows = dropOffsOf(game().i_CurrentLevel);
  const int count = static_cast<int>(rows.size());
  Round round;
  Vec3 from = flat(van.position());
  float heading = van.euler().y;
  const auto addStop = [&](std::string_view tag, Vec3 place, Color color) -> Object& {
    Object& stop = makeObject("Stop").setActive(false);
    Object& target = addCallingPoint(stop, "Target", tag, place, kStopRadius, color);
    markWay(target, {{wayThrough(lanes(), from, heading, place), kCornerRadius}, kCruisingSpeed});
    round.stops.push_back(stop);
    round.targets.push_back(target);
    return stop;
  };

  Refs<Drag2> drags;
  for (int step = 0; step < count; ++step) {
    const Site site(rows[step]);
    // Slots are filled from the highest down: of three crates, steps 0, 1 and 2 lie in slots 2, 1
    // and 0. The name matters too, as the counter on the screen counts objects called Crate.
    Object& crate = addModel(*van.get<Vehicle>().body, "Crate",
                             art::fruitCrate(rgb(art::cycled(kFruits, step))),
                             art::kVanBed + art::crateSlot(count - 1 - step));
    drags.push_back(addUnloading(addStop("Point", site.place, ui::kGold), site, crate, step));
    from = site.place;
    heading = site.row.yaw;
  }
  addStop("endingpoint", kAtOffice, ui::kGreen);

  for (int step = 0; step < count; ++step) {
    Drag2& drag = *drags[step];
    drag.obj = {spare};
    drag.controls.assign(Drag2::kControlCount, spare);
    drag.controls[0] = rig.camera.object();
    drag.controls[Drag2::kPassedStop] = round.stops[step];
    drag.controls[3] = rig.panel;
    drag.controls[Drag2::kVehicle] = van;
    // The office was added after the last drop-off, so step + 1 exists even for the last drag.
    drag.controls[rows[step].target] = round.stops[step + 1];
  }
  // Each drop hands on to the marker of the next.
  for (int step = 0; step + 1 < count; ++step) drags[step]->honey = drags[step + 1]->honey;
  return round;
}

}  // namespace wf::errands
