// Scenery that picks its material at random.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace wf {

class MaterialRandomiser : public Component {
 public:
  Array<MaterialPtr> array;  ///< What it picks from.
  int no = 0;                ///< The material slot that it fills.

  void onStart() override;
  /// Picks anew. An empty list or a slot that is not there gives a warning and ends the picking.
  void change();

 protected:
  explicit MaterialRandomiser(bool everySecond) : everySecond_(everySecond) {}

 private:
  bool everySecond_;
  int size = 0;  ///< The length of `array` at the start; later additions are never picked.
};

// clang-format off
struct randomize_color          : MaterialRandomiser { randomize_color()          : MaterialRandomiser(false) {} };
struct randomize_color_everysec : MaterialRandomiser { randomize_color_everysec() : MaterialRandomiser(true) {} };
struct randomize_by_num         : MaterialRandomiser { randomize_by_num()         : MaterialRandomiser(true) {} };
// clang-format on

}  // namespace wf
