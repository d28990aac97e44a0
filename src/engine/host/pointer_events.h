#pragma once

#include <map>

#include "engine/scene/object.h"

namespace wf {

/// Sends each finger's press, drag and release to the object that it went down on: that of the
/// touch area under it or else of the solid collider under it in the main view.
class PointerEvents {
 public:
  void send();

 private:
  std::map<int, Ref<Object>> pressed_;  ///< By finger.
};

}  // namespace wf
