#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"

namespace wf {

/// Integers and texts by key that outlive the run. Until a folder is opened they live in memory.
class Preferences {
 public:
  Preferences();
  ~Preferences();

  /// Reads what is stored in the folder and stores there from now on. A corrupt file is moved
  /// aside, and what of it still reads is kept; where nothing can be written, play goes on in
  /// memory from what can be read, the last saves included. Either gives one warning.
  void open(const std::filesystem::path& folder);
  /// Stores all writes since the last commit, or none of them. The engine calls it every frame.
  void commit();

  bool has(std::string_view key) const { return values_.contains(key); }
  /// A value of the other type reads as missing.
  int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
  std::string getString(std::string_view key, std::string fallback = {}) const {
    return get(key, std::move(fallback));
  }
  void setInt(std::string_view key, int value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

 private:
  using Value = std::variant<int, std::string>;
  class Store;

  template <class T>
  T get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  void set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unsaved_;
  std::unique_ptr<Store> store_;
};

inline Preferences& preferences() { return service<Preferences>(); }

}  // namespace wf
