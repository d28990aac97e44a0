/*
 * Declares the functions that each set up one exhibit on the Stage they are given, grouped by the
 * file that defines them; one added there must be declared here before other files can call it.
 */
#pragma once

#include "content/sets/workshop/stage.h"

namespace wf::workshop {

// light_exhibits.cpp
void clouds(Stage& stage);
void lightDemo(Stage& stage);

// mover_exhibits.cpp
void oneShotMoves(Stage& stage);
void spinners(Stage& stage);
void lifts(Stage& stage);
void traffic(Stage& stage);
void followers(Stage& stage);

// camera_exhibits.cpp
void circlingCameras(Stage& stage);
void fingerLook(Stage& stage);
void mouseCamera(Stage& stage);

// physics_exhibits.cpp
void zones(Stage& stage);
void contacts(Stage& stage);
void mouseTurret(Stage& stage);

// tool_exhibits.cpp
void switches(Stage& stage);
void developerTools(Stage& stage);
void adPanel(Stage& stage);

}  // namespace wf::workshop
