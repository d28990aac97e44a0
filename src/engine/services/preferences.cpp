#include "engine/services/preferences.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

struct StoreError : std::runtime_error {
  StoreError(int code) : runtime_error(sqlite3_errstr(code)), code(code) {}

  /// The file is at fault, not the disk. A plain error means tables that are not ours.
  bool isCorruption() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

int checked(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw StoreError(code);
  return code;
}

/// Renames the file, with its journal, to a name that no earlier casualty has.
fs::path moveAside(const fs::path& file) {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = fmt::format("{}.corrupt-{}", file.string(), n);
  }
  fs::rename(file, aside);
  std::error_code noJournal;
  fs::rename(file.string() + "-wal", aside.string() + "-wal", noJournal);
  return aside;
}

/// The file as SQLite names it in a URI, with that query.
std::string uriOf(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    const bool special = c == '%' || c == '?' || c == '#';
    uri += special ? fmt::format("%{:02x}", c) : std::string(1, c);
  }
  return fmt::format("{}?{}", uri, query);
}

}  // namespace

/// The database file. Every failure throws a StoreError.
class Preferences::Store {
 public:
  using Values = decltype(values_);

  explicit Store(const fs::path& file)
      : Store(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3_busy_timeout(database_.get(), 200);
    // With a write-ahead log a commit is whole after any kill, and does not wait for the disk.
    execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  /// What a file holds where it cannot be written, or nothing. Reading its log takes an index
  /// that a folder closed to writing may lack, so the last try takes the file without its log.
  static Values readWhatIsThere(const fs::path& file) {
    for (const char* access : {"mode=ro", "immutable=1"}) {
      try {
        return Store(uriOf(file, access).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).readAll();
      } catch (const StoreError&) {
      }
    }
    return {};
  }

  void execute(const char* sql) { checked(sqlite3_exec(database_.get(), sql, {}, {}, {})); }

  Values readAll() {
    // Damage in the pages that only a write would touch shows in this check, not in the reading.
    const Statement check = prepare("PRAGMA quick_check");
    checked(sqlite3_step(check.get()));
    if (text(check, 0) != "ok") throw StoreError(SQLITE_CORRUPT);

    Values values;
    const Statement query = prepare("SELECT key, value FROM preferences");
    while (checked(sqlite3_step(query.get())) == SQLITE_ROW) {
      if (sqlite3_column_type(query.get(), 1) == SQLITE_INTEGER) {
        using Limits = std::numeric_limits<int>;
        values[text(query, 0)] = static_cast<int>(std::clamp<sqlite3_int64>(
            sqlite3_column_int64(query.get(), 1), Limits::min(), Limits::max()));
      } else {
        values[text(query, 0)] = text(query, 1);
      }
    }
    return values;
  }

  void write(const std::string& key, const Value& value) {
    const Statement insert = prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    checked(sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), {}, SQLITE_UTF8));
    const std::string* bytes = std::get_if<std::string>(&value);
    checked(bytes ? sqlite3_bind_blob64(insert.get(), 2, bytes->data(), bytes->size(), {})
                  : sqlite3_bind_int(insert.get(), 2, std::get<int>(value)));
    checked(sqlite3_step(insert.get()));
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  Store(const char* name, int flags) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name, &database, flags, nullptr);
    database_.reset(database);
    checked(code);
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    checked(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  static std::string text(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, &sqlite3_close};
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
  if (std::uncaught_exceptions() == 0) commit();  // Else the frame was broken off halfway.
}

void Preferences::open(const fs::path& folder) {
  const fs::path file = folder / "preferences.db";
  try {
    fs::create_directories(folder);
    try {
      store_ = std::make_unique<Store>(file);
      values_ = store_->readAll();
    } catch (const StoreError& error) {
      if (!error.isCorruption()) throw;
      store_.reset();
      const fs::path aside = moveAside(file);
      store_ = std::make_unique<Store>(file);
      logWarning(fmt::format("the saved progress is damaged; it was moved to {}", aside.string()));
    }
  } catch (const std::runtime_error& error) {
    store_.reset();
    values_ = Store::readWhatIsThere(file);
    logWarning(fmt::format("progress cannot be saved in {}: {}", folder.string(), error.what()));
  }
}

void Preferences::commit() {
  const std::set<std::string> keys = std::exchange(unsaved_, {});
  if (!store_ || keys.empty()) return;
  try {
    store_->execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) store_->write(key, values_.at(key));
    store_->execute("COMMIT");
  } catch (const StoreError& error) {
    store_.reset();  // Closing rolls the transaction back.
    logWarning(fmt::format("progress can no longer be saved: {}", error.what()));
  }
}

void Preferences::set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  unsaved_.insert(entry->first);
}

}  // namespace wf
