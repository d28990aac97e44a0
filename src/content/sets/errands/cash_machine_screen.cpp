#include "content/kit/town_kit.h"
#include "content/sets/errands/close_up.h"
#include "content/sets/errands/money_screens.h"
#include "content/sound/sounds.h"
#include "engine/input/touch_area.h"
#include "engine/physics/collider.h"
#include "game/level/blinkers.h"

namespace wf::errands {
namespace {

constexpr Color kCasing = rgb(0xc3ccd8), kRecess = rgb(0x39465c), kGlass = rgb(0x12407c);
constexpr Vec2 kDisplayAt{-2.4f, 0.8f}, kDisplaySize{4.1f, 3.3f};
constexpr Vec2 kCardAt{3.6f, -2.1f}, kCardSize{1.4f, 2};
constexpr float kReaderHeight = 0.8f, kTrayHeight = -1.45f;
constexpr std::array kFastCash{50, 100, 500, 1000};

void plate(Object& parent, Vec2 at, Vec2 size, Color color) {
  ui::picture(parent, ui::skin::rounded(), at, size, color);
}

void addSlot(Object& parent, Vec2 at, float width) {
  ui::picture(parent, ui::skin::pill(), at, {width, 0.3f}, kRecess);
  ui::picture(parent, ui::skin::pill(), at, {width - 0.2f, 0.1f}, kBlack);
}

void drawCard(Object& card) {
  plate(card, {}, kCardSize, kWhite);
  plate(card, {}, kCardSize - 0.08f, ui::kPurple);
  ui::picture(card, nullptr, {0.42f, 0}, {0.22f, kCardSize.y - 0.1f}, shade(ui::kPurple, 0.55f));
  ui::picture(card, ui::skin::pill(), {-0.18f, 0.55f}, {0.46f, 0.36f}, ui::kGold);
  ui::icon(card, icons::pineapple(), {-0.18f, -0.35f}, 0.8f);
}

void buildReader(Object& stage, atmcard& machine) {
  const Vec2 mouth(kCardAt.x, kReaderHeight);
  machine.object().setLocalPosition({mouth, 0}).add<BoxCollider>(Vec3(1.4f, 0.3f, 1));

  Object& hand = ui::group(stage, "CardHolder", kCardAt + Vec2(0, 0.9f));
  Object& card = ui::group(hand, "BankCard").setPosition(atmcard::kCardRest);
  drawCard(card.setLocalScale({0.75f, 0.75f, 1}));
  makeLoose(card.add<Drag>(), "atmcard", kCardSize);
  machine.card = card;

  Object& throat = ui::group(stage, "Throat", mouth + Vec2(0, 0.7f), 0.5f);
  machine.card1 = ui::group(throat, "CardInReader", {0, atmcard::kCardOut}).setActive(false);
  drawCard(machine.card1->setLocalScale({0.75f, 0.75f, 1}));
  machine.mask = ui::group(stage, "Mask", mouth + Vec2(0, 0.8f), 0.4f).setActive(false);
  ui::picture(*machine.mask, nullptr, {}, {1.3f, 1.6f}, kCasing);

  Object& front = ui::group(stage, "ReaderFront", mouth, 0.3f);
  addSlot(front, {}, 1.6f);
  ui::paragraph(front, "CARD", {0, 0.9f}, {1.5f, 0.5f}, 0.36f).color = kRecess;
  Object& lamp = ui::picture(front, ui::skin::pill(), {0, 0.42f}, {1, 0.2f}).object();
  lamp.add<BlinkEffect>().mate = lamp;
  machine.text[atmcard::kBlinkingPrompt] = lamp;
  machine.text[atmcard::kNoCardSign] =
      addDragHint(stage, kCardAt + Vec2(0, 1.2f), mouth - Vec2(0, 0.5f));
}

/// The notes and the receipt, which wait behind the casing above their slots.
void buildTrays(Object& overlay, atmcard& machine) {
  constexpr float kCashX = -3.1f, kPaperX = -1.05f;
  machine.money = ui::group(ui::group(overlay, "CashTray", {kCashX, kTrayHeight + 0.95f}), "Money");
  for (const int value : kFastCash) {
    const float fan = value == kFastCash[0] ? 1 : 0;
    machine.cash.push_back(
        ui::group(*machine.money, "Bundle", {0.12f * fan, -0.45f * fan}).setActive(false));
    drawNote(*machine.cash.back(), value, 2.2f);
  }
  machine.paper =
      ui::group(ui::group(overlay, "PaperTray", {kPaperX, kTrayHeight + 0.62f}), "Receipt");
  ui::picture(*machine.paper, nullptr, {}, {0.9f, 1.24f});
  for (const float y : {0.3f, 0.12f, -0.06f, -0.38f}) {
    ui::picture(*machine.paper, nullptr, {0, y}, {0.62f, 0.05f}, ui::kGrey);
  }
  ui::picture(overlay, nullptr, {kDisplayAt.x, kTrayHeight + 1}, {kDisplaySize.x + 0.2f, 2},
              kCasing);
  addSlot(overlay, {kCashX, kTrayHeight}, 2.6f);
  addSlot(overlay, {kPaperX, kTrayHeight}, 1.25f);
}

void buildKeypad(Object& overlay, atmcard& machine) {
  constexpr float kPitch = 0.8f;
  Object& pad = ui::group(overlay, "Keypad", {1.25f, 1.9f});
  plate(pad, {0, -2 * kPitch}, {3 * kPitch + 0.25f, 5 * kPitch + 0.3f}, kRecess);
  const auto key = [&](std::string text, Vec2 cell, std::string handler, int item, Color color,
                       float columns = 1) -> Object& {
    const Vec2 size(columns * kPitch, kPitch);
    Object& object = ui::group(pad, "Key", Vec2(cell.x - 1, -cell.y) * kPitch);
    object.add<Sprite>(ui::skin::card(color), size - 0.06f);
    ui::label(object, text, {0, 0.03f}, 0.42f, size.x - 0.22f).outline = shade(color, 0.45f);
    ui::pressable(object, size, {machine.object(), std::move(handler), item}).buttonDownSound =
        sounds::beep();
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
      : machine_(machine), glass_(ui::group(overlay, "Display", kDisplayAt)) {
    plate(glass_, {}, kDisplaySize + 0.24f, kRecess);
  }

  Object& page(atmcard::Screen screen, std::string_view title) {
    Object& page = ui::group(glass_, "Page").setActive(screen == atmcard::kCardPrompt);
    plate(page, {}, kDisplaySize, kGlass);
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
  Object& welcome = display.page(atmcard::kCardPrompt, "Bazaar Bank");
  ui::icon(welcome, icons::coin(), {0, 0.15f}, 1.3f);
  Display::line(welcome, "Drag your card into the slot", -1.05f);

  Object& pin = display.page(atmcard::kPinScreen, "Enter your PIN");
  for (int i = 0; i < atmcard::kDigits; ++i) {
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
    display.choice(options, fmt::format("${}", kFastCash[i]),
                   {i % 2 ? 0.98f : -0.98f, 0.42f - i / 2}, 1.85f, "fixamount", i + 1);
  }
  machine.amounttext1 = Display::line(options, "", -1.34f, 0.3f);
  machine.teximag = machine.amounttext1->object().setActive(false);

  Object& amount = display.page(atmcard::kAmountScreen, "Withdrawal");
  machine.showtext = Display::line(amount, "", 0.55f);
  plate(amount, {0, -0.45f}, {2.8f, 1}, shade(kGlass, 0.55f));
  machine.amounttext = Display::line(amount, "", -0.45f, 0.7f);

  Object& done = display.page(atmcard::kProcessingScreen, "Thank you");
  ui::icon(done, ui::skin::roundButton(ui::kGreen, icons::tick()), {0, 0.15f}, 1.2f);
  Display::line(done, "Counting your cash...", -1.05f);

  machine.invalid = display.warning("The PIN has four digits");
  machine.invalid1 = display.warning("That is not the amount");
  machine.invalid2 = display.warning("That is not the amount");
  machine.usewith = display.warning("Please use Withdrawal");
}

}  // namespace

atmcard& buildCashMachine(Object& view) {
  Object& stage = addCloseUp(view, Vec2(atmcard::kCardRest) - kCardAt, art::kSandstone);
  Object& casing = ui::group(stage, "Casing", {}, 1);
  plate(casing, {}, {10.3f, 9}, art::kAzure);
  plate(casing, {0, -0.35f}, {9.5f, 6.2f}, kCasing);

  auto& machine = stage.addChild("CardReader").add<atmcard>();
  machine.text.resize(atmcard::kScreenCount);
  machine.part = addSparkle(stage, {-3.1f, -3});
  buildReader(stage, machine);

  Object& overlay = addOverlay(view);
  buildTrays(overlay, machine);
  buildKeypad(overlay, machine);
  Display display(overlay, machine);
  buildLogIn(display, machine);
  buildTransactions(display, machine);
  return machine;
}

}  // namespace wf::errands
