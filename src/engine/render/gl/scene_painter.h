#pragma once

#include <map>

#include "engine/render/gl/pixel_areas.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/quad_painter.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_painter.h"
#include "engine/render/gl/still_world.h"

namespace wf::gl {

/// Draws what one camera sees: the solid things from near to far, the sky, then all that blends.
class ScenePainter {
 public:
  void beginFrame();
  /// Nothing is drawn in the rectangles `hidden`: what lies over them there hides it. With
  /// `still`, the solid things that hold still are copied from it where they can be.
  void draw(const Camera& camera, const Target& target, std::span<const PixelArea> hidden = {},
            StillWorld* still = nullptr);
  /// Gathers what a flat layer of widgets and puffs draws, without drawing it. False, with nothing
  /// gathered, for a camera that sees anything else.
  bool record(const Camera& camera, FlatDrawing& into);
  /// Draws a flat layer gathered by `record` over what the target holds.
  void draw(const FlatDrawing& layer, const Target& target);
  /// Whether `paint` stands in for drawing a flat layer gathered by `record`.
  bool paints(const FlatDrawing& layer) const {
    return !quads_.holdsPuffs(layer) && quadPainter_.paints(layer);
  }
  /// Paints it over `pixels` read back from a target of `size`, within `area` only.
  void paint(const FlatDrawing& layer, const PixelArea& area, std::span<glm::u8vec4> pixels,
             glm::ivec2 size) {
    quadPainter_.paint(layer, area, pixels, size, stats_);
  }
  /// Keeps the device's copies of a layer's pictures while it is not drawn.
  void keep(const FlatDrawing& layer);
  DrawStats& stats() { return stats_; }
  Uploads& uploads() { return uploads_; }

 private:
  struct Pass {
    const Camera& camera;
    View view;
    Lighting lighting;
    bool inOrder = false;  ///< A flat layer drawn without depth, each widget over those before.
  };
  /// Something that blends, with its place in the order of drawing.
  struct Blended {
    int order;
    float depth;
    std::variant<const Placed*, const Widget*, Speck> what;
  };
  struct MeshProgram {
    Program program;
    int pass = 0;  ///< The last one whose view and light it has been told.

    explicit MeshProgram(const std::string& defines);
  };

  void gather(const Pass& pass);
  void gatherSpecks(const Pass& pass, const Swarm& swarm);
  /// Draws the solid parts of `solids`, in their order, and then the solid particles.
  void drawSolids(const Pass& pass, std::span<const Placed* const> solids);
  void keepTextures(const Placed& mesh);
  void sortBlended();
  void drawBlended(const Pass& pass);
  void drawMesh(const Pass& pass, const Placed& mesh, bool blending);
  void useMaterial(const Pass& pass, const Material& material, const glm::mat4& transform,
                   bool shadowed, bool fogged);

  Uploads uploads_;
  DrawStats stats_;
  SkyPainter sky_;
  ShadowMap shadows_;
  QuadBatch quads_{uploads_, stats_};
  QuadPainter quadPainter_;
  /// By textured, shadowed, shiny, fogged, and shadowed with soft edges.
  std::map<std::array<bool, 5>, MeshProgram> programs_;
  Geometry debrisGeometry_;
  int passCount_ = 0;

  // What the camera in hand draws; kept for the sake of their memory.
  std::vector<Placed> meshes_;
  std::vector<const Placed*> visible_;
  std::vector<Blended> blended_;
  std::vector<Speck> specks_;
  Mesh debris_;  ///< Every solid particle.
};

}  // namespace wf::gl
