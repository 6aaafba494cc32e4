// The saved state under faults, from outside the game: a run killed anywhere
// in its write-back, a second process on a store in use, and a store that
// fills up. Each must leave the store wholly before or wholly after the run
// and never report success for what was not saved.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceFile.h"
#include "runner/HeadlessRun.h"
#include "runner/RunOptions.h"
#include "support/GameProcess.h"

using namespace ww;

namespace {

using Values = std::map<std::string, int32_t>;

const Values kBefore = {{"coins", 100}, {"gems", 5}, {"LVLAtual", 2}, {"XPAtual", 300}};
const Values kAfter = {{"coins", 150}, {"gems", 9}, {"LVLAtual", 3}, {"XPAtual", 0}};

// Kills this process at its n-th write to any SQLite file: a crash at that very point.
int writesLeft = 0;
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using WriteFn = ssize_t (*)(int, const void*, size_t);
PwriteFn realPwrite = nullptr, realPwrite64 = nullptr;
WriteFn realWrite = nullptr;
void countWrite() {
  if (--writesLeft == 0) raise(SIGKILL);
}
ssize_t killingPwrite(int fd, const void* b, size_t n, off_t at) { countWrite(); return realPwrite(fd, b, n, at); }
ssize_t killingPwrite64(int fd, const void* b, size_t n, off_t at) { countWrite(); return realPwrite64(fd, b, n, at); }
ssize_t killingWrite(int fd, const void* b, size_t n) { countWrite(); return realWrite(fd, b, n); }

void killAtWrite(int n) {
  writesLeft = n;
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  auto swap = [&](const char* name, sqlite3_syscall_ptr hook, auto& real) {
    real = reinterpret_cast<std::remove_reference_t<decltype(real)>>(vfs->xGetSystemCall(vfs, name));
    if (real) vfs->xSetSystemCall(vfs, name, hook);
  };
  swap("pwrite", reinterpret_cast<sqlite3_syscall_ptr>(killingPwrite), realPwrite);
  swap("pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(killingPwrite64), realPwrite64);
  swap("write", reinterpret_cast<sqlite3_syscall_ptr>(killingWrite), realWrite);
}

using test::GameProcess;
using Outcome = GameProcess::Result;

std::string shellQuote(const std::string& arg) { return GameProcess::quote(arg); }

// stdout and stderr together.
Outcome runShell(const std::string& command) { return GameProcess::shell(command + " 2>&1"); }

std::string gameCommand(const std::string& prefs, const Values& values) {
  std::string command = std::string(WW_BINARY) + " --headless --scene Empty --prefs " + shellQuote(prefs);
  for (auto& [key, value] : values) command += " --do " + shellQuote("set " + key + " int " + std::to_string(value));
  return command;
}

class StoreSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ww-store-XXXXXX";
    dir = mkdtemp(pattern);
    prefs = dir + "/prefs.sqlite3";
    std::unique_ptr<PreferenceStore> store = openPreferenceStore(prefs);
    for (auto& [key, value] : kBefore) store->setInt(key, value);
  }
  void TearDown() override { std::system(("rm -rf " + shellQuote(dir)).c_str()); }

  Values saved() {
    std::unique_ptr<PreferenceStore> store = openPreferenceStore(prefs);
    Values values;
    for (auto& [key, value] : kBefore) values[key] = store->getInt(key);
    return values;
  }

  std::string dir, prefs;
};

}  // namespace

TEST_F(StoreSafetyTest, ARunKilledAnywhereInItsWriteBackLeavesTheStoreWhole) {
  RunOptions options;
  options.headless = true;
  options.scene = "Empty";
  options.prefsPath = prefs;
  for (auto& [key, value] : kAfter) options.actions.push_back("set " + key + " int " + std::to_string(value));

  int killed = 0;
  for (int n = 1; n <= 400; ++n) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      killAtWrite(n);
      _exit(runHeadless(options));
    }
    int status = 0;
    waitpid(child, &status, 0);
    const Values now = saved();
    EXPECT_TRUE(now == kBefore || now == kAfter) << "torn store after a kill at write " << n;
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(now, kAfter);
      break;
    }
    ++killed;
    if (now == kAfter) break;  // killed after the commit: the rest would only repeat this
    for (auto& [key, value] : kBefore) openPreferenceStore(prefs)->setInt(key, value);
  }
  EXPECT_GT(killed, 3) << "the kills never reached the write-back";
}

TEST_F(StoreSafetyTest, ASecondProcessOnAStoreInUseIsRefusedAtOnce) {
  std::unique_ptr<PreferenceStore> owner = openPreferenceStore(prefs);
  ASSERT_FALSE(owner->saveProblem());
  const Outcome second = runShell(gameCommand(prefs, kAfter));
  EXPECT_EQ(second.exitCode, 2) << second.out;
  EXPECT_NE(second.out.find("in use by process " + std::to_string(getpid())), std::string::npos) << second.out;
  EXPECT_EQ(second.out.find("\"scene\""), std::string::npos) << "a result line was printed: " << second.out;
  owner.reset();
  EXPECT_EQ(saved(), kBefore);
  EXPECT_EQ(runShell(gameCommand(prefs, kAfter)).exitCode, 0);  // free again once the owner is gone
  EXPECT_EQ(saved(), kAfter);
}

TEST_F(StoreSafetyTest, AStoreThatIsFullSavesNothingAndSaysSo) {
  // Files may not grow past 32 KB (dash counts 512-byte blocks), and the run writes back a text of 100 KB with the rest:
  // the write-back fails as on a full disk, after the store opened and was read.
  const std::string bulky = " --do " + shellQuote("set notes text " + std::string(100'000, 'x'));
  const Outcome full = runShell("ulimit -f 64; trap '' XFSZ; exec " + gameCommand(prefs, kAfter) + bulky);
  EXPECT_EQ(full.exitCode, 2) << full.out;
  EXPECT_NE(full.out.find("nothing was saved"), std::string::npos) << full.out;
  EXPECT_EQ(full.out.find("\"scene\""), std::string::npos) << "a result line was printed: " << full.out;
  EXPECT_EQ(saved(), kBefore);
}

TEST_F(StoreSafetyTest, AStoreLockedByAnotherProgramSavesNothingAndSaysSo) {
  sqlite3* other = nullptr;  // some other program holding the file's write lock
  ASSERT_EQ(sqlite3_open(prefs.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const Outcome locked = runShell(gameCommand(prefs, kAfter));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(locked.exitCode, 2) << locked.out;
  EXPECT_NE(locked.out.find("locked"), std::string::npos) << locked.out;
  EXPECT_EQ(locked.out.find("\"scene\""), std::string::npos) << "a result line was printed: " << locked.out;
  EXPECT_EQ(saved(), kBefore);
}
