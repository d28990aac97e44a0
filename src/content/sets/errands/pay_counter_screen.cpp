/*
 * Builds the screen where the bill is paid: an office with shelves, a counter and a townsperson,
 * and in front of them a till, a wallet and banknotes. The till carries the recipt component,
 * which is handed the notes, the sparkle, the arrow and the amount label as they are made. The
 * notes can be dragged, and the till has a box for them to strike. Positions on the stage are
 * measured from kCentre.
 */
#include "content/art/building_parts.h"
#include "content/art/carriers.h"
#include "content/art/fruit.h"
#include "content/art/props.h"
#include "content/kit/town_kit.h"
#include "content/sets/errands/close_up.h"
#include "content/sets/errands/money_screens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wf::errands {
namespace {

constexpr Vec2 kCentre{312.05f, -99.5f};
constexpr Vec2 kTillAt{-2.5f, -0.5f}, kNoteAt{2.6f, -1.85f}, kNoteSize{4.4f, 2.2f};
constexpr float kCounterTop = -1.3f;

MeshPtr shelves() {
  const std::array goods{art::melon(),     art::clayPot(0),
                         art::pineapple(), art::basket(art::kScarlet),
                         art::clayPot(1),  art::fruitCrate(art::kSaffron),
                         art::sack()};
  MeshBuilder b;
  for (int bay = -3; bay <= 3; ++bay) {
    const auto in = b.at({bay * 3.f, 0, 0}, {0, 180, 0});
    art::archedPanel(b, {0, -2, -1}, {2.7f, 4.6f}, glowing(art::kTeal, 0.6f));
    art::archedPanel(b, {0, -2, -0.9f}, {2.4f, 4.45f}, glowing(rgb(0x8a5a3a), 0.6f));
    // The middle bay gets no boards, which leaves a clear background for the townsperson who
    // stands in front of it.
    for (int shelf = 0; bay != 0 && shelf < 2; ++shelf) {
      const float y = shelf * 1.35f - 0.55f;
      b.box({0, y - 0.06f, -0.3f}, {2.4f, 0.12f, 1}, art::kPaleWood);
      for (const int side : {0, 1}) {
        const MeshPtr ware = art::cycled(goods, (bay + 3) * 4 + shelf * 2 + side);
        // Lifting by the lowest point sets the ware on the board: goods whose bounds begin at -0.2
        // go up by 0.2.
        b.at({side * 1.1f - 0.55f, y - ware->bounds.low.y, 0})->append(ware);
      }
    }
  }
  return b.build();
}

MeshPtr counterWithTill() {
  MeshBuilder b;
  b.box({0, kCounterTop - 0.15f, 0}, {22, 0.3f, 2}, art::kPaleWood);
  for (int plank = -11; plank <= 11; ++plank) {
    // A negative odd plank gives a remainder of -1, which also counts as true, so the two shades
    // alternate across the whole counter.
    b.box({plank, kCounterTop - 2.3f, 0.2f}, {0.97f, 4, 1.8f},
          shade(art::kWood, plank % 2 ? 0.9f : 1));
  }
  const auto till = b.at({kTillAt.x, kCounterTop, 0}, {0, -14, 0});
  b.block({}, {2.3f, 0.5f, 1.5f}, shade(art::kScarlet, 0.8f));
  b.box({0, 0.25f, -0.78f}, {0.7f, 0.12f, 0.1f}, art::kBrass);
  b.extrudeX({{-0.7f, 0.5f}, {0.1f, 1.5f}, {0.7f, 1.5f}, {0.7f, 0.5f}}, -1, 1, art::kScarlet);
  for (int key = 0; key < 12; ++key) {
    // Whole-number division gives the row: key 5 is column 1 of row 1, at x = -0.21, y = 1.01 and
    // z = -0.33.
    b.ball({(key % 4 - 1.5f) * 0.42f, 0.72f + key / 4 * 0.29f, -0.56f + key / 4 * 0.23f}, 0.13f,
           art::kCloth);
  }
  b.block({0, 1.5f, 0.4f}, {1.5f, 0.55f, 0.4f}, art::kBrass);
  b.box({0, 1.78f, 0.18f}, {1.2f, 0.3f, 0.05f}, glowing(rgb(0x8dffa8)));
  return b.build();
}

void furnishOffice(Object& stage) {
  addModel(stage, "Shelves", shelves(), {0, 0, 8});
  addModel(stage, "Counter", counterWithTill(), {0, 0, 2.5f});
  addTownsperson(stage, art::outfitOf(art::Land::kDesert, 1), {0.2f, -4.3f, 5}, 190, "wave")
      .setLocalScale(3.3f);
  // Has to follow the models, since it reaches those already on the stage.
  for (Ref<MeshRenderer> model : stage.findBelow<MeshRenderer>()) model->casting = Casting::kNone;
}

}  // namespace

recipt& buildPayCounter(Object& view) {
  Object& stage = addCloseUp(view, kCentre, art::kAdobe);
  furnishOffice(stage);
  auto& counter = ui::group(stage, "Till", kTillAt).add<recipt>();
  counter.object().add<BoxCollider>(Vec3(1.6f, 2, 1));
  counter.part = addSparkle(stage, kTillAt);
  counter.indicate = addDragHint(stage, kNoteAt - Vec2(1.6f, -0.2f), kTillAt + Vec2(1.4f, -0.3f));

  counter.cashhand = ui::group(stage, "Wallet", kNoteAt - Vec2(0, 0.75f), 0.5f);
  ui::picture(*counter.cashhand, ui::skin::card(art::kDarkWood), {}, {2.9f, 1.5f});
  ui::icon(*counter.cashhand, icons::coin(), {0, -0.3f}, 0.4f);
  // The notes lie on one another, all hidden, and are listed in the order of kNoteValues. Each is
  // put in place before makeLoose, which takes that place as its home.
  for (const int value : recipt::kNoteValues) {
    Object& note =
        ui::group(stage, "Banknote", kNoteAt).setLocalScale({0.5f, 0.5f, 1}).setActive(false);
    drawNote(note, value, kNoteSize.x);
    makeLoose(note.add<Drag1>(), "cashpay", kNoteSize);
    counter.amountimg.push_back(note);
  }

  Object& overlay = addOverlay(view);
  counter.cashamount = ui::heading(overlay, "", {-1.9f, -2}, 5, ui::kGreen);
  ui::picture(overlay, ui::skin::plate(), {-1.9f, -2.85f}, {5, 0.7f});
  ui::label(overlay, "Drag each note to the till", {-1.9f, -2.85f});
  return counter;
}

}  // namespace wf::errands
