#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace wf {

/// Wins a parking level once the vehicle has stood lined up on its object, the bay, for 3.5 s.
class checkDistance : public Component {
 public:
  float speed = 1.25f;  ///< The rate of filling; 0.5 from the start on.
  Ref<Object> bar;      ///< The progress bar, shown while the vehicle is lined up in the bay.
  Ref<Object> filling;  ///< The bar's clipped sprite.
  Ref<Object> player;   ///< The vehicle that `unhide` releases.
  Ref<Object> map;
  Ref<Object> cambtn;    ///< The camera button, hidden at the win,
  Ref<Object> refers;    ///< as is this piece of the HUD.
  Refs<Object> camers;   ///< The first is shown at the win; `unhide` switches between them.
  Refs<Object> anim;     ///< Animated props.
  Refs<Object> players;  ///< The vehicles, by `carsno`.
  Refs<Object> points;   ///< The markers of later bays.
  Refs<Object> controls;
  Array<MaterialPtr> parkingmt;  ///< The first is the bay marker's.
  float increse = 0;             ///< Progress; the bar is full at 2.
  float zDist = 0;               ///< From the vehicle to the bay.
  float y_euler = 0;             ///< Degrees by which the vehicle is turned from the bay's line.

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;

  void hide();    ///< Takes the controls away and announces the win in a moment.
  void wait();    ///< Announces the win.
  void unhide();  ///< Hands the vehicle back for the level's next bay.

  // Other endings that a scene may bind.
  void wait2() { wait1(); }
  void wait1();     ///< Wins, unless the level is lost or paused.
  void complete();  ///< Wins, or concedes to a time over that came first.
  void free();      ///< Shows the first prop, then wins.
  void free1() { playProp(5, 3); }
  void free2() { playProp(4, 2.5f); }

 private:
  void fillBar();
  void reset();
  void win();
  void playProp(float bonus, float delay);
  void endAfter(float bonus, float delay);
  void showChart() {}

  bool parked = false;  ///< This bay has been won.
};

}  // namespace wf
