// Background traffic and its wheels. None of it reacts to the player.
#pragma once

#include "engine/motion/navigation.h"
#include "game/scenery/frame_movers.h"
#include "game/scenery/named_movers.h"
#include "game/scenery/tween_loops.h"

namespace wf {

// Each lane mover's lane is public, so that a scene can stand its vehicle where the run begins.
// clang-format off
struct carsmove1 : LaneMover { static constexpr Lane kLane{"Car_6", 460.5f, 15};    carsmove1() : LaneMover(kLane) {} };
struct carmove2  : LaneMover { static constexpr Lane kLane{"Car_7", 210, 25};       carmove2()  : LaneMover(kLane) {} };
struct CYCLEMOVE : LaneMover { static constexpr Lane kLane{"Model_Truck", 208, 90}; CYCLEMOVE() : LaneMover(kLane) {} };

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
