/*
 * Checks that preferences survive being closed, killed, damaged, locked out or short of disk
 * space, and that the player is warned once rather than at each save. The fixture gives each test
 * its own folder and helpers that fill the store, damage it and read it back as a new run would.
 * Faults that would harm the test process, such as kills, lost rights and hard limits, are played
 * in child processes, whose exit codes carry the result. Warnings are checked twice over: by their
 * text on stderr and by the running count in the log service.
 */
#include "engine/services/preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "support/engine_test.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

/// Another program's connection to a store.
class Connection {
 public:
  explicit Connection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database_); }
  ~Connection() { sqlite3_close(database_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int run(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

 private:
  sqlite3* database_ = nullptr;
};

/// Holds the store's write lock while it lives, as a program that writes does.
struct WriteLock : Connection {
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. The
  // destructor commits before the base class closes the connection.
  explicit WriteLock(const std::filesystem::path& file) : Connection(file) {
    EXPECT_EQ(run("BEGIN IMMEDIATE"), SQLITE_OK);
  }
  ~WriteLock() { run("COMMIT"); }
};

/// Makes files stop growing past a size while it lives, as a full disk does.
class FullDisk {
 public:
  // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, which is what the store has to handle. Only the
  // soft limit is lowered, so the destructor can raise it again.
  explicit FullDisk(rlim_t room) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{room, before_.rlim_max};  // A limit on the size binds even the superuser.
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_;
  void (*signal_)(int);
};

class StoredPreferences : public EngineTest {
 protected:
  StoredPreferences() { fs::create_directories(folder); }
  ~StoredPreferences() override { fs::remove_all(folder); }

  /// The preferences as a new run finds them.
  std::unique_ptr<Preferences> reopen() const {
    // The caller owns the result, and its destructor saves and closes the store. Tests lean on
    // this: after `reopen()->setInt("coins", 5)` the temporary is gone and the file holds 5.
    auto stored = std::make_unique<Preferences>();
    stored->open(folder);
    return stored;
  }
  using Values = std::map<std::string, std::variant<int, std::string>>;

  static void set(Preferences& stored, const Values& values) {
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) stored.setInt(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) stored.setString(key, *text);
    }
  }
  /// Starts the folder afresh with these values.
  void store(const Values& values) const {
    fs::remove_all(folder);
    set(*reopen(), values);
  }
  /// The same, by a run that is killed after it saved them, so that they lie in its log.
  void storeAndKill(const Values& values) const {
    fs::remove_all(folder);
    const pid_t child = fork();
    if (child == 0) {
      Preferences stored;
      stored.open(folder);
      set(stored, values);
      stored.commit();
      // Leaves without running destructors, so the store is not closed and the committed values
      // stay in the log instead of being moved into the main file.
      _exit(0);
    }
    waitpid(child, nullptr, 0);
  }
  /// Marks the file as written by a later version, which this one may read but not write.
  void nameALaterWriter() const {
    std::string bytes = contents(file);
    // Byte 18 of an SQLite header is the write version. The read version beside it is left alone,
    // so the file can still be read. The bytes must be read before the stream below opens, because
    // opening it empties the file.
    bytes[18] = 3;
    std::ofstream(file, std::ios::binary) << bytes;
  }
  /// Puts a folder where SQLite keeps the index of the log, which leaves the file read-only.
  void makeTheIndexAFolder() const {
    // The index file has to go first, as a folder cannot be made in its place while it exists.
    fs::remove(shm);
    fs::create_directory(shm);
  }
  /// Those of the keys of `values` that a new run finds, with what it finds, read as the same type.
  Values readBack(const Values& values) const {
    const auto stored = reopen();
    Values found;
    for (const auto& [key, value] : values) {
      // A missing key is left out rather than given a default, so the size of the result tells how
      // many values were lost.
      if (!stored->has(key)) continue;
      // Only the type of the given value matters here, not its content: a caller may pass 0 for a
      // number it merely wants read. A stored value of the other type comes back as a default and
      // so fails the comparison.
      if (std::holds_alternative<int>(value))
        found[key] = stored->getInt(key, -1);
      else
        found[key] = stored->getString(key);
    }
    return found;
  }
  // The count runs on through a whole test, so loops compare it with a running total or with an
  // earlier reading.
  static int warnings() { return service<Log>().warnings; }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  /// Every file in the folder, by name, with what it holds.
  std::map<fs::path, std::string> listing() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path()] = contents(entry);
    return files;
  }

  // Holds the process id, so test processes running side by side do not share a folder. It is set
  // before a test forks, so a child works in its parent's folder. The paths below are built from
  // it and must stay declared after it.
  const fs::path folder =
      fs::temp_directory_path() / fmt::format("windfall-preferences-{}", getpid());
  const fs::path file = folder / "preferences.db";
  // `+=` appends to the file name itself, where `/` would start a new path element. SQLite names
  // its log and the log's index this way.
  const fs::path wal = fs::path(file) += "-wal";
  const fs::path shm = fs::path(file) += "-shm";
  const fs::path aside = fs::path(file) += ".corrupt-1";
};

TEST_F(StoredPreferences, KeepAnyBytesAndTheTypeOfEachValue) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // "a".
  const std::string odd("a\0b\xff\xfe'\";--\n", 11);
  {
    // The inner block closes this store, and so saves it, before the second one opens.
    const auto first = reopen();
    first->setString(odd, odd);
    first->setString("empty", "");
    first->setString("digits", "12");
    first->setInt("lowest", INT_MIN);
  }
  const auto second = reopen();
  EXPECT_EQ(second->getString(odd), odd);
  EXPECT_EQ(second->getString("empty", "missing"), "");
  // "digits" was stored as text, so asking for a number gives the default and not 12.
  EXPECT_EQ(second->getInt("digits", -1), -1);
  EXPECT_EQ(second->getInt("lowest"), INT_MIN);
  EXPECT_EQ(warnings(), 0);
}

TEST_F(StoredPreferences, AKillLeavesThemAsAfterSomeWholeFrame) {
  // Each round kills a playing child a little later than the round before, from 0 to 4070
  // microseconds after its first frame, so that the kills fall at different points of a save.
  // Frame numbers go on from the last one found, which makes progress visible across rounds.
  for (int round = 0, saved = 0; round < 12; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      preferences().open(folder);
      for (int frame = saved + 1; true; ++frame) {
        for (const char* key : {"a", "m", "z"}) preferences().setInt(key, frame);
        runFrames();
        // Sent after the frame has run, so once the parent has read the first byte, frame `saved +
        // 1` must be in the store.
        if (write(progress[1], "", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy of the write end closed, a child that dies early gives the read below
    // an end of file instead of leaving it waiting.
    close(progress[1]);
    char firstFrame;
    EXPECT_EQ(read(progress[0], &firstFrame, 1), 1);
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(progress[0]);

    const auto after = reopen();
    EXPECT_GT(after->getInt("a"), saved);
    saved = after->getInt("a");
    // All three keys are set to the same number in a frame, so differing values would mean that
    // half a frame was saved.
    EXPECT_EQ(after->getInt("m"), saved);
    EXPECT_EQ(after->getInt("z"), saved);
  }
  EXPECT_EQ(warnings(), 0);
}

/// A file's bytes, read as the file format lays them out: big-endian, pages numbered from 1.
struct FileBytes {
  std::size_t number(std::size_t at, int bytes) const {
    std::size_t value = 0;
    // The cast keeps a byte such as 0xff from being extended with its sign and filling the higher
    // bits. The bytes 0x10 0x00 give 4096.
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(text[at + i]);
    return value;
  }
  std::size_t pageSize() const { return number(16, 2); }
  std::size_t pages() const { return number(28, 4); }
  // Page 1 starts at byte 0; with pages of 4096 bytes, page 3 starts at 8192.
  std::size_t pageAt(std::size_t page) const { return (page - 1) * pageSize(); }

  std::string text;
};

/// The file with its list of free pages pointing at the first page, which is in use. Everything
/// in it reads well; the first write that needs a new page finds the damage.
std::string withBrokenFreeList(std::string file) {
  // Bytes 32 to 35 of the header name the first page of the free list, or hold 0 when there is
  // none, in which case there would be nothing to damage.
  const std::size_t firstFree = FileBytes{file}.number(32, 4);
  EXPECT_GT(firstFree, 1u) << "the file has no free pages";
  const std::size_t trunk = FileBytes{file}.pageAt(firstFree);
  // The page's first four bytes name the next list page and are kept. The eight after them are the
  // number of entries and the first entry, both set to 1.
  file.replace(trunk + 4, 8, std::string{0, 0, 0, 1, 0, 0, 0, 1});  // One free page: page 1.
  return file;
}

TEST_F(StoredPreferences, EachCorruptFileIsKeptAsideAndPlayGoesOnFromWhatReads) {
  reopen()->setInt("coins", 5);
  const std::string sound = contents(file);
  reopen()->setString("notes", std::string(100'000, 'n'));
  reopen()->setString("notes", "");  // Frees the pages that the long text took.
  const std::string withFreePages = contents(file);
  const struct {
    std::string bytes;
    int coins;  ///< What a new run finds, or 0 for none.
  } damaged[] = {
      {"this is not a database, however long one reads it", 0},
      {sound.substr(0, sound.size() / 2), 0},
      {sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xaa'), 0},
      {withBrokenFreeList(withFreePages), 5},
  };
  // The folder is not cleared between rounds, so the files set aside are numbered 1 to 4 and
  // `count` serves for both the warnings and the names. Of the three opens in a round only the
  // first may warn, since it leaves a sound store behind.
  for (int count = 0; const auto& [bytes, coins] : damaged) {
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(reopen()->getInt("coins"), coins);
    reopen()->setInt("coins", 7);
    EXPECT_EQ(reopen()->getInt("coins"), 7);
    EXPECT_EQ(warnings(), ++count);
    EXPECT_TRUE(contents(fmt::format("{}.corrupt-{}", file.string(), count)) == bytes);
  }
}

TEST_F(StoredPreferences, WhatStillReadsOfADamagedFileIsKept) {
  Values progress{
      {"Dollars", 1234}, {"first_time_lock_items", 1}, {"USER_NAME", "Robin"}, {"ConsentSet", 1}};
  for (int level = 1; level <= 30; ++level) {
    // The comparison is stored as a number: 0 for levels 1 to 12 and 1 for levels 13 to 30.
    progress[fmt::format("LEVEL_{}_LOCKED", level)] = level > 12;
  }
  Values many = progress;  // Enough to fill some tens of pages.
  for (int i = 0; i < 3000; ++i) {
    many[fmt::format("saved {:04}", i)] =
        i % 2 ? Values::mapped_type(i) : std::string(50, 'a' + i % 26);
  }
  const auto breakFreeList = [&] {
    reopen()->setString("USER_NAME", std::string(100'000, 'n'));
    reopen()->setString("USER_NAME", "Robin");  // Frees the pages that the long name took.
    const std::string damaged = withBrokenFreeList(contents(file));
    std::ofstream(file, std::ios::binary) << damaged;
    // Only the free list is damaged, so no row is lost.
    return std::size_t{0};
  };
  /// Overwrites the leaves of the table that lie at these fractions of the file, as a torn
  /// write would, and gives how many rows they held.
  const auto tearLeaves = [&](std::initializer_list<double> where) {
    FileBytes bytes{contents(file)};
    std::size_t lost = 0;
    for (const double fraction : where) {
      // Starts at the page that lies at this fraction, such as page 20 of 40 for 0.5, and walks on
      // to the next leaf. A leaf has to follow, as the walk has no other end.
      std::size_t page = static_cast<std::size_t>(fraction * bytes.pages());
      while (bytes.text[bytes.pageAt(page)] != 0x0a) ++page;  // A leaf of a keyed table.
      // Bytes 3 and 4 of a leaf hold its number of rows, which must be read before the page is
      // overwritten.
      lost += bytes.number(bytes.pageAt(page) + 3, 2);
      bytes.text.replace(bytes.pageAt(page), bytes.pageSize(), bytes.pageSize(), '\xaa');
    }
    std::ofstream(file, std::ios::binary) << bytes.text;
    return lost;
  };
  const struct {
    const char* damage;
    const Values& values;
    std::function<std::size_t()> damageFile;  ///< Gives how many rows are lost.
  } cases[] = {
      {"a broken list of free pages", progress, breakFreeList},
      {"a torn leaf", many, [&] { return tearLeaves({0.5}); }},
      {"torn leaves apart", many,
       [&] {
         return tearLeaves({0.3, 0.7});
       }},
  };
  for (const auto& [damage, values, damageFile] : cases) {
    SCOPED_TRACE(damage);
    store(values);
    const std::size_t lost = damageFile();
    testing::internal::CaptureStderr();
    const Values kept = readBack(values);
    const std::string warning = testing::internal::GetCapturedStderr();
    // Exactly the rows on the torn pages may be missing; each row on a page left whole has to come
    // back.
    EXPECT_EQ(kept.size(), values.size() - lost);
    for (const auto& [key, value] : kept) EXPECT_TRUE(value == values.at(key)) << key;
    EXPECT_THAT(warning, testing::HasSubstr(fmt::format("the {} values", kept.size())));
    const int warned = warnings();
    // A second run finds the same values without a new warning, which shows that the first one
    // wrote its repair to disk.
    EXPECT_TRUE(readBack(values) == kept) << "what was kept is stored";
    EXPECT_EQ(warnings(), warned);
  }
}

TEST_F(StoredPreferences, AFolderThatCannotBeMadeWarnsOnceAndPlayGoesOn) {
  // Creates an empty file, and no folder can be made below a file.
  std::ofstream{file};
  preferences().open(file / "below a file");
  preferences().setInt("coins", 5);
  runFrames(2);
  EXPECT_EQ(preferences().getInt("coins"), 5);
  EXPECT_EQ(warnings(), 1);
}

TEST_F(StoredPreferences, AStoreThatTakesNoWritesInAFolderThatDoesIsRepaired) {
  const struct {
    const char* damage;
    std::function<void()> damageFile;
  } cases[] = {
      {"a header that names a later writer", [&] { nameALaterWriter(); }},
      {"an index that is a folder", [&] { makeTheIndexAFolder(); }},
      {"a log that is a folder", [&] { fs::remove(wal), fs::create_directory(wal); }},
      {"a table that is a view",
       [&] {
         // The values can still be read through the view, but SQLite refuses to write to it.
         Connection(file).run(
             "ALTER TABLE preferences RENAME TO kept; CREATE VIEW preferences AS SELECT * FROM "
             "kept");
       }},
  };
  for (int count = 0; const auto& [damage, damageFile] : cases) {
    SCOPED_TRACE(damage);
    // Clears the folder, so the file is set aside under the same first number in each round, while
    // the count of warnings goes on rising.
    store({{"coins", 5}, {"USER_NAME", "Robin"}});
    damageFile();
    testing::internal::CaptureStderr();
    {
      const auto stored = reopen();
      EXPECT_EQ(stored->getInt("coins"), 5);
      EXPECT_EQ(stored->getString("USER_NAME"), "Robin");
      stored->setInt("coins", 6);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("moved to {}\n", aside.string())));
    EXPECT_EQ(reopen()->getInt("coins"), 6);
    EXPECT_EQ(warnings(), ++count);
  }
}

TEST_F(StoredPreferences, ASaveThatFailsIsKeptAndMadeWithTheNextChange) {
  const struct {
    const char* fault;
    // A shared_ptr<void> remembers how to destroy what it was made from, so faults of different
    // types fit one table and each is still ended by its own destructor.
    std::function<std::shared_ptr<void>()> start;  ///< The fault lasts while this lives.
  } faults[] = {
      {"a full disk", [] { return std::make_shared<FullDisk>(1024); }},
      {"a write lock held elsewhere", [&] { return std::make_shared<WriteLock>(file); }},
  };
  for (int count = 0; const auto& [fault, start] : faults) {
    SCOPED_TRACE(fault);
    store({{"coins", 5}});
    {
      Preferences playing;
      playing.open(folder);
      {
        const auto lasting = start();
        testing::internal::CaptureStderr();
        // Two saves fail while the fault lasts, but only the first may warn.
        playing.setInt("coins", 6);
        playing.commit();
        playing.setInt("gems", 1);
        playing.commit();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("could not be saved just now"));
        EXPECT_EQ(warnings(), ++count);
      }
      // The fault is over. This save must also carry the coins set during it, though only the gems
      // have changed since.
      playing.setInt("gems", 2);
      playing.commit();
    }
    EXPECT_EQ(readBack({{"coins", 0}, {"gems", 0}}), (Values{{"coins", 6}, {"gems", 2}}));
    EXPECT_EQ(warnings(), count);
  }

  // A lock held for a moment is waited for.
  {
    Preferences playing;
    playing.open(folder);
    // Taken before the other thread starts, so the commit below is sure to meet the lock. It has
    // to wait about 50 milliseconds and then succeed, without adding to the two warnings from the
    // faults above.
    auto lock = std::make_unique<WriteLock>(file);
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      lock.reset();
    });
    playing.setInt("coins", 7);
    playing.commit();
    release.join();
  }
  EXPECT_EQ(reopen()->getInt("coins"), 7);
  EXPECT_EQ(warnings(), 2);
}

TEST_F(StoredPreferences, AFolderClosedToThePlayerIsReadWithItsLastSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can read as a user who may not write";
  const auto killedAfterASave = [&] {
    preferences().open(folder);
    preferences().setInt("coins", 6);
    runFrames();
    _exit(0);  // As a kill would: the save stays in the log, which nothing closes.
  };
  // The superuser may write anywhere, so the reading is done by a user who owns nothing here.
  const auto readAsAnotherUser = [&] {
    // The group has to change first, because a process that has given up the superuser may no
    // longer change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
    preferences().open(folder);
    const int coins = preferences().getInt("coins");
    preferences().setInt("coins", 9);
    runFrames();
    // The exit code carries the coins that were read, or 97 if the number of warnings was not one.
    _exit(warnings() == 1 ? coins : 97);
  };
  // The log's index is left behind by a kill, but not by a copy that takes the files alone.
  for (const bool indexKept : {true, false}) {
    SCOPED_TRACE(indexKept ? "with the log's index" : "without it");
    fs::remove_all(folder);
    // The main file holds 5 and the log 6, so an exit code of 6 proves that the log was read too.
    reopen()->setInt("coins", 5);
    EXPECT_EXIT(killedAfterASave(), testing::ExitedWithCode(0), "");
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
    if (!indexKept) fs::remove(fs::path(file) += "-shm");

    const auto before = listing();
    EXPECT_EXIT(readAsAnotherUser(), testing::ExitedWithCode(6), "cannot be saved");
    EXPECT_EQ(listing(), before) << "nothing in the folder is written";
  }
}

TEST_F(StoredPreferences, AFullDiskWarnsOnceAndKeepsWhatWasSaved) {
  const auto playOnAFullDisk = [&] {
    preferences().open(folder);
    preferences().setInt("coins", 5);
    runFrames();
    // A limit on the size of files binds even the superuser.
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is lowered as well and cannot be restored, which does no harm as this runs in
    // a child that ends here.
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int coins : {6, 7}) {
      preferences().setInt("coins", coins);
      runFrames();
    }
    // Gives the number of warnings, so the expected 1 means that two failed saves warned once. 99
    // means that the value in memory was lost.
    _exit(preferences().getInt("coins") == 7 ? warnings() : 99);
  };
  EXPECT_EXIT(playOnAFullDisk(), testing::ExitedWithCode(1), "could not be saved just now");
  EXPECT_EQ(reopen()->getInt("coins"), 5);
}

TEST_F(StoredPreferences, AKillAtAnyStepOfARepairLosesNothing) {
  const Values values{{"Dollars", 1234}, {"USER_NAME", "Robin"}, {"LEVEL_2_LOCKED", 0}};
  storeAndKill(values);
  ASSERT_TRUE(fs::exists(wal)) << "the values lie in the log";
  fs::remove(shm);
  const auto damaged = listing();
  int step = 0;
  // Each round starts from the same damaged files and lets the repair get one step further before
  // it is cut short. The loop ends with the first round in which the repair runs to its end.
  for (bool finished = false; !finished; ++step) {
    SCOPED_TRACE(step);
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const auto& [path, bytes] : damaged) std::ofstream(path, std::ios::binary) << bytes;
    makeTheIndexAFolder();
    const pid_t child = fork();
    if (child == 0) {
      Preferences repairing;
      repairing.afterRepairStep = [&, steps = 0]() mutable {
        // With `step` at 2 the third call ends the child with code 0. Code 1 below is reached only
        // when there was no such call left.
        if (steps++ == step) _exit(0);
      };
      repairing.open(folder);
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    finished = WIFEXITED(status) && WEXITSTATUS(status) == 1;

    testing::internal::CaptureStderr();
    EXPECT_EQ(readBack(values), values);
    const std::string warning = testing::internal::GetCapturedStderr();
    // A repair cut short late may have nothing left to do, so silence is allowed here, but a
    // warning must name the file set aside.
    if (!warning.empty()) {
      EXPECT_THAT(warning, testing::HasSubstr(aside.string()));
    }
    EXPECT_TRUE(contents(aside) == damaged.at(file)) << "the damaged file is kept, once";
    EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-2"));
    EXPECT_FALSE(fs::exists(fs::path(file) += ".repaired"));
    const int warned = warnings();
    EXPECT_EQ(readBack(values), values);
    EXPECT_EQ(warnings(), warned) << "the repair is done";
  }
  // The uncut round is counted too, so 4 means that the repair was cut short at three points.
  EXPECT_GT(step, 3) << "the repair has few steps to be cut short at";
}

TEST_F(StoredPreferences, ARepairThatCannotBeWrittenLeavesTheDamagedFileAndPlaysOnFromWhatReads) {
  const Values values{{"Dollars", 1234}, {"USER_NAME", "Robin"}};
  store(values);
  nameALaterWriter();
  const std::string damaged = contents(file);
  {
    // Declared before the store and so destroyed after it: the limit still holds while the store
    // closes, and 1300 cannot reach the disk even then.
    const FullDisk full(1024);
    testing::internal::CaptureStderr();
    Preferences playing;
    playing.open(folder);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("the damaged file was left where it is"));
    EXPECT_EQ(playing.getInt("Dollars"), 1234);
    EXPECT_EQ(playing.getString("USER_NAME"), "Robin");
    playing.setInt("Dollars", 1300);
    playing.commit();
    EXPECT_EQ(playing.getInt("Dollars"), 1300);
  }
  EXPECT_TRUE(contents(file) == damaged);
  EXPECT_EQ(warnings(), 1);
  // Finds 1234 and not 1300, because the change was made only in memory.
  EXPECT_EQ(readBack(values), values) << "a start with room repairs it";
}

TEST_F(StoredPreferences, AnEmptyStoreBesideAFileMovedAsideIsRepairedFromThatFile) {
  reopen();
  const std::string empty = contents(file);
  const Values values{{"Dollars", 1234}, {"LEVEL_2_LOCKED", 0}};
  store(values);
  // What a repair that moved the damaged file aside and was killed before it saved left.
  fs::rename(file, aside);
  // The store now reads well but holds nothing, so only the file beside it tells that there are
  // values to bring back.
  std::ofstream(file, std::ios::binary) << empty;
  testing::internal::CaptureStderr();
  EXPECT_EQ(readBack(values), values);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(aside.string()));
  EXPECT_EQ(readBack(values), values);
  EXPECT_EQ(warnings(), 1);
}

TEST_F(StoredPreferences, TheWarningCountsWhatWasKeptInWordsThatReadRight) {
  // None, one and several values each need their own wording, as both noun and verb change.
  const std::pair<Values, const char*> cases[] = {
      {{}, "; no value could be read from it, and"},
      {{{"coins", 5}}, "; the 1 value that could still be read was kept, and"},
      {{{"coins", 5}, {"gems", 2}}, "; the 2 values that could still be read were kept, and"},
  };
  for (const auto& [values, words] : cases) {
    store(values);
    nameALaterWriter();
    testing::internal::CaptureStderr();
    reopen();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(words));
  }
}

TEST_F(StoredPreferences, AnythingButAFileWhereTheStoreShouldBeIsRefusedAtOnce) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"a folder", [&] { fs::create_directory(file); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    fs::create_directory(folder);
    make();
    const auto type = fs::status(file).type();
    const auto playInMemory = [&] {
      // Opening a pipe can block until something opens its other end. The alarm's signal then ends
      // the child, which does not count as an exit with code 1.
      alarm(10);  // A store that waits for ever fails rather than hangs.
      preferences().open(folder);
      preferences().setInt("coins", 5);
      runFrames();
      _exit(preferences().getInt("coins") == 5 ? warnings() : 99);
    };
    EXPECT_EXIT(playInMemory(), testing::ExitedWithCode(1), fmt::format("which is {}", what));
    EXPECT_EQ(fs::status(file).type(), type) << "it is left as it is";
  }
}

TEST_F(StoredPreferences, ASecondCopyOfTheGameOnTheFolderSavesNothing) {
  store({{"Dollars", 10}});
  {
    // The first to open the folder holds it. The second still reads the 10 but keeps its 11 in
    // memory, so the file ends with 15, and its failed save adds no second warning.
    Preferences first, second;
    first.open(folder);
    testing::internal::CaptureStderr();
    second.open(folder);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("the progress in {} is in use", folder.string())));
    EXPECT_EQ(second.getInt("Dollars"), 10);
    first.setInt("Dollars", 15);
    first.commit();
    second.setInt("Dollars", 11);
    second.commit();
  }
  EXPECT_EQ(reopen()->getInt("Dollars"), 15);
  EXPECT_EQ(warnings(), 1);
}

}  // namespace
}  // namespace wf
