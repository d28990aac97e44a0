#pragma once

#include "engine/physics/rigid_body.h"

namespace wf {

/// A ball joint by which the body of its object is towed. The two bodies pass through each other.
class Hitch : public Listed<Hitch> {
 public:
  Ref<RigidBody> tower;
  Vec3 eye;   ///< On this object.
  Vec3 hook;  ///< On the tower's.
};

}  // namespace wf
