#pragma once

#include <string>

#include "engine/motion/pilot.h"
#include "engine/scene/listed.h"

namespace wf {

/// The way to the present goal. Of the live routes the newest counts, so a route that sits on its
/// goal's object comes and goes with it.
class Route : public Listed<Route> {
 public:
  Array<Course> legs;  ///< In the world, to be driven one after the other.
  /// Once the legs are driven, the goal is the nearest active object with one of these tags.
  std::vector<std::string> quarryTags;

  static Ref<Route> current() { return all().empty() ? nullptr : all().back(); }
};

}  // namespace wf
