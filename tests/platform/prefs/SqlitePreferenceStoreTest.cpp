// The SQLite store's own promises: values outlive the process (also a SIGKILL), the file is
// in WAL mode, failed writes never reach the mirror, and other tables can share the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <string>

#include "LogCapture.h"
#include "SameValue.h"
#include "TempDir.h"
#include "platform/prefs/backend/SqliteDatabase.h"
#include "platform/prefs/backend/SqlitePreferenceStore.h"

namespace ww {
namespace {

using test::LogCapture;
using test::TempDir;

// Opens real SQLite files through SqlitePreferenceStore and checks both what its getters answer
// and what the file keeps. The fixture gives each test a new folder, a path in it and a log
// capture; a test writes through one store, then opens the path again to see what lasted. Where a
// second party is needed, it is a raw SqliteDatabase on the same path or a forked child. Stores
// are locals of the test bodies, so they close before the fixture removes the folder.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  // A failed open is reported with EXPECT because ASSERT needs a function that returns void, so
  // the caller can receive null.
  std::unique_ptr<SqlitePreferenceStore> open() {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(path);
    EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.reason;
    return std::move(opened.store);
  }

  TempDir dir;
  // Members are initialised in declaration order, so dir has to stay above path.
  std::string path = dir.file("prefs.sqlite3");
  LogCapture logs;
};

TEST_F(SqlitePreferenceStoreTest, ReopeningKeepsEveryValueExactly) {
  std::vector<PrefEntry> written;
  {
    auto store = open();
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 1234);
    store->setInt("coins", -5);
    // This bit pattern is a NaN, which is unequal even to itself, and -0.0f == 0.0f is true: only
    // a comparison by bits shows that both came back unchanged.
    store->setFloat("recorde", std::bit_cast<float>(0x7fc0beefu));
    store->setFloat("negative-zero", -0.0f);
    store->setString("a'); DROP TABLE prefs;--", "x' OR '1'='1");
    // The explicit length carries the string past its zero byte: a, the zero, three UTF-8 bytes
    // for U+200B and b make 6.
    store->setString("zw\u200B", std::string("a\0\u200Bb", 6));
    store->setInt("LVLAtual", 3);
    written = store->snapshot();
  }
  auto reopened = open();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(test::sameEntries(reopened->snapshot(), written));
  EXPECT_EQ(reopened->getInt("coins"), -5);
  EXPECT_EQ(reopened->path(), path);
}

TEST_F(SqlitePreferenceStoreTest, TheFileIsInWalMode) {
  auto store = open();
  ASSERT_NE(store, nullptr);
  store->setInt("coins", 1);
  SqliteDatabase probe;
  ASSERT_TRUE(probe.open(path));
  EXPECT_EQ(probe.queryText("PRAGMA journal_mode").value_or("?"), "wal");
}

// A child writes and acknowledges each write on a pipe once setX has returned; it is killed
// without warning mid-stream, and every acknowledged write must be in the file.
TEST_F(SqlitePreferenceStoreTest, EveryAcknowledgedWriteSurvivesSigkill) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    log::setSink(nullptr);
    auto opened = SqlitePreferenceStore::open(path);
    // _exit skips destructors, so the child's copy of the fixture does not delete the folder the
    // parent still needs. Codes 2 and 3 tell a failed open from a failed pipe write.
    if (!opened.store) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
      std::string key = "k" + std::to_string(i);
      if (i % 3 == 0) opened.store->setInt(key, i);
      if (i % 3 == 1) opened.store->setFloat(key, static_cast<float>(i) + 0.5f);
      if (i % 3 == 2) opened.store->setString(key, "v" + std::to_string(i));
      // This comes before the ack, so each ack covers two writes: ack 4 stands for k4 = 4.5 and
      // last = 4.
      opened.store->setInt("last", i);
      std::string ack = std::to_string(i) + "\n";
      if (::write(pipeEnds[1], ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) _exit(3);
    }
    _exit(0);
  }
  // While the parent holds a write end the pipe never reaches end of file, and the draining loop
  // after the kill would block for good.
  close(pipeEnds[1]);
  const int wanted = 400;
  int acknowledged = 0;
  auto readAcks = [&] {
    char buffer[256];
    ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    // Each ack has exactly one newline, so the count holds even when a read cuts an ack in two.
    if (got > 0) acknowledged += static_cast<int>(std::count(buffer, buffer + got, '\n'));
    return got > 0;
  };
  while (acknowledged < wanted && readAcks()) {
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The child runs ahead of this reader: the acks still in the pipe count as well.
  while (readAcks()) {
  }
  close(pipeEnds[0]);
  ASSERT_GE(acknowledged, wanted) << "child stopped early, status " << status;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto store = open();
  ASSERT_NE(store, nullptr);
  // Acks count from 0, so 400 of them mean that last reached at least 399; it may be higher, as
  // the child can die between a write and its ack.
  EXPECT_GE(store->getInt("last"), acknowledged - 1);
  int missing = 0;
  for (int i = 0; i < acknowledged; ++i) {
    std::string key = "k" + std::to_string(i);
    bool present = (i % 3 == 0 && store->getInt(key) == i) ||
                   (i % 3 == 1 && store->getFloat(key) == static_cast<float>(i) + 0.5f) ||
                   (i % 3 == 2 && store->getString(key) == "v" + std::to_string(i));
    missing += present ? 0 : 1;
  }
  EXPECT_EQ(missing, 0) << "of " << acknowledged << " acknowledged writes";
}

// Another connection holds the write lock, so SQLite refuses the write: the error is logged
// and reads go on showing what the disk holds, before and after a restart.
TEST_F(SqlitePreferenceStoreTest, AFailedWriteIsLoggedAndNeverReachesTheMirror) {
  auto store = open();
  ASSERT_NE(store, nullptr);
  store->setInt("coins", 10);
  store->setString("day", "3/7/2024");

  SqliteDatabase other;
  ASSERT_TRUE(other.open(path));
  // In WAL mode this lock still lets other connections read, but their writes are refused as busy.
  ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
  logs.clear();
  store->setInt("coins", 11);
  store->setInt("gems", 1);
  EXPECT_TRUE(logs.has(LogLevel::Error, "\"coins\""));
  EXPECT_TRUE(logs.has(LogLevel::Error, "\"gems\""));
  EXPECT_EQ(store->getInt("coins"), 10);
  EXPECT_EQ(store->snapshot().size(), 2u) << "a refused new key must not appear";

  logs.clear();
  // The lock is still held, so an attempt to write would fail and be logged.
  store->setString("day", "3/7/2024");
  EXPECT_EQ(logs.count(LogLevel::Error), 0) << "an unchanged value needs no disk write";

  ASSERT_TRUE(other.exec("COMMIT"));
  store->setInt("coins", 12);
  EXPECT_EQ(store->getInt("coins"), 12);
  std::vector<PrefEntry> mirror = store->snapshot();
  store.reset();
  EXPECT_TRUE(test::sameEntries(open()->snapshot(), mirror));
}

TEST_F(SqlitePreferenceStoreTest, RowsEditedByHandIntoWrongShapesAreSkippedWithAWarning) {
  open()->setInt("coins", 7);
  {
    SqliteDatabase editor;
    ASSERT_TRUE(editor.open(path));
    SqliteStatement insert = editor.prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    // 1 << 40 is 1099511627776, which does not fit in 32 bits.
    ASSERT_TRUE(insert.bindBlob(1, "too-big") && insert.bindText(2, "int") &&
                insert.bindInt(3, int64_t{1} << 40));
    ASSERT_TRUE(insert.run());
    ASSERT_TRUE(insert.bindBlob(1, "word-as-int") && insert.bindText(2, "int") && insert.bindBlob(3, "nine"));
    ASSERT_TRUE(insert.run());
    // A plausible number is refused too: 0.5 stored as a REAL is not the shape the store accepts
    // for a float.
    ASSERT_TRUE(insert.bindBlob(1, "real-as-float") && insert.bindText(2, "float") &&
                insert.bindDouble(3, 0.5));
    ASSERT_TRUE(insert.run());
  }
  auto store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("coins"), 7);
  EXPECT_EQ(store->getInt("too-big"), 0);
  EXPECT_EQ(store->snapshot().size(), 1u);
  EXPECT_TRUE(logs.has(LogLevel::Warning, "too-big"));
  EXPECT_TRUE(logs.has(LogLevel::Warning, "word-as-int"));
  EXPECT_TRUE(logs.has(LogLevel::Warning, "real-as-float"));
  store->setInt("too-big", 3);
  // A second store reads the file afresh, so this shows the row on disk was replaced and not just
  // the first store's mirror.
  EXPECT_EQ(open()->getInt("too-big"), 3) << "a skipped row is replaced by the next write";
}

// The local game-services data will keep its own table in this file on its own connection.
TEST_F(SqlitePreferenceStoreTest, AnotherFacilityCanKeepItsTableInTheSameFile) {
  auto store = open();
  ASSERT_NE(store, nullptr);
  store->setInt("coins", 3);
  {
    SqliteDatabase services;
    ASSERT_TRUE(services.open(store->path()));
    ASSERT_TRUE(services.exec("CREATE TABLE achievements (id TEXT PRIMARY KEY, unlocked INTEGER NOT NULL)"));
    SqliteStatement unlock = services.prepare("INSERT INTO achievements VALUES (?1, ?2)");
    ASSERT_TRUE(unlock.bindText(1, "first-city") && unlock.bindInt(2, 1) && unlock.run());
    store->setInt("coins", 4);
  }
  store.reset();
  auto reopened = open();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->getInt("coins"), 4);
  SqliteDatabase services;
  ASSERT_TRUE(services.open(path));
  EXPECT_EQ(services.queryInt("SELECT unlocked FROM achievements WHERE id = 'first-city'").value_or(-1), 1);
}

}  // namespace
}  // namespace ww
