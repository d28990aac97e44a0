// Background traffic and its wheels. None of it reacts to the player.
#pragma once

#include "engine/motion/navigation.h"
#include "game/scenery/frame_movers.h"
#include "game/scenery/named_movers.h"
#include "game/scenery/tween_loops.h"

namespace wf {

// clang-format off
struct carsmove1 : LaneMover { carsmove1() : LaneMover({"Car_6", 460.5f, 15}) {} };
struct carmove2  : LaneMover { carmove2()  : LaneMover({"Car_7", 210, 25}) {} };
struct CYCLEMOVE : LaneMover { CYCLEMOVE() : LaneMover({"Model_Truck", 208, 90}) {} };

struct cartrye  : TweenLoop { cartrye()  : TweenLoop(rotateTo, spin(kAxisX, -1080, 300, Space::kWorld)) {} };
struct MOVETRYE : TweenLoop { MOVETRYE() : TweenLoop(rotateTo, spin(kAxisX, -1080, 35, Space::kWorld)) {} };
struct whelling : TweenLoop { whelling() : TweenLoop(rotateTo, spin(kAxisZ, -1080, 500)) {} };
struct TyreRotation : Spinner { TyreRotation() : Spinner({180, 0, 0}) {} };
// clang-format on

/// Sends a car's navigation agent after the truck.
class followcar : public Component {
 public:
  Ref<Object> truck, car;

  void onFrame() override { car->get<NavAgent>().destination = truck->position(); }
};

}  // namespace wf
