// The solid things of a world that holds still, kept with their depths from one frame to the next.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_painter.h"

namespace wf::gl {

/// While the view, the light and the shadows stay as they are, the solid meshes that have held
/// still for a while are drawn once, and their colours and depths are copied into each frame
/// before the rest is drawn over them: a level behind its pause dialog draws its flames and its
/// falling snow, not its castle.
///
/// A mesh holds still while it keeps its pose, shape and materials, does not swell, and no moving
/// shadow can fall on it. The copy is made again whenever the meshes that hold still change.
class StillWorld {
 public:
  enum class Use {
    kNone,     ///< Draw every mesh as usual.
    kStore,    ///< Draw the first `held` meshes, `store` them, then draw the rest.
    kRestore,  ///< `restore` the first `held` meshes in place of drawing them.
  };
  struct Plan {
    Use use = Use::kNone;
    std::size_t held = 0;
  };

  /// Puts the solid meshes that hold still at the front of `solids`, each part in its order.
  /// `hidden` are the rectangles of the target in which nothing is drawn.
  Plan plan(const View& view, const Lighting& lighting, const ShadowMap& shadows,
            std::span<const PixelArea> hidden, std::vector<const Placed*>& solids, glm::ivec2 size);
  void store(const Target& target);
  /// Leaves the target bound.
  void restore(const Target& target) const;

 private:
  /// All that the look of a still mesh depends on besides itself.
  struct Scene {
    glm::dvec3 eye;
    glm::mat4 toClip;
    Sky sky;
    Quat sun;
    Shadows shadows;
    bool foggy;
    int shadowVersion;
    glm::ivec2 size;
    std::vector<PixelArea> hidden;

    bool operator==(const Scene&) const = default;
  };
  /// A mesh as it was last seen.
  struct Seen {
    std::size_t look = 0;  ///< A hash of all that it is drawn by.
    int stillFrames = 0;
    int frame = 0;  ///< The last frame in which it was seen.
  };

  std::optional<Scene> scene_;
  int stillFrames_ = 0;  ///< Since the scene changed.
  int frame_ = 0;
  std::unordered_map<const MeshRenderer*, Seen> seen_;
  std::optional<Target> copy_;
  std::optional<std::size_t> stored_;  ///< A hash of the meshes that the copy holds.
};

}  // namespace wf::gl
