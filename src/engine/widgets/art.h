#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace wf {

class Painter;

/// A picture that is painted when it is first drawn, so a run that never draws never pays for it.
struct Art {
  Vec2 size{1};  ///< In the units that `paint` uses.
  /// The edges that keep their size when the picture is stretched. With a width and no height,
  /// the two ends keep their shape and grow with the picture's height.
  Vec2 border;
  float margin = 0;           ///< Painted room all round `size`, for shadows and glows.
  float pixelsPerUnit = 200;  ///< For a screen of 1440 lines; a small one makes do with half.
  std::function<void(Painter&)> paint;
  mutable std::weak_ptr<const Texture> painted;  ///< Kept alive by the sprites that show it.
  mutable float paintedDensity = 0;

  /// A middle that only fades from top to bottom, premultiplied by its opacity. Drawn as a plain
  /// colour at each end, it costs a fraction of a picture looked up for every pixel.
  struct Fade {
    Color bottom, top;        ///< Drawn out to the picture's lower and upper edges.
    Color at(float v) const;  ///< At that height in the picture, as it looks, not premultiplied.
  };
  /// Found when painted, where both axes stretch.
  mutable std::optional<Fade> plainMiddle;

  /// A colour at a height in the picture, premultiplied by its opacity.
  struct Stop {
    float v;  ///< From its lower edge, in fractions of its height.
    Color color;
  };
  /// The column that stretches across, where each of its rows is of one colour: the stops between
  /// which it fades, from the lower edge up. Drawn as bands of plain colour, a button's middle
  /// and a panel's upper and lower edges cost a fraction of a look-up for every pixel.
  mutable std::vector<Stop> plainColumn;

  TexturePtr texture() const;
  /// Where the middle that is stretched begins, in fractions of the picture from its edge.
  Vec2 middleStart() const { return (margin + border) / (size + 2 * margin); }
};

using ArtPtr = std::shared_ptr<const Art>;

inline ArtPtr makeArt(Art art) { return std::make_shared<const Art>(std::move(art)); }

}  // namespace wf
