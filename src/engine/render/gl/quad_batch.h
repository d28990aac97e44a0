#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"

namespace wf::gl {

/// What a flat layer sends to the device in a frame, kept to be drawn again and compared with the
/// next frame's. It keeps its pictures, so that no other can come at their addresses.
struct FlatDrawing {
  /// Neighbouring quads of one program and picture, up to the index `end`.
  struct Run {
    const Program* program;
    TexturePtr texture;
    unsigned version = 0;  ///< The picture's.
    std::uint32_t end = 0;

    bool operator==(const Run&) const = default;
  };

  Rect viewport;  ///< The camera's.
  glm::mat4 toClip{1};
  Mesh quads;
  std::vector<Run> runs;

  /// Where a point of the layer lands on a screen of `size` pixels, from its lower left corner.
  Vec2 pixelOf(Vec3 position, glm::ivec2 size) const;
};

/// Gathers flat, blended rectangles and draws each run that shares a program and a texture in one
/// call.
class QuadBatch {
 public:
  QuadBatch(Uploads& uploads, DrawStats& stats);

  void add(const View& view, const Widget& widget);
  /// A puff or a glow, whose position is already measured from the eye.
  void add(const View& view, const Speck& speck);
  /// Draws what has been added. In a flat layer drawn `inOrder`, without depth, it leaves out what
  /// the solid, plain rectangles drawn after it cover wholly.
  void flush(const View& view, bool inOrder = false);
  /// Hands over what has been added to a flat layer, as `flush` would draw it, without drawing it.
  void record(const View& view, FlatDrawing& into);
  /// Draws what `record` handed over.
  void draw(const FlatDrawing& drawing);
  /// Whether it holds puffs, which only the device draws.
  bool holdsPuffs(const FlatDrawing& drawing) const;

 private:
  using Run = FlatDrawing::Run;

  void add(const View& view, const glm::mat4& transform, const Quad& quad, const Program& program,
           bool glows);
  void drawRuns(const glm::mat4& toClip, std::span<const Run> runs);
  void clear();
  void dropHidden(const View& view);
  /// Draws an even, see-through quad round the solid that hides much of it. False where none does.
  bool trimRound(std::size_t quad, const std::array<Vec2, 4>& clip, const Rect& area);
  /// Adds a solid rectangle to those met, joined with any that it continues.
  void addSolid(Rect area);
  /// Keeps the indices of the quads that are not hidden, and those of the trimmed pieces.
  void keepShown();
  /// Draws quad `quad`, whose corners in clip space are `clip`, only where `cover` leaves it.
  void trim(std::size_t quad, const std::array<Vec2, 4>& clip, const Rect& cover);

  Uploads& uploads_;
  DrawStats& stats_;
  Program plain_, textured_;
  Program soft_;  ///< For puffs, which fade from the middle out.
  Geometry geometry_;
  Mesh pending_;
  /// Nothing is drawn before the flush, so a page of glyphs is uploaded once, not for each new one.
  std::vector<Run> runs_;
  std::vector<Quad> quads_;
  std::vector<Rect> solids_;  ///< In clip space, those met so far from the last quad back.
  std::vector<bool> hidden_;  ///< For each quad pending.
  std::vector<const Program*> programs_;  ///< Of each quad pending.
  /// The indices that stand in for a quad that is only partly hidden, by the quad.
  std::vector<std::pair<std::size_t, std::vector<std::uint32_t>>> trimmed_;
};

}  // namespace wf::gl
