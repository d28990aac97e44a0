#pragma once

namespace wf {

/// Archery's scene 1: the modes, the environments and the level carousel.
void buildArcherySelection();

}  // namespace wf
