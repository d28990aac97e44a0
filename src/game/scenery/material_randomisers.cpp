/*
 * Puts a random entry of a list into one material slot of the object's renderer, once or again
 * after every second.
 */
#include "game/scenery/material_randomisers.h"

#include "engine/core/random.h"

namespace wf {

void MaterialRandomiser::onStart() {
  size = array.count();
  // Comes after the line above, because a size of 0 ends in the warning.
  change();
}

void MaterialRandomiser::change() {
  Array<MaterialPtr>& mats = object().get<MeshRenderer>().materials;
  if (size == 0 || no < 0 || no >= mats.count()) {
    return logWarning(fmt::format("\"{}\" cannot pick one of {} materials for slot {} of {}",
                                  object().name(), size, no, mats.count()));
  }
  mats[no] = array[rng().integer(0, size)];
  if (everySecond_) callLater(1, &MaterialRandomiser::change);
}

}  // namespace wf
