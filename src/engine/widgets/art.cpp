#include "engine/widgets/art.h"

#include "engine/widgets/painter.h"

namespace wf {

const TexturePtr& Art::texture() const {
  if (!painted) {
    Painter painter(size + 2 * margin, pixelsPerUnit);
    paint(painter);
    painted = painter.finish();
  }
  return painted;
}

}  // namespace wf
