#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/pixel_areas.h"
#include "engine/render/gl/view.h"
#include "engine/render/sky.h"

namespace wf::gl {

/// The sun's shadows in two squares that follow the camera: a fine one and a wide one.
///
/// Static casters are drawn into a square only when it moves on or they change, and then a share in
/// each of a few frames, into a spare sheet, while the old square still shows. Moving casters are
/// drawn in every frame over a clean copy of the fine square in a sheet of their own, and copied
/// into the map from there, and wiped from it again with the clean copy: drawing into the map
/// itself, which is looked up in the same frame, cost a software rasteriser more.
class ShadowMap {
 public:
  ShadowMap();

  /// Leaves its own framebuffer and viewport bound.
  void update(const View& view, Quat sun, std::span<const Placed> meshes, Uploads& uploads,
              DrawStats& stats);
  void bind(Shadows mode) const;
  /// Whether a sphere, placed about the eye, reaches into the wide square.
  bool reaches(Vec3 centre, float radius, const View& view) const;
  /// Whether a moving caster may shade the mesh in this frame.
  bool movingShadowFalls(const Placed& mesh, const View& view) const;
  /// Changes whenever the static shadows shown change.
  int version() const { return version_; }
  /// Tells the program in use where the squares lie.
  void describeTo(const Program& program, const View& view) const;

 private:
  /// Where a square lies and the sun it was drawn under, with a hash of its static casters.
  struct Placing {
    glm::dvec3 centre;
    Quat sun;
    std::size_t statics = 0;
  };
  /// A square being drawn afresh in the spare sheet.
  struct Redraw {
    Placing placing;
    std::size_t next = 0;  ///< The first of the meshes that are still to be drawn.
    int framesLeft;
  };
  struct Square {
    float reach;  ///< Half its width.
    int column;   ///< Its place in the textures.
    std::optional<Placing> shown;
    std::optional<Redraw> redraw;

    float texel() const;
  };
  struct Sheet {
    explicit Sheet(int columns);
    TextureName texture;
    Framebuffer framebuffer;
  };

  static glm::mat4 toClip(const Square& square, const Placing& placing, const View& view);
  std::optional<Redraw> plan(const Square& square, const View& view, Quat sun,
                             std::size_t statics) const;
  /// Draws the next share of a redraw, and shows the square once all is drawn.
  void drawStatic(Square& square, const View& view, std::span<const Placed> meshes,
                  Uploads& uploads);
  void drawMoving(const View& view, std::span<const Placed> meshes, Uploads& uploads,
                  DrawStats& stats);
  void cast(const Placed& mesh, const glm::mat4& toClip, Uploads& uploads, DrawStats& stats) const;

  Program program_;
  Sheet map_{2}, spare_{2}, clean_{1}, moving_{1};
  Square near_{36, 0}, far_{190, 1};
  PixelAreas soiled_{8};                ///< Where the fine square has moving casters in it.
  std::vector<const Placed*> casters_;  ///< The moving ones of this frame.
  int version_ = 0;
};

}  // namespace wf::gl
