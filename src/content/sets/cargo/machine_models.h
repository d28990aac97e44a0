// The parts of the site's machines. A part that moves has its origin on its hinge.
#pragma once

#include "content/art/cars.h"
#include "engine/render/mesh_builder.h"

namespace wf::cargo {

inline constexpr Color kYellow = rgb(0xffbb1f), kSignal = rgb(0xf4681f), kSteel = rgb(0x3a3f4a);
inline constexpr Color kBright = rgb(0xcfd6de), kConcrete = rgb(0xc9c8c4);

/// An open truss of square section between two points.
void addLattice(MeshBuilder& b, Vec3 from, Vec3 to, float width, Color color);
/// Someone in a hard hat, at the controls, with the seat at the origin.
void addOperator(MeshBuilder& b, Vec3 seat);

VehicleModel forkLifter(Color paint);
MeshPtr forkCarriage();
inline constexpr float kForkReach = 2.45f;  ///< From the lifter's middle to the middle of its load.
VehicleModel roadRoller(Color paint);

inline constexpr Vec3 kTipperSize{2.4f, 1.2f, 4.2f};
MeshPtr tipperBody(Color paint);  ///< Hinged at the foot of its open end.
MeshPtr tailgate(Color paint);    ///< Hinged at its top.

MeshPtr crawlerTracks(float length);
inline constexpr float kTurntableHeight = 0.95f;
MeshPtr machineHouse(Color paint);  ///< Cab, engine and counterweight, on the turntable.
inline constexpr Vec3 kShoulder{0, 1.35f, 0.5f};  ///< Where the house holds a boom.

inline constexpr Vec3 kElbow{0, 4.25f, 4.25f};  ///< The end of the excavator's boom.
inline constexpr float kStickLength = 3.2f;
MeshPtr excavatorBoom(Color paint);
MeshPtr excavatorStick(Color paint);  ///< Hangs straight down.
MeshPtr bucket();                     ///< Curled, with its mouth up and toward the machine.
MeshPtr grappleHead(Color paint);
MeshPtr grappleJaw();  ///< Closed; it curves down and in from +x.

MeshPtr latticeBoom(Vec3 end, float width, Color paint);
MeshPtr winchDrum();
MeshPtr hookBlock();

}  // namespace wf::cargo
