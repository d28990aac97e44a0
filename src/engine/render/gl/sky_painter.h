#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"
#include "engine/render/sky.h"

namespace wf::gl {

/// The light that one camera draws by.
struct Lighting {
  /// The world is lit by the sky and its sun; the flat layers by plain daylight, without fog.
  explicit Lighting(const Camera& camera);

  /// Hands itself and the global shader values to the program in use.
  void describeTo(const Program& program) const;

  Sky sky;
  Quat sun;
  Shadows shadows = Shadows::kNone;
  bool foggy = false;
};

/// Fills whatever the solid things have left empty with sky and clouds.
class SkyPainter {
 public:
  SkyPainter();

  void draw(const View& view, const Lighting& lighting, Uploads& uploads, DrawStats& stats) const;

 private:
  Program program_;
  TexturePtr clouds_;
};

}  // namespace wf::gl
