// A saved-state file the store can't trust is moved aside byte for byte, never overwritten,
// and the game goes on with a fresh store at the same path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/backend/DamagedStoreMover.h"
#include "platform/prefs/backend/SqliteDatabase.h"
#include "platform/prefs/backend/SqlitePreferenceStore.h"

namespace ww {
namespace {

using test::LogCapture;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Gives the preference opener files it can't use and checks what becomes of them. Each damage kind
// is a generator of file bytes; the test writes them at the store path, opens it, then looks in
// the folder for the file moved aside and compares the two. Other tests cover repeated damage, the
// names and side files of the move itself, and a lock or an unusable folder, where the run falls
// back to memory. A store has to be closed before its file is read or replaced, which the inner
// scopes and short-lived temporaries see to.
std::vector<std::string> movedAsideFiles(const TempDir& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    // Side files begin with the moved store's name too, so without this test one damaged store
    // with a -wal would count as two.
    bool sideFile = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with("prefs.sqlite3.damaged-") && !sideFile) found.push_back(entry.path().string());
  }
  // Directory iteration has no set order; sorting gives callers a stable one.
  std::sort(found.begin(), found.end());
  return found;
}

// The C++ standard fixes this generator's sequence, so a seed gives the same bytes on each run and
// platform.
std::string randomBytes(size_t size, uint32_t seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
  return bytes;
}

// A real store of ours with enough rows to span many pages, read back as bytes.
std::string realStoreBytes(const TempDir& dir) {
  std::string path = dir.file("real.sqlite3");
  {
    auto store = SqlitePreferenceStore::open(path).store;
    // 400 texts of 300 bytes come to at least 120000 bytes, so a cut at half the file falls well
    // inside the data.
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
  }
  std::string bytes = readBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// Our store sharing its file with another facility's table, whose last pages are then
// overwritten: the prefs rows still read, only the integrity check can see the damage.
std::string storeWithDamagedNeighbourTable(const TempDir& dir) {
  std::string path = dir.file("shared.sqlite3");
  {
    auto store = SqlitePreferenceStore::open(path).store;
    store->setInt("coins", 3);
    SqliteDatabase services;
    EXPECT_TRUE(services.open(path));
    // One transaction holds the table and its 300 rows. They come after the store has made its own
    // table, so their pages are added behind it, and 90000 bytes of text leave ample room for the
    // 8192 that get overwritten.
    EXPECT_TRUE(services.exec("BEGIN; CREATE TABLE scores (board TEXT, score INTEGER)"));
    SqliteStatement insert = services.prepare("INSERT INTO scores VALUES (?1, ?2)");
    for (int i = 0; i < 300; ++i) {
      EXPECT_TRUE(insert.bindText(1, std::string(300, 'a' + i % 26)) && insert.bindInt(2, i) && insert.run());
    }
    EXPECT_TRUE(services.exec("COMMIT"));
  }
  std::string bytes = readBytes(path);
  std::filesystem::remove(path);
  const size_t damaged = 8192;
  // The length stays as it was, so the file's size doesn't give the damage away as it may for the
  // truncated store.
  return bytes.substr(0, bytes.size() - damaged) + randomBytes(damaged, 7);
}

std::string databaseBytes(const TempDir& dir, const char* schema) {
  std::string path = dir.file("other.db");
  {
    SqliteDatabase other;
    EXPECT_TRUE(other.open(path));
    EXPECT_TRUE(other.exec(schema));
  }
  std::string bytes = readBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// The name becomes part of a test name, which googletest limits to letters, digits and
// underscores. The generator may use the folder for scratch files but has to remove them before it
// returns.
struct Damage {
  const char* name;
  std::function<std::string(const TempDir&)> bytes;
};

// The kinds range from no database at all to a readable one with the wrong contents.
// HeaderThenGarbage passes a length of 16 to keep the NUL that ends SQLite's header text; 16 +
// 4080 makes 4096 bytes.
const Damage kDamages[] = {
    {"RandomBytes", [](const TempDir&) { return randomBytes(8192, 1234); }},
    {"TruncatedStore",
     [](const TempDir& dir) {
       std::string bytes = realStoreBytes(dir);
       return bytes.substr(0, bytes.size() / 2);
     }},
    {"DamagedNeighbourTable", storeWithDamagedNeighbourTable},
    {"TextFile", [](const TempDir&) { return std::string("coins=100\ngems=5\nday=3/7/2024\n"); }},
    {"HeaderThenGarbage",
     [](const TempDir&) { return std::string("SQLite format 3\0", 16) + randomBytes(4080, 99); }},
    {"SomeoneElsesDatabase",
     [](const TempDir& dir) { return databaseBytes(dir, "CREATE TABLE notes (id INTEGER, body TEXT)"); }},
    {"PrefsTableOfOtherColumns",
     [](const TempDir& dir) {
       return databaseBytes(dir,
                            "CREATE TABLE prefs (name TEXT, score REAL);"
                            "PRAGMA application_id = 1465339974; PRAGMA user_version = 1;");
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStore : public ::testing::TestWithParam<Damage> {
 protected:
  TempDir dir;
  std::string path = dir.file("prefs.sqlite3");
  LogCapture logs;
};

TEST_P(DamagedStore, IsMovedAsideIntactAndAFreshStoreTakesItsPlace) {
  const std::string damaged = GetParam().bytes(dir);
  // SQLite takes an empty file for a new database, so empty bytes would test nothing.
  ASSERT_FALSE(damaged.empty());
  writeBytes(path, damaged);

  auto store = openPreferenceStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(preferenceDatabasePath(*store), path) << "expected a fresh file store, not the memory fallback";
  EXPECT_TRUE(store->snapshot().empty());

  std::vector<std::string> moved = movedAsideFiles(dir);
  ASSERT_EQ(moved.size(), 1u);
  // Compared inside EXPECT_TRUE so that a mismatch doesn't print kilobytes of binary.
  EXPECT_TRUE(readBytes(moved[0]) == damaged) << "moved-aside bytes differ";
  EXPECT_TRUE(logs.has(LogLevel::Error, moved[0]));

  store->setInt("coins", 5);
  store.reset();
  EXPECT_EQ(openPreferenceStore(path)->getInt("coins"), 5);
  EXPECT_EQ(movedAsideFiles(dir).size(), 1u) << "the fresh store was taken for damaged";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

TEST(DamagedStoreAgain, ASecondDamageKeepsTheFirstMovedAsideFile) {
  TempDir dir;
  std::string path = dir.file("prefs.sqlite3");
  LogCapture logs;
  writeBytes(path, "first damage");
  // The returned store is dropped at once, which closes the fresh file before the next line
  // replaces it.
  openPreferenceStore(path);
  writeBytes(path, "second damage");
  openPreferenceStore(path);

  std::vector<std::string> moved = movedAsideFiles(dir);
  ASSERT_EQ(moved.size(), 2u);
  std::vector<std::string> contents = {readBytes(moved[0]), readBytes(moved[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

// Same second on the clock: the later move takes the next counter, never the taken name.
TEST(DamagedStoreMover, TakesTheNextFreeNameAndBringsTheSideFiles) {
  TempDir dir;
  std::string path = dir.file("prefs.sqlite3");
  // One timestamp for all three moves makes their names collide and forces the counter: the plain
  // name, then -2, then -3.
  const std::time_t when = 1700000000;
  std::string failure;

  writeBytes(path, "one");
  std::optional<std::string> first = moveDamagedStoreAside(path, when, &failure);
  ASSERT_TRUE(first) << failure;
  EXPECT_NE(first->find(".damaged-"), std::string::npos);

  writeBytes(path, "two");
  // SQLite pairs these files with a database by name. Left behind, an old -wal or -journal could
  // be applied to the fresh store at this path.
  writeBytes(path + "-wal", "two-wal");
  writeBytes(path + "-shm", "two-shm");
  std::optional<std::string> second = moveDamagedStoreAside(path, when, &failure);
  ASSERT_TRUE(second) << failure;
  EXPECT_EQ(*second, *first + "-2");

  writeBytes(path, "three");
  writeBytes(path + "-journal", "three-journal");
  std::optional<std::string> third = moveDamagedStoreAside(path, when, &failure);
  ASSERT_TRUE(third) << failure;
  EXPECT_EQ(*third, *first + "-3");

  EXPECT_EQ(readBytes(*first), "one");
  EXPECT_EQ(readBytes(*second), "two");
  EXPECT_EQ(readBytes(*second + "-wal"), "two-wal");
  EXPECT_EQ(readBytes(*second + "-shm"), "two-shm");
  EXPECT_EQ(readBytes(*third), "three");
  EXPECT_EQ(readBytes(*third + "-journal"), "three-journal");
  for (const char* left : {"", "-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(path + left)) << left;
}

// A lock held by someone else says nothing about the file: it stays where it is, untouched.
TEST(UnusableStore, ALockedStoreIsLeftAloneAndTheRunUsesMemory) {
  TempDir dir;
  std::string path = dir.file("prefs.sqlite3");
  openPreferenceStore(path)->setInt("coins", 9);
  SqliteDatabase holder;
  ASSERT_TRUE(holder.open(path));
  // Exclusive locking mode keeps the file lock between transactions, and BEGIN EXCLUSIVE takes it
  // right away.
  ASSERT_TRUE(holder.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"));

  LogCapture logs;
  auto store = openPreferenceStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(preferenceDatabasePath(*store), "");
  EXPECT_TRUE(logs.has(LogLevel::Error, path));
  store->setInt("coins", 1);
  EXPECT_EQ(store->getInt("coins"), 1);
  EXPECT_TRUE(movedAsideFiles(dir).empty());

  ASSERT_TRUE(holder.exec("COMMIT"));
  // In exclusive locking mode COMMIT doesn't give the lock up; closing the connection does.
  holder.close();
  // 9 and not 1: the value set while the file was locked stayed in memory.
  EXPECT_EQ(openPreferenceStore(path)->getInt("coins"), 9);
}

TEST(UnusableStore, AFolderThatCantBeMadeFallsBackToMemory) {
  TempDir dir;
  writeBytes(dir.file("blocker"), "a file where a folder should be");
  // No folder can be made beneath a plain file, so creating this path fails whatever the user's
  // permissions.
  std::string path = dir.file("blocker/whirlwind/prefs.sqlite3");
  LogCapture logs;
  auto store = openPreferenceStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(preferenceDatabasePath(*store), "");
  EXPECT_TRUE(logs.has(LogLevel::Error, path));
  store->setFloat("recorde", 12.5f);
  EXPECT_EQ(store->getFloat("recorde"), 12.5f);
  EXPECT_EQ(readBytes(dir.file("blocker")), "a file where a folder should be");
}

}  // namespace
}  // namespace ww
