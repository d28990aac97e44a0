/*
 * Objects are made through the world, which owns them, while their components collect in
 * unsettled_ until wakeFrom() settles them. runStarts() then gives each its one onStart(), and
 * run() calls one phase's hook on components that are live and started. Removal takes two steps:
 * destroyDue() retires what has come due, then freeRetired() clears the lists and indexes before
 * the memory goes. changeScene() joins these parts: it empties the old scene, builds the new one
 * with waking held back, then wakes and starts it.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace wf {

Object& makeObject(std::string_view name, Vec3 position) {
  return world().create(name).setLocalPosition(position);
}

Object& spawn(const Template& recipe, Vec3 position, Quat rotation) {
  if (!recipe.build) throw SceneError("spawned an empty template");
  World& scene = world();
  // Marks where this instance's components begin, so that wakeFrom() leaves alone those that
  // waited before. With 3 already waiting, it settles from index 3 on and cuts the list back to 3.
  const std::size_t firstNew = scene.unsettled_.size();
  Object& instance = makeObject(recipe.name, position).setLocalRotation(rotation);
  recipe.build(instance);
  scene.wakeFrom(firstNew);
  return instance;
}

void storeTemplate(Template recipe) {
  const std::string name = recipe.name;
  world().templates_[name] = std::move(recipe);
}

// The reference points into the map: storing the same name again changes what it shows, and a
// scene change ends it.
const Template& storedTemplate(std::string_view name) {
  const auto entry = world().templates_.find(name);
  if (entry == world().templates_.end()) {
    throw SceneError(fmt::format("found no template \"{}\"", name));
  }
  return entry->second;
}

Ref<Object> findObject(std::string_view name) { return world().byName_.firstActive(name); }

Object& namedObject(std::string_view name) {
  const Ref<Object> object = findObject(name);
  if (!object) throw SceneError(fmt::format("found no object \"{}\"", name));
  return *object;
}

Ref<Object> findTagged(std::string_view tag) { return world().byTag_.firstActive(tag); }
Refs<Object> findAllNamed(std::string_view name) { return world().byName_.allActive(name); }
Refs<Object> findAllTagged(std::string_view tag) { return world().byTag_.allActive(tag); }

void loadScene(int index) { world().sceneRequest_ = {index, gameTime().frame}; }

// Gives way to a request already pending, whereas loadScene() overwrites one. Asked in frame 10,
// it is due at 11, so changeScene() still returns false in frame 10.
void loadSceneInBackground(int index) {
  if (!world().sceneRequest_) world().sceneRequest_ = {index, gameTime().frame + 1};
}

Object& World::create(std::string_view name) {
  Object& object = *objects_.emplace_back(new Object(name));
  byName_.add(name, object);
  return object;
}

void World::enlist(Component& component, detail::Hooks hooks) {
  // run() skips whatever has not started, so a component without a start hook counts as started
  // from the outset.
  component.started_ = !hooks.start;
  unsettled_.push_back(component);
  // The order has to match Phase and kHooks in run(), which share these indexes.
  const std::array wanted{hooks.step, hooks.frame, hooks.animate, hooks.lateFrame};
  for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
    if (wanted[phase]) phases_[phase].push_back(&component);
  }
}

void World::retag(Object& object, std::string_view tag) {
  byTag_.remove(object.tag_, object);
  object.tag_ = tag;
  byTag_.add(object.tag_, object);
}

void World::wakeFrom(std::size_t first) {
  // While a scene is being built the list only grows; runStarts() wakes it all afterwards.
  if (building_) return;
  for (std::size_t i = first; i < unsettled_.size(); ++i) {
    // A copy, and the size is read anew each pass, because refresh() may lead to more components
    // being enlisted.
    const Ref<Component> component = unsettled_[i];
    if (!component) continue;
    component->settled_ = true;
    component->refresh();
  }
  // A nested wake from 0 may have emptied the list already; without the min, resize() would grow
  // it again with empty references.
  unsettled_.resize(std::min(first, unsettled_.size()));
}

void World::runStarts() {
  for (wakeNewComponents(); !starting_.empty(); wakeNewComponents()) {
    // Taken out whole, so that starts scheduled by an onStart() go into the next round and do not
    // disturb this loop.
    std::vector<Ref<Component>> batch = std::exchange(starting_, {});
    std::erase_if(batch, [](Ref<Component> component) { return !component; });
    std::ranges::sort(batch, {}, [](Ref<Component> component) { return component->serial(); });
    for (Ref<Component> component : batch) {
      // The order matters: a component that is not live keeps started_ unset and can still start
      // later, and one listed twice starts once.
      if (!component->live_ || std::exchange(component->started_, true)) continue;
      component->guarded([&] { component->onStart(); });
    }
  }
}

void World::run(Phase phase) {
  static constexpr std::array kHooks{&Component::onStep, &Component::onFrame, &Component::onAnimate,
                                     &Component::onLateFrame};
  wakeNewComponents();
  const auto index = static_cast<std::size_t>(phase);
  // By index, and only as far as the list went at first: a hook may add components.
  for (std::size_t i = 0, count = phases_[index].size(); i < count; ++i) {
    Component& component = *phases_[index][i];
    if (!component.live_ || !component.started_) continue;
    component.guarded([&] { (component.*kHooks[index])(); });
  }
}

void World::scheduleDestruction(Entity& entity, float seconds) {
  destructions_.push_back({entity, gameTime().now + seconds});
}

void World::destroyDue() {
  const double now = gameTime().now + kTimeTolerance;
  bool any = false;
  for (std::size_t i = 0; i < destructions_.size(); ++i) {
    // A copy, since onDestroy() may schedule more and move the vector's contents. The loop reaches
    // those new entries too.
    const auto [entity, due] = destructions_[i];
    if (!entity || due > now) continue;
    any = true;
    if (auto* object = dynamic_cast<Object*>(&*entity)) {
      retire(*object);
    } else {
      retire(static_cast<Component&>(*entity));
    }
  }
  if (any) freeRetired();
  // Freeing has emptied the references to what was retired, so this drops the entries dealt with
  // and keeps those not yet due.
  std::erase_if(destructions_, [](const Destruction& entry) { return !entry.entity; });
  wakeNewComponents();
}

// Only marks and notifies, components before children; the memory stays until freeRetired(). The
// doomed_ flag makes a second call harmless when an object is scheduled twice or along with its
// parent.
void World::retire(Object& object) {
  if (std::exchange(object.doomed_, true)) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) retire(*object.components_[i]);
  for (int i = 0; i < object.children_.count(); ++i) retire(object.child(i));
}

void World::retire(Component& component) {
  if (std::exchange(component.doomed_, true)) return;
  // A component that never woke gets no onDestroy().
  if (component.awake_) {
    component.setEnabled(false);
    component.guarded([&] { component.onDestroy(); });
  }
  component.settled_ = false;  // Nothing can make it live again.
}

void World::freeRetired() {
  const auto doomed = [](const auto& entity) { return entity->doomed_; };
  for (auto& phase : phases_) {
    // These are raw pointers, so they must go before their components do. The owner is checked as
    // well, for components that were not marked themselves.
    std::erase_if(phase, [](Component* it) { return it->doomed_ || it->object_->doomed_; });
  }
  for (const auto& object : objects_) {
    std::erase_if(object->components_, doomed);
    if (!object->doomed_) continue;
    byName_.remove(object->name_, *object);
    byTag_.remove(object->tag_, *object);
    const Ref<Object> parent = object->parent_;
    if (parent && !parent->doomed_) std::erase(parent->children_, Ref<Object>(*object));
  }
  std::erase_if(objects_, doomed);
}

bool World::changeScene() {
  if (!sceneRequest_ || sceneRequest_->frame > gameTime().frame) return false;
  // Cleared before the builder runs, so a scene change requested by the builder survives as a new
  // request.
  sceneIndex_ = std::exchange(sceneRequest_, {})->index;
  for (const auto& object : objects_) {
    // Only top-level objects are asked, as children go with their parents; persistent_ on a child
    // has no effect here.
    if (!object->parent_ && !object->persistent_) object->destroy();
  }
  destroyDue();
  templates_.clear();

  building_ = true;
  try {
    sceneBuilder(sceneIndex_);
  } catch (const SceneError& error) {
    // What the builder made before it failed stays, and is started below.
    logError(fmt::format("the builder of scene {} {}", sceneIndex_, error.what()));
  }
  building_ = false;
  runStarts();
  return true;
}

void World::clear() {
  // Repeats because an onDestroy() may make new objects.
  while (!objects_.empty()) {
    for (const auto& object : objects_) object->destroy();
    destroyDue();
  }
}

}  // namespace wf
