// One owner per saved-state file, and stores that say when nothing is kept:
// a second opener plays from the values it can read but saves nothing, and a
// batch write lands wholly or not at all.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "TempDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"

using namespace ww;

TEST(StoreOwnership, ASecondOpenerReadsTheValuesButSavesNothing) {
  test::TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  std::unique_ptr<PreferenceStore> owner = openPreferenceStore(path);
  owner->setInt("LVLAtual", 7);
  owner->setString("lastDay", "3/1/2026");
  EXPECT_FALSE(owner->saveProblem());

  std::unique_ptr<PreferenceStore> second = openPreferenceStore(path);
  ASSERT_TRUE(second->saveProblem());
  EXPECT_NE(second->saveProblem()->find("in use by process " + std::to_string(getpid())), std::string::npos)
      << *second->saveProblem();
  EXPECT_EQ(second->getInt("LVLAtual"), 7);  // play goes on from what the player has
  EXPECT_EQ(second->getString("lastDay"), "3/1/2026");
  second->setInt("LVLAtual", 8);
  EXPECT_EQ(owner->getInt("LVLAtual"), 7);
  second.reset();
  owner.reset();

  std::unique_ptr<PreferenceStore> reopened = openPreferenceStore(path);  // the claim ended with its owner
  EXPECT_FALSE(reopened->saveProblem());
  EXPECT_EQ(reopened->getInt("LVLAtual"), 7);
}

TEST(StoreOwnership, AReadOnlyFileIsPlayedFromButNotWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "file modes do not bind root";
  test::TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  openPreferenceStore(path)->setInt("coins", 40);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  std::unique_ptr<PreferenceStore> store = openPreferenceStore(path);
  ASSERT_TRUE(store->saveProblem());
  EXPECT_EQ(store->getInt("coins"), 40);
}

TEST(StoreOwnership, ABatchIsWrittenWhollyOrNotAtAll) {
  test::TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  {
    std::unique_ptr<PreferenceStore> store = openPreferenceStore(path);
    store->setString("name", "ana");
    // One entry of the wrong kind refuses the whole batch, the others included.
    EXPECT_FALSE(store->writeAll({{"coins", PrefValue(int32_t{10})}, {"name", PrefValue(int32_t{3})}}));
    EXPECT_TRUE(store->saveProblem());
    EXPECT_EQ(store->getInt("coins"), 0);
  }
  std::unique_ptr<PreferenceStore> store = openPreferenceStore(path);
  EXPECT_EQ(store->getInt("coins"), 0);
  EXPECT_TRUE(store->writeAll({{"coins", PrefValue(int32_t{10})}, {"gems", PrefValue(int32_t{2})}}));
  store.reset();
  store = openPreferenceStore(path);
  EXPECT_EQ(store->getInt("coins"), 10);
  EXPECT_EQ(store->getInt("gems"), 2);
}

TEST(StoreOwnership, AStoreThatFillsUpKeepsEveryValueItAcknowledged) {
  test::TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  openPreferenceStore(path)->setInt("coins", 1);  // the file and its schema exist before the limit
  const std::string text(2000, 't');
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files may not grow past 64 KB from here on: writes start failing as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::unique_ptr<PreferenceStore> store = openPreferenceStore(path);
    int acknowledged = 0;
    for (int i = 0; i < 200; ++i) {
      store->setString("k" + std::to_string(i), text);
      if (store->saveProblem()) break;
      ++acknowledged;
    }
    const bool reported = store->saveProblem().has_value();
    const bool readable = store->getInt("coins") == 1 && (acknowledged == 0 || store->getString("k0") == text);
    _exit(reported && readable && acknowledged < 200 ? acknowledged : 255);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  const int acknowledged = WEXITSTATUS(status);
  ASSERT_LT(acknowledged, 200) << "the store never reported that it filled up";
  EXPECT_GT(acknowledged, 0) << "the limit left no room for any write";
  std::unique_ptr<PreferenceStore> store = openPreferenceStore(path);
  EXPECT_FALSE(store->saveProblem());
  EXPECT_EQ(store->getInt("coins"), 1);
  for (int i = 0; i < acknowledged; ++i) EXPECT_EQ(store->getString("k" + std::to_string(i)), text) << i;
}
