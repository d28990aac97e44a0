#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

/// Base of the components that the engine has to enumerate: `T::all()` lists the live ones.
template <class T>
class Listed : public Component {
 public:
  /// In creation order. Good until a T is next enabled or disabled.
  static std::span<T* const> all() { return service<Roll>().members; }

  void onEnable() override { service<Roll>().members.insert(place(), static_cast<T*>(this)); }
  void onDisable() override { service<Roll>().members.erase(place()); }

 private:
  struct Roll {
    std::vector<T*> members;
  };

  auto place() const {
    return std::ranges::lower_bound(service<Roll>().members, serial(), {}, &Entity::serial);
  }
};

}  // namespace wf
