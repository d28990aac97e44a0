#include "drive/bots/town_bots.h"

#include "drive/bots/driving_bot.h"
#include "drive/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/missions/cash_machine.h"
#include "game/state/game_manager.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

enum Finger { kForwardFinger, kLeftFinger, kRightFinger, kDragFinger };

/// One frame along the present route, on the forward and turn buttons.
void stride(Hands& hands, const Object& body, float sight) {
  const Ref<Route> route = Route::current();
  if (!route || !findObject("Forward")) return hands.liftAll();
  const Polyline& line = route->legs.front().line;
  const Vec3 aim = line.at(std::min(line.nearest(body.position()) + sight, line.length()));
  const float turn = angleBetween(headingOf(body.forward()), headingOf(aim - body.position()));
  hands.hold(kForwardFinger, namedObject("Forward"), std::abs(turn) < 25);
  hands.hold(kLeftFinger, namedObject("TurnLeft"), turn < -6);
  hands.hold(kRightFinger, namedObject("TurnRight"), turn > 6);
}

/// Does what the machine's present screen asks for.
Routine useCashMachine(Hands& hands, Ref<atmcard> machine) {
  const GameManager& state = game();
  if (state.amountcompare) co_return;
  if (machine->card->active()) {
    co_await dragAcross(hands, machine->card->position(), machine->object().position());
  } else if (machine->text[atmcard::kPinScreen]->active()) {
    co_await hands.press(state.pincode < atmcard::kDigits ? "pincode" : "ok");
  } else if (machine->text[atmcard::kAmountScreen]->active()) {
    const std::string wanted = std::to_string(machine->rntex), typed = machine->amounttext->text();
    if (typed == wanted || !wanted.starts_with(typed)) {
      co_await hands.press("ok");
    } else {
      const int digit = wanted[typed.size()] - '0';
      co_await hands.press("pincode", digit == 0 ? atmcard::kZeroKey : digit);
    }
  } else {
    const bool astray = machine->text[atmcard::kFastCashScreen]->active();
    co_await hands.press(astray ? "cancle" : findButton("current") ? "current" : "cashwithdraw");
  }
}

/// A can of fuel close ahead, if the tank has room for it.
Ref<Object> wantedFuel() {
  const Ref<Object> bike = DriverSeat::drivenVehicle();
  if (!bike || game().fuelamount > 0.6f) return {};
  for (Ref<Object> can : findAllTagged("fuel")) {
    const Vec3 seen = bike->toLocal(can->position());
    if (seen.z > 0 && seen.z < 20 && std::abs(seen.x) < 1 + seen.z / 3) return can;
  }
  return {};
}

}  // namespace

Routine dragAcross(Hands& hands, Vec3 from, Vec3 to) {
  constexpr int kFrames = 12;
  const auto start = Camera::main()->toScreen(from), end = Camera::main()->toScreen(to);
  if (!start || !end) co_return;
  hands.down(kDragFinger, *start);
  for (float frame = 1; frame <= kFrames; ++frame) {
    co_await nextFrame();
    hands.move(kDragFinger, glm::mix(*start, *end, frame / kFrames));
  }
  co_await afterRealSeconds(0.1f);
  hands.lift(kDragFinger);
  co_await afterRealSeconds(0.3f);
}

Routine playErrands(Hands& hands) {
  Chauffeur chauffeur(hands);
  for (;; co_await nextFrame()) {
    const Ref<Object> reader = findObject("CardReader"), note = findTagged("cashpay"),
                      load = findObject("Handle");
    if (reader || note || load || findButton("Sit")) hands.liftAll();
    if (reader) {
      co_await useCashMachine(hands, reader->get<atmcard>());
    } else if (note) {
      co_await dragAcross(hands, note->position(), namedObject("Till").position());
    } else if (load) {
      co_await dragAcross(hands, load->position(), namedObject("Marker").position());
    } else if (findButton("Sit")) {
      co_await hands.press("Sit");
    } else if (const Ref<Object> walker = findTagged("Player");
               walker && game().i == kFirstControls) {
      stride(hands, *walker, 20);
    } else {
      chauffeur.followRoute();
    }
  }
}

Routine playDelivery(Hands& hands) {
  Chauffeur chauffeur(hands);
  for (;; co_await nextFrame()) {
    if (findButton("joing")) {
      chauffeur.halt();
      co_await hands.press("joing");
    } else if (const Ref<Object> can = wantedFuel()) {
      chauffeur.chase(can->position(), 9);
    } else {
      chauffeur.followRoute();
    }
  }
}

Routine playCycle(Hands& hands) {
  for (;; co_await nextFrame()) stride(hands, namedObject("ice cram cycle"), 2.2f);
}

}  // namespace wf
