/*
 * Builds the close-up of a cash machine and wires it to one `atmcard`, which receives the presses
 * and is handed references to the parts it works with. The stage holds the wall, the casing, the
 * loose card and the reader; the overlay holds the trays, the keypad and the display. Much rests
 * on the order of making, since later things cover earlier ones: the money and receipt come before
 * the panel that hides them, and the warnings after the pages. Parts that appear later are made at
 * once and left inactive.
 */
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/kit/town_kit.h"
#include "content/sets/errands/close_up.h"
#include "content/sets/errands/money_screens.h"
#include "content/sound/sounds.h"
#include "engine/input/touch_area.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/painter.h"
#include "game/level/blinkers.h"

namespace wf::errands {
namespace {

constexpr Color kCasing = rgb(0xe6edf7), kRecess = rgb(0x46556f), kGlass = rgb(0x1a58a8);
constexpr Color kTray = rgb(0x8b9bb5);
constexpr Vec2 kDisplayAt{-2.4f, 0.78f}, kDisplaySize{4.1f, 3.3f};
constexpr Vec2 kCardAt{3.6f, -2.1f}, kCardSize{1.4f, 2};
constexpr float kReaderHeight = 0.8f, kTrayHeight = -1.3f, kTrayFloor = -3.25f;
constexpr float kCashX = -3.15f, kPaperX = -1.02f;
// The order of this list is shared: the bundles are stored in it, and the buttons send their place
// in it counted from 1.
constexpr std::array kFastCash{50, 100, 500, 1000};

void plate(Object& parent, Vec2 at, Vec2 size, Color color) {
  ui::picture(parent, ui::skin::rounded(), at, size, color);
}

/// Brushed grey that takes a tint: lit from above and standing out, or sunk into its surround.
ArtPtr relief(bool raised) {
  // Painted in shades of white so that the tint supplies the colour. The sunk form runs its
  // gradients the other way up, dark under the upper rim, and casts no shadow.
  const auto paint = [raised](Painter& p) {
    const Shape body = shape::box({}, Vec2(2), 0.2f);
    const auto fall = [](float top, float bottom) {
      return Paint::vertical(1, shade(kWhite, top), -1, shade(kWhite, bottom));
    };
    if (raised) p.shadow(body, {0, -0.08f}, 0.09f, 0.5f);
    p.fill(body, raised ? fall(1, 0.5f) : fall(0.35f, 1));
    p.fill(body.grown(-0.06f), raised ? fall(0.92f, 0.72f) : fall(0.5f, 0.85f), 0.02f);
  };
  return makeArt({.size = Vec2(2),
                  .border = Vec2(0.3f),
                  .margin = 0.25f,
                  .pixelsPerUnit = 128,
                  .paint = paint});
}

void boss(Object& parent, Vec2 at, Vec2 size, Color color) {
  // Made on the first call and shared by every later one, whatever its size or colour.
  static const ArtPtr kArt = relief(true);
  ui::picture(parent, kArt, at, size, color);
}

void hollow(Object& parent, Vec2 at, Vec2 size, Color color) {
  static const ArtPtr kArt = relief(false);
  ui::picture(parent, kArt, at, size, color);
}

void engrave(Object& parent, std::string_view text, Vec2 at) {
  ui::paragraph(parent, text, at, {2, 0.4f}, 0.26f).color = withAlpha(kWhite, 0.75f);
}

/// The bank's wall, with a lantern and a pot to each side of the machine.
MeshPtr bankWall() {
  MeshBuilder b;
  b.jitter = 0.07f;
  for (int course = -5; course <= 5; ++course) {
    for (int stone = -6; stone <= 6; ++stone) {
      // The remainder of a negative odd course is -1, so those courses shift left by half a stone
      // and positive ones shift right, and the joints are staggered alike. Stones of 1.56 on a
      // pitch of 1.6 leave a narrow joint.
      b.bevelledBox({(stone + course % 2 * 0.5f) * 1.6f, course * 0.8f, 3}, {1.56f, 0.76f, 0.4f},
                    0.07f, art::kSandstone);
    }
  }
  b.mirrored([&] {
    b.at({5.85f, -3.7f, 1}, {}, 2.1f)->append(art::clayPot(0));
    b.at({5.85f, -2.1f, 1}, {}, 1.1f)->append(art::bush(1));
    b.cylinder({5.85f, 1.4f, 2}, {5.85f, 2.1f, 2}, 0.04f, art::kIron, 4);
    b.cone({5.85f, 1.2f, 2}, {5.85f, 1.65f, 2}, 0.45f, art::kIron, 6);
    b.frustum({5.85f, 0.4f, 2}, {5.85f, 1.2f, 2}, 0.22f, 0.36f, glowing(art::kLamplight, 0.8f), 6);
  });
  return b.build();
}

void buildCasing(Object& stage) {
  addModel(stage, "BankWall", bankWall(), {0, 0, 3}).get<MeshRenderer>().casting = Casting::kNone;
  Object& casing = ui::group(stage, "Casing", {}, 1);
  boss(casing, {}, {10.3f, 8}, shade(art::kAzure, 1.15f));
  boss(casing, {0, -0.4f}, {9.55f, 6.2f}, kCasing);
  // Measured from the top down to a common floor, so all the wells end level: the one for cash
  // runs from -1.3 to -3.25, centred on -2.275.
  const auto tray = [&](std::string_view name, float x, float top, float width) {
    hollow(casing, {x, (top + kTrayFloor) / 2}, {width, top - kTrayFloor}, kTray);
    engrave(casing, name, {x, kTrayFloor + 0.27f});
  };
  tray("CASH", kCashX, kTrayHeight, 2.7f);
  tray("RECEIPT", kPaperX, kTrayHeight, 1.35f);
  tray("", kCardAt.x, kReaderHeight, 1.65f);

  const Vec2 badge(1.25f, -2.7f);
  boss(casing, badge, {2.6f, 1.1f}, art::kBrass);
  ui::icon(casing, icons::pineapple(), badge - Vec2(0.8f, 0), 0.8f);
  ui::paragraph(casing, "BAZAAR BANK", badge + Vec2(0.38f, 0), {1.5f, 0.85f}, 0.34f);
}

void addSlot(Object& parent, Vec2 at, float width) {
  ui::picture(parent, ui::skin::pill(), at, {width, 0.3f}, kRecess);
  ui::picture(parent, ui::skin::pill(), at, {width - 0.2f, 0.1f}, kBlack);
}

// Draws from the back forwards; the purple plate is 0.08 smaller than the white one, which leaves
// a rim of 0.04. The loose card and the one in the reader are both drawn here and scaled by 0.75,
// so one can stand in for the other.
void drawCard(Object& card) {
  plate(card, {}, kCardSize, kWhite);
  plate(card, {}, kCardSize - 0.08f, ui::kPurple);
  ui::picture(card, nullptr, {0.42f, 0}, {0.22f, kCardSize.y - 0.1f}, shade(ui::kPurple, 0.55f));
  ui::picture(card, ui::skin::pill(), {-0.18f, 0.55f}, {0.46f, 0.36f}, ui::kGold);
  ui::icon(card, icons::pineapple(), {-0.18f, -0.35f}, 0.8f);
}

// The machine's own object is moved to the mouth of the reader and given its collider there, where
// the loose card is to be dragged.
void buildReader(Object& stage, atmcard& machine) {
  const Vec2 mouth(kCardAt.x, kReaderHeight);
  machine.object().setLocalPosition({mouth, 0}).add<BoxCollider>(Vec3(1.4f, 0.3f, 1));

  Object& hand = ui::group(stage, "CardHolder", kCardAt + Vec2(0, 0.9f));
  Object& card = ui::group(hand, "BankCard").setPosition(atmcard::kCardRest);
  drawCard(card.setLocalScale({0.75f, 0.75f, 1}));
  makeLoose(card.add<Drag>(), "atmcard", kCardSize);
  machine.card = card;

  // A depth of 0.5 puts this card between the casing at 1 and the housing at 0.3.
  Object& throat = ui::group(stage, "Throat", mouth + Vec2(0, 0.7f), 0.5f);
  machine.card1 = ui::group(throat, "CardInReader", {0, atmcard::kCardOut}).setActive(false);
  drawCard(machine.card1->setLocalScale({0.75f, 0.75f, 1}));
  // The housing hides the card itself; while it is in, the mask lights the slot.
  Object& front = ui::group(stage, "ReaderFront", mouth, 0.3f);
  boss(front, {0, 0.8f}, {1.8f, 1.7f}, kRecess);
  addSlot(front, {}, 1.6f);
  engrave(front, "CARD", {0, 1.15f});
  machine.mask =
      ui::picture(front, ui::skin::pill(), {}, {1.4f, 0.1f}, ui::kGreen).object().setActive(false);
  Object& lamp = ui::picture(front, ui::skin::pill(), {0, 0.6f}, {1, 0.2f}).object();
  lamp.add<BlinkEffect>().mate = lamp;
  machine.text[atmcard::kBlinkingPrompt] = lamp;
  machine.text[atmcard::kNoCardSign] =
      addDragHint(stage, kCardAt + Vec2(0, 1.2f), mouth - Vec2(0, 0.5f));
}

/// The notes and the receipt, which wait behind the casing above their slots.
void buildTrays(Object& overlay, atmcard& machine) {
  machine.money = ui::group(ui::group(overlay, "CashTray", {kCashX, kTrayHeight + 0.95f}), "Money");
  for (const int value : kFastCash) {
    // The 50 is made first and so lies undermost; shifting it 0.1 right and 0.3 down leaves an
    // edge in sight if another bundle is out as well.
    const float fan = value == kFastCash[0] ? 1 : 0;
    machine.cash.push_back(
        ui::group(*machine.money, "Bundle", {0.1f * fan, -0.3f * fan}).setActive(false));
    drawNote(*machine.cash.back(), value, 2.2f);
  }
  // Half of the paper's height of 1.24 is 0.62, so its lower edge waits exactly at the slot.
  machine.paper =
      ui::group(ui::group(overlay, "PaperTray", {kPaperX, kTrayHeight + 0.62f}), "Receipt");
  ui::picture(*machine.paper, nullptr, {}, {0.9f, 1.24f});
  for (const float y : {0.3f, 0.12f, -0.06f, -0.38f}) {
    ui::picture(*machine.paper, nullptr, {0, y}, {0.62f, 0.05f}, ui::kGrey);
  }
  // This panel has to come after the money and the paper, which it hides, and before the slots,
  // which lie along its lower edge.
  boss(overlay, kDisplayAt - Vec2(0, 0.17f), kDisplaySize + Vec2(0.3f, 0.64f), kRecess);
  addSlot(overlay, {kCashX, kTrayHeight}, 2.6f);
  addSlot(overlay, {kPaperX, kTrayHeight}, 1.25f);
}

void buildKeypad(Object& overlay, atmcard& machine) {
  constexpr float kPitch = 0.8f;
  Object& pad = ui::group(overlay, "Keypad", {1.25f, 2});
  hollow(pad, {0, -2 * kPitch}, {3 * kPitch + 0.25f, 5 * kPitch + 0.3f}, kTray);
  // Makes one key at a cell counted in columns from the left and rows from the top, with column 1
  // on the middle of the pad. The 6 sits in cell (2, 1), which is (0.8, -0.8) on the pad, and
  // passes 6 to its handler.
  const auto key = [&](std::string text, Vec2 cell, std::string handler, int item, Color color,
                       float columns = 1) -> Object& {
    const Vec2 size(columns * kPitch, kPitch);
    Object& object = ui::group(pad, "Key", Vec2(cell.x - 1, -cell.y) * kPitch);
    object.add<Sprite>(ui::skin::card(color), size - 0.06f);
    ui::label(object, text, {0, 0.03f}, 0.42f, size.x - 0.22f).outline = shade(color, 0.45f);
    ui::pressable(object, size, {machine.object(), std::move(handler), item}).buttonDownSound =
        sounds::beep();
    // The key is drawn 0.06 smaller than its cell but is touched over all of it, so neighbours
    // meet without a dead strip.
    object.get<TouchArea>().size = size;
    return object;
  };
  for (int digit = 1; digit <= 9; ++digit) {
    key(std::to_string(digit), Vec2((digit - 1) % 3, (digit - 1) / 3), "pincode", digit, ui::kGrey);
  }
  key("X", {0, 3}, "cancle", 0, ui::kRed);
  key("0", {1, 3}, "pincode", atmcard::kZeroKey, ui::kGrey);
  key("<", {2, 3}, "clear", 0, ui::kOrange);
  machine.okbtn = key("OK", {1, 4}, "ok", 0, ui::kGreen, 2.8f);
}

/// The screens, each of which covers those made before it.
class Display {
 public:
  Display(Object& overlay, atmcard& machine)
      : machine_(machine), glass_(ui::group(overlay, "Display", kDisplayAt)) {}

  Object& page(atmcard::Screen screen, std::string_view title) {
    // Only the card prompt is shown at first. The machine finds each page in `text`, under the
    // number of its screen.
    Object& page = ui::group(glass_, "Page").setActive(screen == atmcard::kCardPrompt);
    hollow(page, {}, kDisplaySize, kGlass);
    line(page, title, 1.25f).color = ui::kGold;
    machine_.text[screen] = page;
    return page;
  }
  static Text& line(Object& page, std::string_view text, float y, float size = 0.34f) {
    return ui::label(page, text, {0, y}, size, kDisplaySize.x - 0.3f);
  }
  void choice(Object& page, std::string_view text, Vec2 at, float width, std::string handler,
              int item = 0) {
    ui::textButton(page, text, at, {machine_.object(), std::move(handler), item}, ui::kBlue, width);
  }
  // The strip lies at the height of the title and hides it. It must be made after the pages, or
  // they would cover it.
  Object& warning(std::string_view text) {
    Object& strip = ui::group(glass_, "Warning", {0, 1.25f}).setActive(false);
    plate(strip, {}, {kDisplaySize.x - 0.1f, 0.7f}, ui::kRed);
    line(strip, text, 0);
    return strip;
  }

 private:
  atmcard& machine_;
  Object& glass_;
};

void buildLogIn(Display& display, atmcard& machine) {
  Object& welcome = display.page(atmcard::kCardPrompt, "Welcome");
  ui::icon(welcome, icons::coin(), {0, 0.15f}, 1.3f);
  Display::line(welcome, "Drag your card into the slot", -1.05f);

  Object& pin = display.page(atmcard::kPinScreen, "Enter your PIN");
  for (int i = 0; i < atmcard::kDigits; ++i) {
    // Counting from 1.5 centres four boxes, at -1.32, -0.44, 0.44 and 1.32. The stars are stored
    // from left to right and start hidden.
    const Vec2 at((i - 1.5f) * 0.88f, 0.1f);
    plate(pin, at, {0.76f, 0.9f}, shade(kGlass, 0.55f));
    machine.stars.push_back(ui::icon(pin, icons::star(), at, 0.62f).object().setActive(false));
  }
  Display::line(pin, "Any four digits, then OK", -1.05f);
  display.choice(display.page(atmcard::kAccountScreen, "Choose an account"), "Current", {0, -0.1f},
                 3.2f, "current");
}

void buildTransactions(Display& display, atmcard& machine) {
  Object& menu = display.page(atmcard::kMenuScreen, "What would you like?");
  display.choice(menu, "Withdrawal", {0, 0.3f}, 3.2f, "cashwithdraw");
  display.choice(menu, "Fast Cash", {0, -0.85f}, 3.2f, "fastcash");

  Object& options = display.page(atmcard::kFastCashScreen, "Fast Cash");
  for (int i = 0; i < std::ssize(kFastCash); ++i) {
    // The remainder picks the column and the whole quotient the row, so the last button, for 1000,
    // stands at (0.98, -0.58) and sends 4.
    display.choice(options, fmt::format("${}", kFastCash[i]),
                   {i % 2 ? 0.98f : -0.98f, 0.42f - i / 2}, 1.85f, "fixamount", i + 1);
  }
  machine.amounttext1 = Display::line(options, "", -1.34f, 0.3f);
  // The machine gets this line twice: amounttext1 is the text itself, and teximag the object that
  // carries it, which starts hidden.
  machine.teximag = machine.amounttext1->object().setActive(false);

  Object& amount = display.page(atmcard::kAmountScreen, "Withdrawal");
  machine.showtext = Display::line(amount, "", 0.55f);
  plate(amount, {0, -0.45f}, {2.8f, 1}, shade(kGlass, 0.55f));
  machine.amounttext = Display::line(amount, "", -0.45f, 0.7f);

  Object& done = display.page(atmcard::kProcessingScreen, "Thank you");
  ui::icon(done, ui::skin::roundButton(ui::kGreen, icons::tick()), {0, 0.15f}, 1.2f);
  Display::line(done, "Counting your cash...", -1.05f);

  // Made last, so that they lie over every page, the PIN page included. The two about the amount
  // share their words but are separate strips, each held in its own field.
  machine.invalid = display.warning("The PIN has four digits");
  machine.invalid1 = display.warning("That is not the amount");
  machine.invalid2 = display.warning("That is not the amount");
  machine.usewith = display.warning("Please use Withdrawal");
}

}  // namespace

atmcard& buildCashMachine(Object& view) {
  Object& stage = addCloseUp(view, Vec2(atmcard::kCardRest) - kCardAt, art::kDarkWood);
  buildCasing(stage);

  auto& machine = stage.addChild("CardReader").add<atmcard>();
  // The reader and the display write into `text` by index, so it needs its full size before either
  // is built.
  machine.text.resize(atmcard::kScreenCount);
  machine.part = addSparkle(stage, {-3.1f, -3});
  buildReader(stage, machine);

  Object& overlay = addOverlay(view);
  // Trays before display: the pages have to lie on the panel that buildTrays() puts up.
  buildTrays(overlay, machine);
  buildKeypad(overlay, machine);
  Display display(overlay, machine);
  buildLogIn(display, machine);
  buildTransactions(display, machine);
  return machine;
}

}  // namespace wf::errands
