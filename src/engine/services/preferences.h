#pragma once

#include <filesystem>
#include <functional>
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

  /// Reads what is stored in the folder and stores there from now on. A file that cannot be read
  /// or written whole is repaired: what of it still reads goes into a new file, which takes its
  /// place, and it is moved aside. Where nothing can be written, where the store is not a file,
  /// or where another copy of the game has the folder, play goes on in memory from what can be
  /// read. Each of these gives one warning.
  void open(const std::filesystem::path& folder);
  /// Stores all writes since the last commit, or none of them. The engine calls it every frame.
  /// Writes that fail stay unsaved and are tried again with the next change, and at the end.
  void commit();

  /// Called after each step of a repair that changes the folder. Tests end the process there,
  /// as a kill would.
  std::function<void()> afterRepairStep = [] {};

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
  class FolderLock;

  template <class T>
  T get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  void set(std::string_view key, Value value);
  void openStore(const std::filesystem::path& file);
  void replaceStore(const std::filesystem::path& file, std::string_view what, bool damaged);
  void redoCutShortRepair(const std::filesystem::path& file);

  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unsaved_;
  bool changed_ = false;              ///< Something was set since the last try to save.
  bool failing_ = false;              ///< The last try to save failed, and said so.
  std::unique_ptr<FolderLock> lock_;  // Before the store, which it outlives.
  std::unique_ptr<Store> store_;
};

inline Preferences& preferences() { return service<Preferences>(); }

/// For the command lines: what is wrong with a folder's name, or nothing. An empty name would be
/// taken for the current folder.
std::string folderNamed(const std::string& name);

}  // namespace wf
