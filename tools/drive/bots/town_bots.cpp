/*
 * Plays the town sets by looking at what is on the scene in each frame and doing the most pressing
 * thing found. playErrands puts machines, payments, loads and seats before walking or driving, and
 * playDelivery puts a button press and then a fuel detour before its route. stride handles the
 * sets with walking buttons, while a Chauffeur handles the driving. Longer actions are awaited, so
 * nothing else is decided until they end.
 */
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
  // Aims a little ahead on the line, but not past its end: nearest at 50 with a sight of 20 on a
  // line of 60 gives 60.
  const Vec3 aim = line.at(std::min(line.nearest(body.position()) + sight, line.length()));
  const float turn = angleBetween(headingOf(body.forward()), headingOf(aim - body.position()));
  // At 40 degrees off it turns without going forward, at 10 it does both, and within 6 it goes
  // straight on.
  hands.hold(kForwardFinger, namedObject("Forward"), std::abs(turn) < 25);
  hands.hold(kLeftFinger, namedObject("TurnLeft"), turn < -6);
  hands.hold(kRightFinger, namedObject("TurnRight"), turn > 6);
}

/// Does what the machine's present screen asks for.
Routine useCashMachine(Hands& hands, Ref<atmcard> machine) {
  // One call makes at most one move; the caller comes back in a later frame and reads the screen
  // again.
  const GameManager& state = game();
  if (state.amountcompare) co_return;
  if (machine->card->active()) {
    co_await dragAcross(hands, machine->card->position(), machine->object().position());
  } else if (machine->text[atmcard::kPinScreen]->active()) {
    co_await hands.press(state.pincode < atmcard::kDigits ? "pincode" : "ok");
  } else if (machine->text[atmcard::kAmountScreen]->active()) {
    const std::string wanted = std::to_string(machine->rntex), typed = machine->amounttext->text();
    // Also confirms when the typed text is no beginning of the wanted one. Past this test the
    // typed text is shorter than the wanted one, so the index below stays in range. With "250"
    // wanted and "2" typed, the next digit is 5.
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

/// A swerve through a can of fuel that stands by the route just ahead, if the tank has room for it.
std::optional<Course> detourForFuel() {
  const Ref<Object> bike = DriverSeat::drivenVehicle();
  if (!bike || !Route::current() || game().fuelamount > 0.6f) return {};
  const Polyline& way = Route::current()->legs.front().line;
  for (Ref<Object> can : findAllTagged("fuel")) {
    const Vec3 place = can->position();
    const float along = way.nearest(place), ahead = along - way.nearest(bike->position());
    // With the bike at 100 along the leg, a can at 115 and 4 to the side will do, while one at 130
    // has to wait. The lower limit of 10 keeps the approach point, 7 before the can, ahead of the
    // bike.
    if (ahead < 10 || ahead > 24 || glm::distance(way.at(along), place) > 6.5f) continue;
    const Vec3 onward = way.directionAt(along);
    // The last two points lie along the route's direction, so the bike passes through the can
    // already lined up with the road.
    return Course{{{bike->position(), place - onward * 7.f, place + onward}, 8}, 10};
  }
  return {};
}

}  // namespace

Routine dragAcross(Hands& hands, Vec3 from, Vec3 to) {
  constexpr int kFrames = 12;
  const auto start = Camera::main()->toScreen(from), end = Camera::main()->toScreen(to);
  if (!start || !end) co_return;
  hands.down(kDragFinger, *start);
  // The counter is a float so that the division keeps its fraction: frame 3 of 12 is a quarter of
  // the way.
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
    // Walking and driving leave fingers down between frames, and these would stay on the controls
    // throughout the task.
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
      // Puts the brake on first, since no driving advice is carried out while the press is
      // awaited.
      chauffeur.halt();
      co_await hands.press("joing");
    } else if (const std::optional<Course> detour = detourForFuel()) {
      co_await chauffeur.drive(*detour);
    } else {
      chauffeur.followRoute();
    }
  }
}

Routine playCycle(Hands& hands) {
  // The sight is far shorter than the 20 used on foot, so the cycle keeps closer to the line and
  // cuts its corners less.
  for (;; co_await nextFrame()) stride(hands, namedObject("ice cram cycle"), 2.2f);
}

}  // namespace wf
