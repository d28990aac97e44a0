/*
 * Implements the scene tree: hierarchy, activity, poses and calls by handler name. Local pose
 * values are the source of truth; setters for world values convert to local ones through the
 * parent, and world poses are computed only when read after a move. Activity flows downward from
 * parent to child, refreshing components on the way.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace wf {
namespace {

Vec3 divideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  }
  return value;
}

// Passes the one argument on if the member takes one, converted to its type, and drops it if it
// takes none. A 2.7f sent to an int handler arrives as 2.
template <class... Argument>
void invoke(Component& component, void (Component::*member)(Argument...),
            std::variant<int, float> argument) {
  std::visit(
      [&]([[maybe_unused]] auto value) { (component.*member)(static_cast<Argument>(value)...); },
      argument);
}

}  // namespace

Object& Object::setTag(std::string_view tag) {
  world().retag(*this, tag);
  return *this;
}

Object& Object::setLayer(Layer layer) {
  layer_ = layer;
  for (Ref<Object> child : children_) child->setLayer(layer);
  return *this;
}

Object& Object::addChild(std::string_view name, Vec3 localPosition) {
  Object& child = makeObject(name, localPosition);
  child.parent_ = this;
  child.layer_ = layer_;
  // Copied directly, because refreshActivity() acts only on a change and the child must start in
  // agreement with its parent.
  child.activeInScene_ = activeInScene_;
  children_.push_back(child);
  return child;
}

// The world pose is copied first, since changing parent_ changes what the local values mean. The
// setters then run with the new parent in place and solve for local values: world scale 2 under a
// parent of scale 4 becomes 0.5, and 0 under a parent axis of scale 0.
void Object::setParent(Ref<Object> parent) {
  if (parent && parent->isWithin(*this)) throw SceneError("put an object inside itself");
  const WorldPose pose = worldPose();
  if (parent_) std::erase(parent_->children_, Ref<Object>(this));
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  setPosition(pose.position).setRotation(pose.rotation);
  setLocalScale(parent ? divideOrZero(pose.scale, parent->scale()) : pose.scale);
  refreshActivity();
}

// Depth first: everything below one child is searched before its next sibling, so a deep match
// under the first child beats a direct second child.
Ref<Object> Object::findChild(std::string_view name) const {
  for (Ref<Object> child : children_) {
    if (child->name_ == name) return child;
    if (Ref<Object> deeper = child->findChild(name)) return deeper;
  }
  return {};
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::setActive(bool active) {
  active_ = active;
  refreshActivity();
  return *this;
}

// Stops where nothing changed, as the descendants depend on this object only through
// activeInScene_. The flag is stored before the hooks and the children run because both read it.
void Object::refreshActivity() {
  const bool activeInScene = active_ && (!parent_ || parent_->activeInScene_);
  if (activeInScene == activeInScene_) return;
  activeInScene_ = activeInScene;
  // By index: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Raising the epoch keeps old routines stopped even if the object is active again before the
    // scheduler next looks.
    if (!activeInScene) components_[i]->stopRoutines();
    components_[i]->refresh();
  }
  for (int i = 0; i < children_.count(); ++i) children_[i]->refreshActivity();
}

Vec3 Object::localEuler() const {
  if (!writtenEuler_) return toEuler(localRotation_);
  return {wrapAngle(writtenEuler_->x), wrapAngle(writtenEuler_->y), wrapAngle(writtenEuler_->z)};
}

Object& Object::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markMoved();
  return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  writtenEuler_.reset();
  markMoved();
  return *this;
}

Object& Object::setLocalEuler(Vec3 degrees) {
  setLocalRotation(fromEuler(degrees));
  // Must follow setLocalRotation(), which clears the written angles.
  writtenEuler_ = degrees;
  return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markMoved();
  return *this;
}

Vec3 Object::euler() const {
  return !parent_ || parent_->rotation() == Quat() ? localEuler() : toEuler(rotation());
}

Object& Object::setPosition(glm::dvec3 position) {
  return setLocalPosition(parent_ ? parent_->toLocal(position) : Vec3(position));
}

Object& Object::setRotation(Quat rotation) {
  // World rotation is parent times local, so the local one is the parent's inverse times world;
  // for unit quaternions the conjugate is that inverse.
  return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Object& Object::setEuler(Vec3 degrees) {
  if (!parent_ || parent_->rotation() == Quat()) return setLocalEuler(degrees);
  return setRotation(fromEuler(degrees));
}

Vec3 Object::toWorld(Vec3 localPoint) const {
  const WorldPose& pose = worldPose();
  return pose.position + glm::dvec3(pose.rotation * (pose.scale * localPoint));
}

// Undoes toWorld() in reverse order: position, rotation, scale. The subtraction is done in doubles
// before narrowing to float, so a point at 100000.25 seen from 100000 keeps its 0.25.
Vec3 Object::toLocal(glm::dvec3 worldPoint) const {
  const WorldPose& pose = worldPose();
  return divideOrZero(glm::conjugate(pose.rotation) * Vec3(worldPoint - pose.position), pose.scale);
}

void Object::translate(Vec3 alongOwnAxes) {
  setPosition(precisePosition() + glm::dvec3(rotation() * alongOwnAxes));
}

void Object::turn(Vec3 degreesAboutOwnAxes) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  setLocalRotation(localRotation_ * fromEuler(degreesAboutOwnAxes));
}

void Object::lookAt(Vec3 point) {
  if (point != position()) setRotation(lookRotation(point - position()));
}

void Object::markMoved() {
  // This holds because computing a pose computes the ancestors' first, so a clean object never
  // sits below a moved one.
  if (moved_) return;  // Everything below a moved object is marked already.
  moved_ = true;
  for (Ref<Object> child : children_) child->markMoved();
}

// Recurses up through moved ancestors, then applies the parent's scale, rotation and position in
// that order. Without rotation, a child at x = 3 under a parent at x = 10 with scale 2 lands at
// 16. The version rises once per recomputation, so several moves between two readings count as
// one.
void Object::computeWorldPose() const {
  static constexpr WorldPose kOrigin{};
  const WorldPose& base = parent_ ? parent_->worldPose() : kOrigin;
  world_.position = base.position + glm::dvec3(base.rotation * (base.scale * localPosition_));
  world_.rotation = base.rotation * localRotation_;
  world_.scale = base.scale * localScale_;
  ++world_.version;
  moved_ = false;
}

Component& Object::attach(std::unique_ptr<Component> component, detail::Hooks hooks) {
  component->object_ = this;
  world().enlist(*component, hooks);
  return *components_.emplace_back(std::move(component));
}

void Object::throwMissing(const std::type_info& type) const {
  throw SceneError(fmt::format("found no {} on \"{}\"", detail::typeName(type), name_));
}

// The count is taken up front, so components added by a handler are not called in this pass. A
// handler that throws a SceneError still counts as having received the call, and the others still
// run.
bool Object::send(std::string_view handler, std::variant<int, float> argument) {
  bool received = false;
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    for (const Handler& row : component.handlers()) {
      if (row.name != handler) continue;
      received = true;
      component.guarded([&] {
        std::visit([&](auto member) { invoke(component, member, argument); }, row.member);
      });
    }
  }
  return received;
}

}  // namespace wf
