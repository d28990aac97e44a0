#pragma once

#include "engine/core/color.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// The sky material, with the light and the haze that go with it.
///
/// Its clouds read the global shader values "ls_time", "ls_cloudscale", "ls_cloudscattering",
/// "ls_cloudintensity", "ls_cloudsharpness", "ls_shadowscale", "ls_cloudthickness",
/// "ls_cloudcolor" and "ls_distScale". While nobody sets them, fair-weather clouds drift by.
struct Sky {
  Color zenith = rgb(0x3d8fe6);
  Color horizon = rgb(0xcfe9f7);  ///< Also the colour of the fog.
  Color cloud = kWhite;
  float cloudCover = 0.45f;  ///< From 0, clear, to 1, overcast.

  Color sunlight = rgb(0xffe9c4);
  /// The Euler angles of the sun's rays: how high it stands, and the heading that they travel on.
  Vec3 sunAngles{42, 50, 0};
  Color skyLight = rgb(0xa3b5d8);     ///< What falls on a shaded face from above.
  Color groundLight = rgb(0xc2b49c);  ///< And from below.

  float fogStart = 40;
  float fogEnd = 650;  ///< Nothing shows beyond this distance.

  bool operator==(const Sky&) const = default;
};

/// The sky over the world layer. It stays until another is set, across scenes too.
inline const Sky& currentSky() { return service<Sky>(); }
inline void setSky(const Sky& sky) { service<Sky>() = sky; }

enum class Shadows { kNone, kHard, kSoft };

/// The sun as an object, shining along its forward axis. The oldest live one counts; while there is
/// none, the sun stands where the sky has it.
class Light : public Listed<Light> {
 public:
  Color color = kWhite;  ///< Multiplies the sky's sunlight.
  Shadows shadows = Shadows::kSoft;
};

}  // namespace wf
