#pragma once

namespace wf {

/// What one frame cost to draw, less the static shadows that are kept from frame to frame.
struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
};

}  // namespace wf
