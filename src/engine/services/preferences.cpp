#include "engine/services/preferences.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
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

/// A text that sorts strictly between `low` and `high`, about halfway, or nothing where no text
/// does. Texts are read as numbers in base 256, padded with zeros; a digit more is taken while the
/// halfway number still equals one of them.
std::optional<std::string> between(const std::string& low, const std::string& high) {
  const std::size_t shortest = std::max(low.size(), high.size()) + 1;
  for (std::size_t digits = shortest; digits < shortest + 8; ++digits) {
    std::string halfway(digits, '\0');
    unsigned carry = 0;
    for (std::size_t at = digits; at-- > 0;) {
      const auto digit = [&](const std::string& text) -> unsigned {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
      };
      const unsigned sum = digit(low) + digit(high) + carry;
      halfway[at] = static_cast<char>(sum);
      carry = sum >> 8;
    }
    // Halves the sum, the carry out of the first digit included.
    for (std::size_t at = 0; at < digits; ++at) {
      const unsigned digit = static_cast<unsigned char>(halfway[at]);
      halfway[at] = static_cast<char>((carry << 7) | (digit >> 1));
      carry = digit & 1;
    }
    if (low < halfway && halfway < high) return halfway;
  }
  return std::nullopt;
}

/// A private folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "windfall-XXXXXX").string();
    if (!mkdtemp(name.data())) throw fs::filesystem_error("cannot make a folder", name, {});
    path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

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
    // Where the file may not be written, SQLite opens it for reading alone, and only the first
    // save would tell.
    if (sqlite3_db_readonly(database_.get(), "main") == 1) throw StoreError(SQLITE_READONLY);
    sqlite3_busy_timeout(database_.get(), 200);
    // With a write-ahead log a commit is whole after any kill, and does not wait for the disk.
    execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  /// Every value of the file that can still be read, its log included, without writing beside it.
  /// SQLite reads a log only through an index that it keeps beside the log. Where that index is
  /// missing, as when the files were copied without it, it makes one anew, which it cannot do in a
  /// folder closed to writing, and then the file could be read only without the last saves in its
  /// log. So the file and its log are read from copies in a folder of our own. Failing that, the
  /// file is read where it lies: with its log where the index is there, else without.
  static Values readWhatIsThere(const fs::path& file) {
    try {
      const ScratchFolder scratch;
      const fs::path copy = scratch.path() / file.filename();
      fs::copy_file(file, copy);
      const fs::path log = fs::path(file) += "-wal";
      if (fs::is_regular_file(log)) fs::copy_file(log, fs::path(copy) += "-wal");
      return Store(copy.c_str(), SQLITE_OPEN_READWRITE).salvage();
    } catch (const std::exception&) {
    }
    for (const char* access : {"mode=ro", "immutable=1"}) {
      try {
        return Store(uriOf(file, access).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).salvage();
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
    const Run all = readRun(values, {}, {}, Order::kAscending);
    if (all.failure != SQLITE_OK) throw StoreError(all.failure);
    return values;
  }

  /// The rows that still read. A page that does not read loses its own rows: the reading goes on
  /// past it from the other end of the table, and then from keys taken halfway across each gap
  /// that is left, until the gaps are closed or the tries are spent. A damaged page of the tree's
  /// inner levels loses the pages below it too. A file that cannot be read at all, where no page
  /// is to blame, throws.
  Values salvage() {
    Values values;
    const Run fromStart = readRun(values, {}, {}, Order::kAscending);
    if (fromStart.failure == SQLITE_OK) return values;
    const StoreError failure(fromStart.failure);
    if (!fromStart.first && !failure.isCorruption()) throw failure;  // Nothing can be read.
    const Run fromEnd = readRun(values, fromStart.last, {}, Order::kDescending);
    if (fromEnd.failure == SQLITE_OK) return values;

    std::deque<std::pair<Key, Key>> gaps{{fromStart.last, fromEnd.last}};
    for (int tries = 256; tries > 0 && !gaps.empty(); --tries) {
      const auto [low, high] = gaps.front();
      gaps.pop_front();
      const std::string lowest = low.value_or("");
      const Key middle = between(lowest, high.value_or(std::string(lowest.size() + 1, '\xff')));
      if (!middle) continue;
      const Run up = readRun(values, middle, high, Order::kAscending);
      if (up.failure != SQLITE_OK) gaps.emplace_back(up.last ? up.last : middle, high);
      if (!up.first) {
        gaps.emplace_back(low, middle);
        continue;
      }
      const Run down = readRun(values, low, up.first, Order::kDescending);
      if (down.failure != SQLITE_OK) gaps.emplace_back(low, down.last ? down.last : up.first);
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
  using Key = std::optional<std::string>;
  enum class Order { kAscending, kDescending };

  /// Rows read in one go, in key order.
  struct Run {
    Key first;                ///< The key of the first row read, if any was.
    Key last;                 ///< The key of the last row read, if any was.
    int failure = SQLITE_OK;  ///< What stopped the reading short of the end.
  };

  Store(const char* name, int flags) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name, &database, flags, nullptr);
    database_.reset(database);
    checked(code);
  }

  /// Reads into `values` the rows whose keys lie strictly between the two (none: the table's
  /// end), in that order, up to the first that does not read.
  Run readRun(Values& values, const Key& after, const Key& before, Order order) {
    std::string sql = "SELECT key, value FROM preferences";
    if (after) sql += " WHERE key > :after";
    if (before) sql += after ? " AND key < :before" : " WHERE key < :before";
    sql += order == Order::kAscending ? " ORDER BY key" : " ORDER BY key DESC";
    Run run;
    try {
      const Statement query = prepare(sql.c_str());
      for (const auto& [name, key] : {std::pair{":after", &after}, std::pair{":before", &before}}) {
        if (*key) {
          const int at = sqlite3_bind_parameter_index(query.get(), name);
          checked(sqlite3_bind_text64(query.get(), at, (*key)->data(), (*key)->size(), {},
                                      SQLITE_UTF8));
        }
      }
      while (checked(sqlite3_step(query.get())) == SQLITE_ROW) {
        run.last = text(query, 0);
        if (!run.first) run.first = run.last;
        values[*run.last] = valueOf(query);
      }
    } catch (const StoreError& error) {
      run.failure = error.code;
    }
    return run;
  }

  /// The value in the second column, which is an integer or else bytes.
  static Value valueOf(const Statement& row) {
    if (sqlite3_column_type(row.get(), 1) != SQLITE_INTEGER) return text(row, 1);
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1),
                                                      Limits::min(), Limits::max()));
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
      values_ = Store::readWhatIsThere(file);
      const fs::path aside = moveAside(file);
      store_ = std::make_unique<Store>(file);
      for (const auto& [key, value] : values_) unsaved_.insert(key);
      logWarning(
          fmt::format("the saved progress is damaged; the {} values that could still be "
                      "read were kept, and the file was moved to {}",
                      values_.size(), aside.string()));
      commit();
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
