// What floats. Each lies along z with its waterline at the origin.
#pragma once

#include "content/art/cars.h"

namespace wf::art {

/// 18 long, with a clear foredeck for a gun.
VehicleModel cutter(Color paint);
inline constexpr Vec3 kCutterGunDeck{0, 2.3f, 4}, kCutterFunnel{0.9f, 5.6f, -5};
/// 28 long, with two decks of cabins.
VehicleModel steamer(Color paint);
inline constexpr Vec3 kSteamerFunnel{0, 10, -2}, kSteamerForedeck{0, 3.3f, 9};
VehicleModel launch(Color paint);  ///< 7 long, with its helmsman.
VehicleModel jetSki(Color paint);  ///< With its rider.

MeshPtr sailingBoat(Color sail);  ///< 7 long and 9 high.
MeshPtr lifeRaft();               ///< 4 across, with someone waving from it.
MeshPtr buoy(Color paint);        ///< 2.6 high.

}  // namespace wf::art
