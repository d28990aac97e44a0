#include "engine/widgets/art.h"

#include "engine/core/display.h"
#include "engine/widgets/painter.h"

namespace wf {

namespace {

constexpr int kSmallScreenLines = 800;
constexpr float kSmallestPixels = 200;  ///< Small pictures are often drawn above their own size.

}  // namespace

TexturePtr Art::texture() const {
  const float least = kSmallestPixels / std::max(size.x, size.y);
  const float density = display().size.y > kSmallScreenLines
                            ? pixelsPerUnit
                            : std::clamp(least, pixelsPerUnit / 2, pixelsPerUnit);
  TexturePtr picture = painted.lock();
  if (!picture || paintedDensity < density) {
    Painter painter(size + 2 * margin, density);
    paint(painter);
    painted = picture = painter.finish();
    paintedDensity = density;
  }
  return picture;
}

}  // namespace wf
