#pragma once

#include <array>
#include <span>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"
#include "engine/render/sky.h"

namespace wf::gl {

/// The sun's shadows in two squares that follow the camera: a fine one and a wide one.
///
/// Static casters are drawn into a square only when it moves on or they change. Moving casters go
/// into the fine square in every frame, and are wiped again from a clean copy of it.
class ShadowMap {
 public:
  ShadowMap();

  /// Leaves its own framebuffer and viewport bound.
  void update(const View& view, Quat sun, std::span<const Placed> meshes, Uploads& uploads,
              DrawStats& stats);
  void bind(Shadows mode) const;
  /// Tells the program in use where the squares lie.
  void describeTo(const Program& program, const View& view) const;

 private:
  struct Square {
    float reach;  ///< Half its width.
    int column;   ///< Its place in the texture.
    glm::dvec3 centre;

    float texel() const;
  };
  struct Sheet {
    explicit Sheet(int columns);
    TextureName texture;
    Framebuffer framebuffer;
  };

  glm::mat4 toClip(const Square& square, const View& view) const;
  bool follow(Square& square, const View& view, bool force) const;
  void drawStatic(const Square& square, const View& view, std::span<const Placed> meshes,
                  Uploads& uploads);
  void drawMoving(const View& view, std::span<const Placed> meshes, Uploads& uploads,
                  DrawStats& stats);
  void cast(const Placed& mesh, const glm::mat4& toClip, Uploads& uploads, DrawStats& stats) const;

  Program program_;
  Sheet map_{2}, clean_{1};
  Square near_{36, 0}, far_{190, 1};
  Quat sun_;
  std::optional<std::size_t> staticsDrawn_;  ///< A hash of the static casters and their poses.
  Bounds soiled_;  ///< The part of the fine square, in clip space, that has moving casters in it.
};

}  // namespace wf::gl
