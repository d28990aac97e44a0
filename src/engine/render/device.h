#pragma once

#include <memory>

#include "engine/render/draw_stats.h"
#include "engine/render/texture.h"
#include "engine/render/view_measure.h"

namespace wf {

class Camera;

/// Draws the scene with OpenGL ES 3. The context has to be current for as long as it lives.
class Device {
 public:
  Device();
  ~Device();

  /// Smooths the edges in the world. It is the first thing to give up on a slow machine.
  bool smoothsEdges = true;

  /// The samples a pixel of the world is drawn with: 0 where there is no graphics chip, and the
  /// world is drawn smaller, read back, smoothed and enlarged on the processor.
  int samples() const;

  /// Draws every camera into a frame of the display's size.
  DrawStats draw();
  /// Waits until that frame is complete.
  void finish() const;
  /// Copies it to the context's own surface.
  void copyToSurface() const;
  Texture readPixels() const;
  /// How well `camera` shows its subject in the scene as it stands, at the display's size.
  ViewMeasure measure(const Camera& camera);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace wf
