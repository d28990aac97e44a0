#include "engine/services/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include "support/engine_test.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class StoredPreferences : public EngineTest {
 protected:
  StoredPreferences() { fs::create_directories(folder); }
  ~StoredPreferences() override { fs::remove_all(folder); }

  /// The preferences as a new run finds them.
  std::unique_ptr<Preferences> reopen() const {
    auto stored = std::make_unique<Preferences>();
    stored->open(folder);
    return stored;
  }
  using Values = std::map<std::string, std::variant<int, std::string>>;

  /// Starts the folder afresh with these values.
  void store(const Values& values) const {
    fs::remove_all(folder);
    const auto stored = reopen();
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) stored->setInt(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) stored->setString(key, *text);
    }
  }
  /// Those of the keys of `values` that a new run finds, with what it finds, read as the same type.
  Values readBack(const Values& values) const {
    const auto stored = reopen();
    Values found;
    for (const auto& [key, value] : values) {
      if (!stored->has(key)) continue;
      if (std::holds_alternative<int>(value))
        found[key] = stored->getInt(key, -1);
      else
        found[key] = stored->getString(key);
    }
    return found;
  }
  static int warnings() { return service<Log>().warnings; }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  const fs::path folder =
      fs::temp_directory_path() / fmt::format("windfall-preferences-{}", getpid());
  const fs::path file = folder / "preferences.db";
};

TEST_F(StoredPreferences, KeepAnyBytesAndTheTypeOfEachValue) {
  const std::string odd("a\0b\xff\xfe'\";--\n", 11);
  {
    const auto first = reopen();
    first->setString(odd, odd);
    first->setString("empty", "");
    first->setString("digits", "12");
    first->setInt("lowest", INT_MIN);
  }
  const auto second = reopen();
  EXPECT_EQ(second->getString(odd), odd);
  EXPECT_EQ(second->getString("empty", "missing"), "");
  EXPECT_EQ(second->getInt("digits", -1), -1);
  EXPECT_EQ(second->getInt("lowest"), INT_MIN);
  EXPECT_EQ(warnings(), 0);
}

TEST_F(StoredPreferences, AKillLeavesThemAsAfterSomeWholeFrame) {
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
        if (write(progress[1], "", 1) != 1) _exit(1);
      }
    }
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
    EXPECT_EQ(after->getInt("m"), saved);
    EXPECT_EQ(after->getInt("z"), saved);
  }
  EXPECT_EQ(warnings(), 0);
}

/// A file's bytes, read as the file format lays them out: big-endian, pages numbered from 1.
struct FileBytes {
  std::size_t number(std::size_t at, int bytes) const {
    std::size_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(text[at + i]);
    return value;
  }
  std::size_t pageSize() const { return number(16, 2); }
  std::size_t pages() const { return number(28, 4); }
  std::size_t pageAt(std::size_t page) const { return (page - 1) * pageSize(); }

  std::string text;
};

/// The file with its list of free pages pointing at the first page, which is in use. Everything
/// in it reads well; the first write that needs a new page finds the damage.
std::string withBrokenFreeList(std::string file) {
  const std::size_t firstFree = FileBytes{file}.number(32, 4);
  EXPECT_GT(firstFree, 1u) << "the file has no free pages";
  const std::size_t trunk = FileBytes{file}.pageAt(firstFree);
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
    return std::size_t{0};
  };
  /// Overwrites the leaves of the table that lie at these fractions of the file, as a torn
  /// write would, and gives how many rows they held.
  const auto tearLeaves = [&](std::initializer_list<double> where) {
    FileBytes bytes{contents(file)};
    std::size_t lost = 0;
    for (const double fraction : where) {
      std::size_t page = static_cast<std::size_t>(fraction * bytes.pages());
      while (bytes.text[bytes.pageAt(page)] != 0x0a) ++page;  // A leaf of a keyed table.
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
    EXPECT_EQ(kept.size(), values.size() - lost);
    for (const auto& [key, value] : kept) EXPECT_TRUE(value == values.at(key)) << key;
    EXPECT_THAT(warning, testing::HasSubstr(fmt::format("the {} values", kept.size())));
    const int warned = warnings();
    EXPECT_TRUE(readBack(values) == kept) << "what was kept is stored";
    EXPECT_EQ(warnings(), warned);
  }
}

TEST_F(StoredPreferences, AFolderThatCannotBeMadeWarnsOnceAndPlayGoesOn) {
  std::ofstream{file};
  preferences().open(file / "below a file");
  preferences().setInt("coins", 5);
  runFrames(2);
  EXPECT_EQ(preferences().getInt("coins"), 5);
  EXPECT_EQ(warnings(), 1);
}

TEST_F(StoredPreferences, AFileThatCannotBeWrittenIsStillReadAndPlayGoesOn) {
  reopen()->setInt("coins", 5);
  const fs::path log = fs::path(file) += "-wal";
  fs::create_directory(log);  // Without its log the file can be read, but not written.
  preferences().open(folder);
  EXPECT_EQ(preferences().getInt("coins"), 5);
  preferences().setInt("coins", 6);
  runFrames(2);
  EXPECT_EQ(preferences().getInt("coins"), 6);
  EXPECT_EQ(warnings(), 1);

  fs::remove(log);
  EXPECT_EQ(reopen()->getInt("coins"), 5) << "the file is left as it was";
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
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
    preferences().open(folder);
    const int coins = preferences().getInt("coins");
    preferences().setInt("coins", 9);
    runFrames();
    _exit(warnings() == 1 ? coins : 97);
  };
  const auto listing = [&] {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path()] = contents(entry);
    return files;
  };
  // The log's index is left behind by a kill, but not by a copy that takes the files alone.
  for (const bool indexKept : {true, false}) {
    SCOPED_TRACE(indexKept ? "with the log's index" : "without it");
    fs::remove_all(folder);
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
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int coins : {6, 7}) {
      preferences().setInt("coins", coins);
      runFrames();
    }
    _exit(preferences().getInt("coins") == 7 ? warnings() : 99);
  };
  EXPECT_EXIT(playOnAFullDisk(), testing::ExitedWithCode(1), "can no longer be saved");
  EXPECT_EQ(reopen()->getInt("coins"), 5);
}

}  // namespace
}  // namespace wf
