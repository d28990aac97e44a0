/*
 * Paints icons for the level buttons by joining simple shapes and filling them one after another,
 * so that later fills cover earlier ones.
 */
#include "content/sets/sea/sea_icons.h"

#include "content/art/icon_painting.h"

namespace wf::sea {

using namespace shape;

ArtPtr cannonIcon() {
  return icons::painted([](Painter& p) {
    const Shape barrel = line({-0.5f, 0}, {0.3f, 0}, 0.56f) | box({0.45f, 0}, {0.6f, 0.44f}) |
                         box({0.74f, 0}, {0.18f, 0.6f}, 0.06f);
    icons::solid(p, barrel.turned(26).moved({0, 0.14f}), rgb(0x5b6272));
    icons::solid(p, circle({-0.16f, -0.42f}, 0.38f), rgb(0xc98640));
    icons::solid(p, circle({-0.16f, -0.42f}, 0.08f), rgb(0xffc928));
  });
}

ArtPtr helmIcon() {
  return icons::painted([](Painter& p) {
    Shape wheel = ring({}, 0.54f, 0.17f) | circle({}, 0.17f);
    // Four lines right across the hub make eight spokes, and their ends reach past the rim as
    // handles.
    for (const float degrees : {0, 45, 90, 135}) {
      wheel = wheel | line(polar(0.83f, degrees), -polar(0.83f, degrees), 0.11f);
    }
    icons::solid(p, wheel, rgb(0xf0b868));
  });
}

ArtPtr lifebuoyIcon() {
  return icons::painted([](Painter& p) {
    const Shape body = ring({}, 0.6f, 0.42f);
    icons::solid(p, body, kWhite);
    // The cross is clipped to the ring, which leaves four red patches on the white.
    p.fill(body & (box({}, {2, 0.46f}) | box({}, {0.46f, 2})).turned(45), rgb(0xf0443a));
  });
}

}  // namespace wf::sea
