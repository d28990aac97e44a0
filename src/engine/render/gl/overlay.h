// The flat layers over a world that is drawn without a graphics chip, kept as a picture while they
// hold still.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/pixel_areas.h"
#include "engine/render/gl/scene_painter.h"

namespace wf::gl {

/// Once the flat layers over the world have kept their shape for a frame, what they draw is drawn
/// into a picture of its own, which the processor lays over the world in each frame. Quads that
/// move or change their colour in the layers that keep their shape are drawn afresh, in rectangles
/// round where they have been since the picture was made. So a menu whose button throbs costs the
/// world, the laying over and the throbbing button, which the processor paints where it can.
class Overlay {
 public:
  /// Gathers what `cameras` draw in this frame. False, with nothing gathered, where something in
  /// them is not a flat layer.
  bool gather(ScenePainter& painter, std::span<const Camera* const> cameras, glm::ivec2 size);
  /// What the layers draw over nothing, at the size given to `gather`, with its rows from the
  /// bottom and nothing where they are drawn afresh, if they hold still enough for it; otherwise
  /// nothing.
  std::span<const glm::u8vec4> picture(ScenePainter& painter);
  /// The rectangles of a world drawn at `worldSize`, smoothed and enlarged under the picture, that
  /// it hides wholly, so that nothing drawn there shows; none unless the layers have a picture.
  std::span<const PixelArea> hidden(glm::ivec2 worldSize);
  /// Paints what the picture leaves out over `pixels`, where the world lies enlarged to the size
  /// given to `gather`, rows from the bottom, if the processor can paint all of it. False, with
  /// nothing painted, where `drawRest` has to draw it.
  bool paintRest(ScenePainter& painter, std::span<glm::u8vec4> pixels);
  /// Draws over the target what the picture leaves out: all of the layers, unless they have one.
  void drawRest(ScenePainter& painter, const Target& target) const;

 private:
  enum class State {
    kChanging,  ///< Their shape changed in the last frame.
    kSteady,    ///< It has not changed since the picture was made.
    kBusy,      ///< So much of them moves that a picture is not worth keeping.
  };

  /// Whether two frames' layers have the same quads and pictures, in the same order.
  static bool sameShape(std::span<const FlatDrawing> a, std::span<const FlatDrawing> b);
  /// Takes the quads that differ from the last frame's into the areas drawn afresh. False where
  /// none does.
  bool takeChanges();
  /// Copies the quads of `layer` that can touch `area`.
  void keepWithin(const FlatDrawing& layer, const PixelArea& area, FlatDrawing& into) const;

  std::vector<FlatDrawing> drawn_, spare_;  ///< This frame's layers, and room for the next's.
  glm::ivec2 size_{};
  State state_ = State::kChanging;
  int stillFrames_ = 0;  ///< Since a quad last changed.
  std::optional<Target> target_;
  std::vector<glm::u8vec4> picture_;
  bool painted_ = false;                 ///< Whether the picture shows the layers.
  PixelAreas fresh_{8};                  ///< Where they are drawn afresh.
  bool wiped_ = true;                    ///< Whether the picture is empty there.
  std::optional<glm::ivec2> hiddenFor_;  ///< The size of world that `hidden_` was found for.
  std::vector<PixelArea> hidden_;
  std::vector<FlatDrawing> parts_;  ///< Of the layers in each area drawn afresh, to be painted.
};

}  // namespace wf::gl
