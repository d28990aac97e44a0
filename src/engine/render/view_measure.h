#pragma once

namespace wf {

/// How well a camera shows what it follows, counted on the pixels of the picture as drawn. Shares
/// are of the picture's pixels, but for `subjectHidden`.
struct ViewMeasure {
  float subjectShare = 0;   ///< Where the subject is the nearest surface drawn.
  float subjectHidden = 1;  ///< Of the subject as drawn alone: covered, or outside the picture.
  float nearShare = 0;  ///< Where something else is the nearest, within `kNearReach` of the eye.

  static constexpr float kNearReach = 1;  ///< Metres.
  /// A surface that shows less than this of its own colour counts as not drawn.
  static constexpr float kLeastOpacity = 0.5f;
};

}  // namespace wf
