#include "engine/services/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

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

/// The file with its list of free pages pointing at the first page, which is in use. Everything
/// in it reads well; the first write that needs a new page finds the damage.
std::string withBrokenFreeList(std::string file) {
  const auto byte = [&](std::size_t at) -> std::size_t {
    return static_cast<std::uint8_t>(file[at]);
  };
  const std::size_t pageSize = byte(16) << 8 | byte(17);
  const std::size_t firstFree = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
  EXPECT_GT(firstFree, 1u) << "the file has no free pages";
  const std::size_t trunk = (firstFree - 1) * pageSize;
  file.replace(trunk + 4, 8, std::string{0, 0, 0, 1, 0, 0, 0, 1});  // One free page: page 1.
  return file;
}

TEST_F(StoredPreferences, EachCorruptFileIsKeptAsideAndPlayStartsFresh) {
  reopen()->setInt("coins", 5);
  const std::string sound = contents(file);
  reopen()->setString("notes", std::string(100'000, 'n'));
  reopen()->setString("notes", "");  // Frees the pages that the long text took.
  const std::string withFreePages = contents(file);
  const std::string damaged[] = {
      "this is not a database, however long one reads it",
      sound.substr(0, sound.size() / 2),
      sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xaa'),
      withBrokenFreeList(withFreePages),
  };
  for (int count = 0; const std::string& bytes : damaged) {
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_FALSE(reopen()->has("coins"));
    reopen()->setInt("coins", 7);
    EXPECT_EQ(reopen()->getInt("coins"), 7);
    EXPECT_EQ(warnings(), ++count);
    EXPECT_TRUE(contents(fmt::format("{}.corrupt-{}", file.string(), count)) == bytes);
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
