// The scene as components see it: making, finding and spawning objects, and changing scenes.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/scene/object.h"
#include "engine/scene/object_index.h"

namespace wf {

/// A stored recipe for an object.
struct Template {
  std::string name;
  std::function<void(Object&)> build;  ///< Fills an object that already stands in place.
};

/// A new top-level object.
Object& makeObject(std::string_view name, Vec3 position = {});
/// A new instance of a template, awake on return. Throws if the template is empty.
Object& spawn(const Template& recipe, Vec3 position, Quat rotation = {});

/// Stores a template under its name until the scene ends.
void storeTemplate(Template recipe);
/// The template stored under that name; throws if there is none.
const Template& storedTemplate(std::string_view name);

/// The oldest active object of that name, or an empty reference.
Ref<Object> findObject(std::string_view name);
/// The same where it has to exist; throws if it does not.
Object& namedObject(std::string_view name);
/// The oldest active object with that tag, or an empty reference.
Ref<Object> findTagged(std::string_view tag);
/// All active objects of that name, or with that tag, the oldest first.
Refs<Object> findAllNamed(std::string_view name);
Refs<Object> findAllTagged(std::string_view tag);

/// Replaces the scene at the end of this frame.
void loadScene(int index);
/// Lets the present scene be drawn once more, then replaces it at the end of the next frame.
void loadSceneInBackground(int index);

/// The calls that are made on every live component that wants them.
enum class Phase { kStep, kFrame, kAnimate, kLateFrame };

/// Owns the objects and calls their components. The engine's frame drives it.
class World {
 public:
  std::function<void(int index)> sceneBuilder;  ///< Makes the objects of a scene.

  int sceneIndex() const { return sceneIndex_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

  /// Every live component of a type. It visits the whole scene, so it is for tools and tests.
  template <class T>
  Refs<T> findAll() const {
    Refs<T> matches;
    for (const auto& object : objects_) {
      for (const auto& component : object->components_) {
        auto* match = component->live() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) matches.push_back(match);
      }
    }
    return matches;
  }

  void wakeNewComponents() { wakeFrom(0); }
  void runStarts();
  void run(Phase phase);
  void destroyDue();
  /// Carries out a scene change that has come due; false if there was none.
  bool changeScene();
  /// Destroys everything, what survives scene changes included.
  void clear();

 private:
  friend class Component;
  friend class Entity;
  friend class Object;
  friend Object& makeObject(std::string_view, Vec3);
  friend Object& spawn(const Template&, Vec3, Quat);
  friend void storeTemplate(Template);
  friend const Template& storedTemplate(std::string_view);
  friend Ref<Object> findObject(std::string_view);
  friend Ref<Object> findTagged(std::string_view);
  friend Refs<Object> findAllNamed(std::string_view);
  friend Refs<Object> findAllTagged(std::string_view);
  friend void loadScene(int);
  friend void loadSceneInBackground(int);

  struct Destruction {
    Ref<Entity> entity;
    double due;
  };
  struct SceneRequest {
    int index;
    long frame;
  };

  Object& create(std::string_view name);
  void enlist(Component& component, detail::Hooks hooks);
  void retag(Object& object, std::string_view tag);
  void scheduleStart(Component& component) { starting_.push_back(component); }
  void scheduleDestruction(Entity& entity, float seconds);
  void wakeFrom(std::size_t first);
  void retire(Object& object);
  void retire(Component& component);
  void freeRetired();

  std::vector<std::unique_ptr<Object>> objects_;
  ObjectIndex byName_, byTag_;
  std::map<std::string, Template, std::less<>> templates_;

  std::vector<Ref<Component>> unsettled_, starting_;
  std::array<std::vector<Component*>, 4> phases_;  ///< By Phase, in creation order.
  std::vector<Destruction> destructions_;

  std::optional<SceneRequest> sceneRequest_;
  int sceneIndex_ = -1;
  bool building_ = false;
};

inline World& world() { return service<World>(); }

}  // namespace wf
