/*
 * Pages through the vehicles, sells them for coins and sends the chosen one into play. `kRoster`
 * ties each vehicle number to its key, price and scene objects, and the other methods look these
 * up by `i`. `turnTo` keeps `i` and the game's `carsno` equal and has `setOffered` show either the
 * lock and price or the select button. Ownership is read from the preferences each time, so a
 * purchase counts from the moment it is written.
 */
#include "game/frontend/showroom.h"

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/frontend/screen_steps.h"
#include "game/state/progress.h"

namespace wf {
namespace {

struct Listing {
  std::string_view key;
  int price = 0;
  int overlay = 0;  ///< Entry of `loc`.
  Ref<Object> carunlocking::*pricePanel = &carunlocking::pop2;
  int backdrop = 0;  ///< Entry of `cam`.
};

// The index is the vehicle number. A price left at 0 means that coins cannot buy it, as with
// vehicles 4 and 5; the panel left out is `pop2`.
constexpr std::array kRoster{
    Listing{},
    Listing{"carno", 1000, 0, &carunlocking::pop1},
    Listing{"carno1", 2000},
    Listing{"carno2", 3000, 0, &carunlocking::pop3},
    Listing{.key = "carno3", .overlay = 1, .backdrop = 1},
    Listing{.key = "carno4", .overlay = 2, .backdrop = 2},
    Listing{"carno5", 5000, 3},
    Listing{"carno6", 7000, 4},
    Listing{.key = "carno7", .price = 10000, .overlay = 5, .backdrop = 3},
};
constexpr int kLastVehicle = kRoster.size() - 1;

/// Vehicle 1's key also notes the first visit, so it has a value more than the others.
constexpr int kVisited = 1, kFirstBought = 2;

bool isOwned(int vehicle) {
  // Vehicle 0 is owned from the start and has no stored mark.
  if (vehicle == 0) return true;
  const int value = preferences().getInt(kRoster[vehicle].key);
  // For vehicle 1 a value of 1 means only visited, and 2 bought; for the others 1 already means
  // bought.
  return vehicle == 1 ? value >= kFirstBought : value == 1;
}

void markOwned(int vehicle) {
  preferences().setInt(kRoster[vehicle].key, vehicle == 1 ? kFirstBought : 1);
}

}  // namespace

// `at` checks the number, so one beyond the roster, such as 9, throws instead of reading past its
// end.
int carunlocking::priceOf(int vehicle) { return kRoster.at(vehicle).price; }

Handlers carunlocking::handlers() const {
  using Self = carunlocking;
  static const Handler kTable[] = {
      {"next", &Self::next},
      {"back", &Self::back},
      {"Lock", &Self::Lock},
      {"selet", &Self::selet},
      {"mainsence", &Self::mainsence},
      {"unlock", &Self::unlock},
      {"unlock1", &Self::unlock1},
      {"connection", &Self::connection},
      {"notmoney", &Self::notmoney},
      // A scene may bind these; they have no effect.
      {"adfordollars", &Self::ignore},
      {"adforunlock", &Self::ignore},
      {"ads", &Self::ignore},
      {"ads1", &Self::ignore},
  };
  return kTable;
}

void carunlocking::onStart() {
  game().carsno = 0;
  // Written only over 0, so a later visit cannot turn a bought vehicle 1 back into a visited one.
  if (preferences().getInt(kRoster[1].key) == 0) preferences().setInt(kRoster[1].key, kVisited);
}

// The coins are read anew on every frame, so purchases and rewards need no call to update the
// text.
void carunlocking::onFrame() { dollar->setText(std::to_string(coins())); }

void carunlocking::turnTo(int vehicle) {
  if (vehicle < 0 || vehicle > kLastVehicle) return;
  Carno[vehicle]->setActive(true);
  // The old vehicle's things go off before the new one's come on, because vehicles share them: 1
  // and 2 both use backdrop 0 and overlay 0, which in the other order would end up hidden.
  setShown({Carno[i], cam[kRoster[i].backdrop]}, false);
  setOffered(i, false);

  game().carsno = i = vehicle;
  cam[kRoster[i].backdrop]->setActive(true);
  setOffered(i, !isOwned(i));
  bac->setActive(i > 0);
  // The way forward ends at `kOnShow` - 1 as well as at the last vehicle, though `turnTo` itself
  // accepts every number in the roster.
  nex->setActive(i != kOnShow - 1 && i != kLastVehicle);
}

void carunlocking::setOffered(int vehicle, bool offered) {
  const Listing& listing = kRoster[vehicle];
  setShown({loc[listing.overlay], this->*listing.pricePanel, unloc}, offered);
  // The select button is the opposite of the lock, so a vehicle that is not owned cannot be chosen
  // with it.
  sel->setActive(!offered);
}

void carunlocking::Lock() {
  const int price = priceOf(i);
  // Refused alike are a vehicle without a price, one already owned and one too dear: vehicle 1 at
  // 1000 is refused with 999 coins and sold with 1000.
  if (price == 0 || isOwned(i) || coins() < price) {
    enough->setActive(true);
    callLater(1, &carunlocking::notmoney);
    return;
  }
  addCoins(-price);
  markOwned(i);
  setOffered(i, false);
}

void carunlocking::selet() { loadScene(kGameplayScene); }

void carunlocking::mainsence() { loadScene(kMenuScene); }

void carunlocking::unlock() {
  sel->setActive(true);
  pop1->setActive(false);
  // Hands over vehicle 1 or 2 without taking coins; for other vehicles nothing is stored.
  if ((i == 1 || i == 2) && !isOwned(i)) markOwned(i);
}

void carunlocking::unlock1() { addCoins(300); }

}  // namespace wf
