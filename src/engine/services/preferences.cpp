#include "engine/services/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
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

/// The files that SQLite keeps beside a store while it is open, by the ends of their names.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file) += suffix;
}

/// Where a repair builds the store that is to take the file's place.
fs::path freshName(const fs::path& file) { return withSuffix(file, ".repaired"); }

fs::path asideName(const fs::path& file, int number) {
  return fmt::format("{}.corrupt-{}", file.string(), number);
}

/// The number of the file last moved aside, or 0 where none was.
int lastAside(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".corrupt-";
  int last = 0;
  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
    const std::string name = entry.path().filename().string();
    const char* end = name.data() + name.size();
    int number = 0;
    if (!name.starts_with(prefix)) continue;
    const auto read = std::from_chars(name.data() + prefix.size(), end, number);
    if (read.ec == std::errc() && read.ptr == end) last = std::max(last, number);
  }
  return last;
}

std::error_code lastError() { return {errno, std::generic_category()}; }

/// Waits until the file, or a folder's list of names, is on the disk.
void syncToDisk(const fs::path& path) {
  const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) throw fs::filesystem_error("cannot open", path, lastError());
  const bool synced = fsync(handle) == 0;
  const std::error_code error = lastError();
  ::close(handle);
  if (!synced) throw fs::filesystem_error("cannot write to the disk", path, error);
}

/// Each rename of a repair is on the disk before the next step, which may be a kill.
void renameDurably(const fs::path& from, const fs::path& to, const std::function<void()>& step) {
  fs::rename(from, to);
  syncToDisk(to.parent_path());
  step();
}

void removeWithCompanions(const fs::path& file) {
  fs::remove(file);
  for (const std::string_view suffix : kCompanions) fs::remove_all(withSuffix(file, suffix));
}

/// Moves what SQLite left beside the file to the same places beside `aside`, where they are free.
void moveCompanions(const fs::path& file, const fs::path& aside,
                    const std::function<void()>& step) {
  for (const std::string_view suffix : kCompanions) {
    const fs::path companion = withSuffix(file, suffix), moved = withSuffix(aside, suffix);
    if (!fs::exists(fs::symlink_status(companion))) continue;
    if (fs::exists(fs::symlink_status(moved))) {
      fs::remove_all(companion);
    } else {
      renameDurably(companion, moved, step);
    }
  }
}

/// "The 3 values that could still be read were kept", counted in words that read right.
std::string whatWasKept(std::size_t count) {
  if (count == 0) return "no value could be read from it";
  if (count == 1) return "the 1 value that could still be read was kept";
  return fmt::format("the {} values that could still be read were kept", count);
}

/// What stands where a file should, in words, or nothing where it is a file or nothing.
std::optional<std::string_view> notAFile(const fs::path& path) {
  switch (fs::status(path).type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
      return std::nullopt;
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "not a plain file";
  }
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

  /// With a write-ahead log a commit is whole after any kill, and does not wait for the disk.
  static constexpr std::string_view kLive =
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";
  /// A store that a repair builds is one file, on the disk at its commit.
  static constexpr std::string_view kFresh =
      "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

  Store(const fs::path& file, std::string_view journal)
      : Store(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // Another process that writes is waited for a little, not taken for damage.
    sqlite3_busy_timeout(database_.get(), 200);
    execute(fmt::format(
        "{} CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
        journal));
    // A file that takes no writes may read well and tell only at the first save: SQLite opens
    // for reading alone a file that names a later writer or whose index it cannot map, and a
    // view reads as a table. So a value is written here and taken back.
    const int begun = sqlite3_exec(database_.get(), "BEGIN IMMEDIATE", {}, {}, {});
    if (begun == SQLITE_BUSY) return;  // Says nothing of the file.
    checked(begun);
    write({}, 0);
    execute("ROLLBACK");
  }

  /// Every value of the file that can still be read, its log included, without writing beside it.
  /// SQLite reads a log only through an index that it keeps beside the log. Where that index is
  /// missing, as when the files were copied without it, it makes one anew, which it cannot do in a
  /// folder closed to writing, and then the file could be read only without the last saves in its
  /// log. So the file and its log are read from copies in a folder of our own. Failing that, the
  /// file is read where it lies: with its log where the index is there, else without.
  static Values readWhatIsThere(const fs::path& file) {
    std::error_code missing;
    if (!fs::is_regular_file(file, missing)) return {};  // Reading a pipe would wait for ever.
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

  /// Builds beside the file a whole store of the values, on the disk, and gives its name.
  static fs::path buildFresh(const fs::path& file, const Values& values,
                             const std::function<void()>& step) {
    const fs::path fresh = freshName(file);
    removeWithCompanions(fresh);
    try {
      std::set<std::string> keys;
      for (const auto& [key, value] : values) keys.insert(key);
      Store(fresh, kFresh).writeAll(values, keys);
      syncToDisk(fresh);
      syncToDisk(file.parent_path());
    } catch (const std::exception&) {
      std::error_code ignored;
      for (const fs::path& written : {fresh, withSuffix(fresh, "-journal")}) {
        fs::remove(written, ignored);
      }
      throw;
    }
    step();
    return fresh;
  }

  void execute(std::string_view sql) {
    checked(sqlite3_exec(database_.get(), std::string(sql).c_str(), {}, {}, {}));
  }

  /// Writes all the values, or none of them.
  void writeAll(const Values& values, const std::set<std::string>& keys) {
    execute("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) write(key, values.at(key));
      execute("COMMIT");
    } catch (const StoreError&) {
      // A failed statement or commit may leave the transaction open.
      if (!sqlite3_get_autocommit(database_.get())) {
        sqlite3_exec(database_.get(), "ROLLBACK", {}, {}, {});
      }
      throw;
    }
  }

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
    const Statement insert = prepare(kInsert);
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

  static constexpr const char* kInsert = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";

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

/// Keeps a second copy of the game from saving in the same folder, where the one that saved last
/// would undo the other's progress. The lock goes with the process, however it ends.
class Preferences::FolderLock {
 public:
  /// Nothing where another process holds the folder. Throws where the lock cannot be made.
  static std::unique_ptr<FolderLock> take(const fs::path& folder) {
    const fs::path path = folder / "preferences.lock";
    const int handle =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (handle < 0) throw fs::filesystem_error("cannot make the lock", path, lastError());
    auto lock = std::unique_ptr<FolderLock>(new FolderLock(handle));
    // A file system that keeps no locks cannot say that the folder is in use.
    if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return nullptr;
    return lock;
  }
  ~FolderLock() { ::close(handle_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int handle) : handle_(handle) {}

  int handle_;
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
  changed_ = true;                                // A last try for what could not be saved.
  if (std::uncaught_exceptions() == 0) commit();  // Else the frame was broken off halfway.
}

void Preferences::open(const fs::path& folder) {
  const fs::path file = folder / "preferences.db";
  try {
    fs::create_directories(folder);
    if (const auto what = notAFile(file)) {
      logWarning(
          fmt::format("progress cannot be kept in {}, which is {}: play goes on without "
                      "saving",
                      file.string(), *what));
      return;
    }
    lock_ = FolderLock::take(folder);
    if (!lock_) {
      values_ = Store::readWhatIsThere(file);
      logWarning(
          fmt::format("the progress in {} is in use by another copy of the game: this one "
                      "plays on without saving",
                      folder.string()));
      return;
    }
    openStore(file);
  } catch (const std::runtime_error& error) {
    store_.reset();
    values_ = Store::readWhatIsThere(file);
    logWarning(fmt::format("progress cannot be saved in {}: {}", folder.string(), error.what()));
  }
}

/// Opens the store, repairing it where it cannot be used. A repair leaves at every moment the old
/// store or the whole new one in the folder, under its name or the fresh one's. One that was cut
/// short after the old one was moved aside is finished here from the fresh one.
void Preferences::openStore(const fs::path& file) {
  if (const fs::path fresh = freshName(file); fs::exists(fresh)) {
    if (fs::exists(file)) {
      removeWithCompanions(fresh);  // Cut short before the old one was moved: it still holds all.
    } else {
      const fs::path aside = asideName(file, lastAside(file));
      moveCompanions(file, aside, afterRepairStep);
      renameDurably(fresh, file, afterRepairStep);
      logWarning(
          fmt::format("a repair of the saved progress was cut short, and has now been "
                      "finished; the damaged file is at {}",
                      aside.string()));
    }
  }
  try {
    store_ = std::make_unique<Store>(file, Store::kLive);
    values_ = store_->readAll();
    if (values_.empty()) redoCutShortRepair(file);
  } catch (const StoreError& error) {
    store_.reset();
    values_ = Store::readWhatIsThere(file);
    replaceStore(file, fmt::format("the saved progress was damaged ({})", error.what()), true);
  }
}

/// Puts a store of the values in memory in the file's place. A damaged file is moved aside first;
/// where the new store cannot be written, it stays, and the values only in memory.
void Preferences::replaceStore(const fs::path& file, std::string_view what, bool damaged) {
  fs::path aside;
  const auto said = [&](std::string_view outcome) {
    logWarning(fmt::format(
        "{}{}; {}, and the damaged file was {}", what, outcome, whatWasKept(values_.size()),
        aside.empty() ? "left where it is" : fmt::format("moved to {}", aside.string())));
  };
  try {
    const fs::path fresh = Store::buildFresh(file, values_, afterRepairStep);
    store_.reset();  // Before its file is replaced.
    if (damaged) {
      aside = asideName(file, lastAside(file) + 1);
      renameDurably(file, aside, afterRepairStep);
      moveCompanions(file, aside, afterRepairStep);
    }
    renameDurably(fresh, file, afterRepairStep);
    store_ = std::make_unique<Store>(file, Store::kLive);
    said("");
  } catch (const std::runtime_error& error) {
    store_.reset();
    said(fmt::format(", and cannot be repaired ({}): play goes on without saving", error.what()));
  }
}

/// An empty store beside a file moved aside that still holds values is what an earlier version
/// left where it was killed in the middle of a repair: the repair is done again from that file.
void Preferences::redoCutShortRepair(const fs::path& file) {
  const int last = lastAside(file);
  if (last == 0) return;
  const fs::path aside = asideName(file, last);
  Store::Values kept = Store::readWhatIsThere(aside);
  if (kept.empty()) return;
  values_ = std::move(kept);
  replaceStore(file,
               fmt::format("the saved progress was found empty beside {}, where a repair that "
                           "was cut short had moved it",
                           aside.string()),
               false);
}

void Preferences::commit() {
  if (!store_ || unsaved_.empty() || !std::exchange(changed_, false)) return;
  try {
    store_->writeAll(values_, unsaved_);
    unsaved_.clear();
    failing_ = false;
  } catch (const StoreError& error) {
    // The store stays: a disk that was full or a lock held elsewhere may be free at the next try.
    if (!std::exchange(failing_, true)) {
      logWarning(
          fmt::format("progress could not be saved just now ({}); it is kept, and saved "
                      "with the next change",
                      error.what()));
    }
  }
}

void Preferences::set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  unsaved_.insert(entry->first);
  changed_ = true;
}

std::string folderNamed(const std::string& name) {
  return name.empty() ? "expected the name of a folder" : "";
}

}  // namespace wf
