#pragma once

#include <vector>

#include "game/level/fade.h"

namespace wf {

/// One item of a level: its two triggers, and its entries in the four arrays of its Yard.
struct Haul {
  int level;
  std::string_view pickUp, drop;
  int waiting, carried, zone, delivered;
  std::optional<int> reveals;   ///< The waiting item that its delivery shows.
  std::optional<int> replaces;  ///< The marker among the delivered items that its delivery hides.
};

/// The items of a level; none where there is nothing to haul.
std::vector<Haul> haulsOf(int level);

/// Rides on a carrier, which takes one item at a time from a "Collect" zone to its "Drop" zone.
/// The last delivery wins or, on levels 4 and 13, fades over to the fork lifter.
class pickitem : public FadingMission {
 public:
  /// Entries of `controls`. The others, too, come up with the lifter.
  enum Control {
    kCarrierControls = 4,
    kFirstLayout,
    kFirstLifter = 10,
    kSecondLifter,
    kOtherLayout,
    kControlCount = 14
  };
  /// Entries of the drop zones that go, and come, with the lifter.
  enum Stop { kCarrierStop = 5, kLifterStop, kOtherLifterStop };

  /// The four arrays that serve a level.
  struct Yard {
    Refs<Object>&waiting, &carried, &zones, &delivered;
  };

  pickitem() : FadingMission({.step = 0.5f, .darkening = 0.1f, .black = 0.2f, .clearing = 0.05f}) {}

  Refs<Object> obj, obj1, stops, activ;  ///< The Yard of levels 4 to 9.
  Refs<Object> controls;
  Refs<Object> obj11, obj12, stops1, activ1;  ///< The Yard of levels 13 to 17.
  bool check = false;                         ///< An item is being carried.
  int i = 0;                                  ///< Deliveries made.

  Yard yard();
  void onTriggerStay(Object& other) override;

 private:
  void pickUp(const Haul& haul);
  void drop(const Haul& haul);
  void reachGoal();
  void wait();  ///< Announces the win.
  void lifterun();
  void atBlack() override;
  void atClear(bool firstFade) override;

  bool done = false;  ///< The win, or the fade, has been set going.
};

}  // namespace wf
