#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"

namespace wf {

/// Which cameras draw an object. A new child starts on its parent's layer.
enum class Layer { kWorld, kInterface, kMap };

namespace detail {
std::string typeName(const std::type_info& type);

/// The hooks that a component type overrides, so that the frame calls no empty ones.
struct Hooks {
  bool start, step, frame, animate, lateFrame;
};
template <class Member>
inline constexpr bool kOverridden = !std::is_same_v<Member, void (Component::*)()>;
}  // namespace detail

/// A named node of the scene: a pose, children and components.
class Object final : public Entity {
 public:
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  Object& setTag(std::string_view tag);
  Layer layer() const { return layer_; }
  Object& setLayer(Layer layer);  ///< For this object and all below it.

  // Hierarchy.
  Object& addChild(std::string_view name, Vec3 localPosition = {});
  Ref<Object> parent() const { return parent_; }
  /// Moves under `parent`, or to the top when that is empty, keeping the pose in the world.
  void setParent(Ref<Object> parent);
  const Refs<Object>& children() const { return children_; }
  Object& child(int index) const { return *children_[index]; }
  /// The first object of that name anywhere below this one, active or not.
  Ref<Object> findChild(std::string_view name) const;
  /// Whether this is `ancestor` or lies below it.
  bool isWithin(const Object& ancestor) const;
  /// Lets this top-level object and all below it survive scene changes.
  void keepAcrossScenes() { persistent_ = true; }

  // Activity.
  bool active() const { return active_; }
  bool activeInScene() const { return activeInScene_; }  ///< Active, as are all its ancestors.
  Object& setActive(bool active);

  // Pose relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEuler() const;  ///< Each angle in [0, 360).
  Vec3 localScale() const { return localScale_; }
  Object& setLocalPosition(Vec3 position);
  Object& setLocalRotation(Quat rotation);
  Object& setLocalEuler(Vec3 degrees);
  Object& setLocalScale(Vec3 scale);
  Object& setLocalScale(float scale) { return setLocalScale(Vec3(scale)); }

  // Pose in the world.
  Vec3 position() const { return worldPose().position; }
  /// Unrounded: far from the origin a float cannot hold a child's small offset steady.
  glm::dvec3 precisePosition() const { return worldPose().position; }
  Quat rotation() const { return worldPose().rotation; }
  Vec3 euler() const;
  Vec3 scale() const { return worldPose().scale; }
  Object& setPosition(glm::dvec3 position);
  Object& setRotation(Quat rotation);
  Object& setEuler(Vec3 degrees);
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 toWorld(Vec3 localPoint) const;
  Vec3 toLocal(glm::dvec3 worldPoint) const;  ///< An axis scaled to zero reads 0.
  void translate(Vec3 alongOwnAxes);
  void turn(Vec3 degreesAboutOwnAxes);
  void lookAt(Vec3 point);
  /// Differs from its last reading whenever this object or an ancestor has been moved since.
  unsigned poseVersion() const { return worldPose().version; }

  // Components.
  /// Adds a component. It wakes once the caller has returned, so its fields can be set first.
  template <class T, class... Args>
  T& add(Args&&... args) {
    using detail::kOverridden;
    return static_cast<T&>(
        attach(std::make_unique<T>(std::forward<Args>(args)...),
               {kOverridden<decltype(&T::onStart)>, kOverridden<decltype(&T::onStep)>,
                kOverridden<decltype(&T::onFrame)>, kOverridden<decltype(&T::onAnimate)>,
                kOverridden<decltype(&T::onLateFrame)>}));
  }
  /// The first component of that type, or null.
  template <class T>
  T* tryGet() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The first component of that type; throws if there is none.
  template <class T>
  T& get() const {
    T* match = tryGet<T>();
    if (!match) throwMissing(typeid(T));
    return *match;
  }
  template <class T>
  T& getOrAdd() {
    T* match = tryGet<T>();
    return match ? *match : add<T>();
  }
  /// The nearest component of that type on this object or above it, or null.
  template <class T>
  T* findAbove() const {
    T* match = tryGet<T>();
    return match || !parent_ ? match : parent_->findAbove<T>();
  }
  /// Every component of that type on this object and below it, active or not.
  template <class T>
  Refs<T> findBelow() const {
    Refs<T> matches;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (Ref<Object> child : children_) {
      for (Ref<T> match : child->findBelow<T>()) matches.push_back(match);
    }
    return matches;
  }

  /// Calls the handler of that name on each component that has one; false if none has.
  bool send(std::string_view handler, std::variant<int, float> argument = 0);

  /// Calls a hook on every component, enabled or not, while this object is active.
  template <class... Params, class... Args>
  void notify(void (Component::*hook)(Params...), Args&&... args) {
    for (std::size_t i = 0, count = components_.size(); i < count && activeInScene_; ++i) {
      Component& component = *components_[i];
      component.guarded([&] { (component.*hook)(args...); });
    }
  }

 private:
  friend class World;

  struct WorldPose {
    glm::dvec3 position;
    Quat rotation;
    Vec3 scale{1};
    unsigned version = 0;
  };

  explicit Object(std::string_view name) : name_(name) {}

  Component& attach(std::unique_ptr<Component> component, detail::Hooks hooks);
  [[noreturn]] void throwMissing(const std::type_info& type) const;
  void refreshActivity();
  void markMoved();
  const WorldPose& worldPose() const {
    if (moved_) computeWorldPose();
    return world_;
  }
  void computeWorldPose() const;

  std::string name_;
  std::string tag_;
  Layer layer_ = Layer::kWorld;
  Ref<Object> parent_;
  Refs<Object> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  /// The angles as last written. A pitch past 90 degrees would read back as another triple.
  std::optional<Vec3> writtenEuler_;
  mutable WorldPose world_;
  mutable bool moved_ = true;

  bool active_ = true;
  bool activeInScene_ = true;
  bool persistent_ = false;
};

}  // namespace wf
