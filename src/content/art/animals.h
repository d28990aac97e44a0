// Animals that stand still, facing +z. Each call builds a new mesh.
#pragma once

#include "engine/render/mesh.h"

namespace wf::art {

MeshPtr cow();    ///< 2.3 long; its back is 1.35 up.
MeshPtr sheep();  ///< 1.4 long, 1 high.
MeshPtr pig();    ///< 1.3 long, 0.8 high.
MeshPtr hen();    ///< 0.6 high.
MeshPtr duck();   ///< 0.45 high, with its waterline at the origin.
MeshPtr camel();  ///< 2.9 long; its saddle cloth is 2.3 up.
MeshPtr deer();   ///< 1.7 long, 2.3 high with its antlers.

}  // namespace wf::art
