/*
 * Rearranges and prepares scene objects when they start. The sorter works in two delayed passes,
 * one that notes children and one that moves them, while the other component walks a tree depth
 * first.
 */
#include "game/scenery/developer_tools.h"

#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wf {

void SortMyWayQel::onStart() {
  total_length = object().children().count();
  array1.resize(total_length);
  for (Array<int>* codes : {&array2, &array3, &array4}) codes->resize(total_length);
  gameOBJS.resize(total_length);
  logDebug("{}", total_length);
  callLater(0.5f, &SortMyWayQel::sorter_alpha);
  // This pass must come after the first, which fills the lists that it reads.
  callLater(5, &SortMyWayQel::sorter_alpha_next2);
}

void SortMyWayQel::sorter_alpha() {
  for (int i = 0; i < total_length; ++i) {
    if (i >= fromThis->children().count()) {
      logWarning(fmt::format("\"{}\" has no child {} to sort", fromThis->name(), i));
      continue;
    }
    const std::string& name = array1[i] = fromThis->child(i).name();
    // A skipped child leaves its entry in `gameOBJS` empty, which the second pass takes as a sign
    // to leave it out.
    if (name.size() < 3) {
      logWarning(fmt::format("the name \"{}\" is too short to sort", name));
      continue;
    }
    array2[i] = static_cast<unsigned char>(name[0]);
    array3[i] = static_cast<unsigned char>(name[1]);
    array4[i] = static_cast<unsigned char>(name[2]);
    gameOBJS[i] = fromThis->child(i);
  }
}

void SortMyWayQel::sorter_alpha_next2() {
  const Ref<Object> parent = findObject(NameOfParent);
  if (!parent) return;
  const auto codes = [this](int i) { return std::array{array2[i], array3[i], array4[i]}; };
  // With the default limits codes 60 to 124 pass, so letters do, but digits (48 to 57) and spaces
  // (32) don't.
  const auto inRange = [this](int code) { return code >= min_ACCII && code < max_ACCII; };

  std::vector<int> order;
  for (int i = 0; i < total_length; ++i) {
    if (gameOBJS[i] && std::ranges::all_of(codes(i), inRange)) order.push_back(i);
  }
  // Children whose first three characters agree keep their earlier order, and capitals come before
  // small letters.
  std::ranges::stable_sort(order, {}, codes);
  for (int i : order) gameOBJS[i]->setParent(parent);
}

void mesher::onStart() {
  visit(*XXX);
  logDebug("{}", count_objects);
}

Ref<Object> mesher::visit(Object& node) {
  // Meeting the marker ends the whole walk, as each caller passes it on at once. The marker itself
  // is neither treated nor counted, and nodes visited earlier keep their changes.
  if (node.name() == "ARasdasdasdROW__") return node;
  const MeshRenderer* renderer = node.tryGet<MeshRenderer>();
  // An object that has a collider already gets no second one.
  if (renderer && renderer->mesh && !node.tryGet<Collider>()) {
    node.add<MeshCollider>(renderer->mesh->positions(), renderer->mesh->indices);
  }
  if (Animation* animation = node.tryGet<Animation>()) animation->destroy();
  ++count_objects;
  for (Ref<Object> child : node.children()) {
    if (const Ref<Object> marker = visit(*child)) return marker;
  }
  return {};
}

}  // namespace wf
