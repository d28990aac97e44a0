// An errand's round: parking at each drop-off and dragging the load off.
#pragma once

#include "game/missions/pointer_drag.h"

namespace wf {

/// On the errand vehicle: parks it at each drop-off, and stops it at the end of the route.
class levelcompl : public Component {
 public:
  enum Control { kRouteEnd = 6, kControlCount };

  Refs<Object> control;  ///< At a stop, 0 to 3 shrink away and 4 and 5 are switched off.

  void onTriggerEnter(Object& other) override;

 private:
  void stopAt(Object& trigger);
};

/// Serves one drop-off: a drag on its object, while the vehicle is parked, sets the load down.
class Drag2 : public Draggable {
 public:
  enum Control { kPassedStop = 1, kVehicle = 7, kFirstTarget = 9, kControlCount = 15 };

  Ref<Object> honey;      ///< The marker whose pulse begins after level 4's third drop.
  Refs<Object> controls;  ///< After the drop, 0, 2 and 8 are switched on and 3 to 6 grow back.
  Refs<Object> obj;       ///< The first is shown after level 12's seventh drop.

  Handlers handlers() const override;
  void tovik1();    ///< The first move is over.
  void onepoint();  ///< The second of three is over.
  void ending();    ///< The load is down: on to the next step.

 private:
  void dragTo(Vec3) override;
  void startMove(int index);

  bool dropping_ = false;
};

/// Starts the progress code at 0, where the level controller leaves an archer's arrows.
struct ProgressReset : Component {
  void onStart() override;
};

/// Starts the round at its first drop-off, and keeps the step through a Continue.
class ErrandRound : public Component {
 public:
  void onStart() override;

 private:
  void keepStep();
};

}  // namespace wf
