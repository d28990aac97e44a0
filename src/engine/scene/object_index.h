#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/object.h"

namespace wf {

/// Objects filed under a name or a tag, each key's in creation order.
class ObjectIndex {
 public:
  void add(std::string_view key, Object& object);
  void remove(std::string_view key, Object& object);

  Ref<Object> firstActive(std::string_view key) const;
  Refs<Object> allActive(std::string_view key) const;

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::span<Object* const> filedUnder(std::string_view key) const;

  std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> entries_;
};

}  // namespace wf
