#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace wf {

/// A picture in memory. The graphics device uploads it when it is first drawn.
struct Texture {
  int width = 0, height = 0;
  std::vector<glm::u8vec4> pixels;  ///< Rows from the top; colour is premultiplied by alpha.
  bool repeats = false;
  unsigned version = 0;  ///< Raise it after changing the pixels, and they are uploaded again.
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace wf
