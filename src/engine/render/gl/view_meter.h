#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"
#include "engine/render/view_measure.h"

namespace wf::gl {

/// Measures what a camera shows of its subject. It draws what the camera sees once more, each
/// surface in a flat colour that says whether it is the subject's and whether it lies near the
/// eye; then the subject alone, in a view three times as wide and high, so that what falls
/// outside the picture is counted too. It costs nothing until it is asked.
class ViewMeter {
 public:
  ViewMeasure measure(const Camera& camera, Uploads& uploads, glm::ivec2 size);

 private:
  struct Surface {
    Placed placed;
    bool subject;
  };
  /// Draws into `target` what `view` sees of `surfaces`, the subject's alone if `subjectOnly`.
  void draw(const View& view, const Target& target, Uploads& uploads, bool subjectOnly);
  const Target& fitted(std::optional<Target>& target, glm::ivec2 size);

  std::optional<Program> program_;
  std::optional<Target> scene_, alone_;
  std::vector<Surface> surfaces_;
  std::vector<glm::u8vec4> pixels_;
  DrawStats stats_;  ///< Not the frame's.
};

}  // namespace wf::gl
