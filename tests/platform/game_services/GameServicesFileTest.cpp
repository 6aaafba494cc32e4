// The game services' tables in the saved-state file: kept across reopening,
// beside the preference store without disturbing it, with outside values
// bound as parameters, and never written into a file that is not ours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/game_services/GameServices.h"
#include "platform/game_services/backend/SqliteGameServicesStore.h"
#include "platform/prefs/PreferenceFile.h"

using namespace ww;
using ww::testing::ScratchFolder;

namespace {

// The order matters: activate() needs initialise() first, and authenticate() needs both. The null
// completion is allowed.
void signIn(GameServices& services) {
  services.initialise();
  services.activate();
  services.authenticate(nullptr);
}

// Binary mode keeps the bytes as they are on disk, so two readings can be compared to show that a
// refused file was not written to.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameServicesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    // The sink holds a pointer to this fixture, so TearDown() has to remove it before the fixture
    // is destroyed. Only errors are collected; lower levels pass unnoticed.
    log::setSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override { log::setSink(nullptr); }

  // Must stay above path, whose initialiser calls it: members are set up in the order they are
  // declared.
  ScratchFolder folder;
  std::string path = folder.file("prefs.sqlite3");
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(GameServicesFileTest, ProgressAndScoresSurviveReopeningTheSameFile) {
  // Pasted into a statement, this id would close the quoted text and drop the scores table. Bound
  // as a parameter it is plain text, so it must come back character for character.
  const std::string trickyId = "x'); DROP TABLE game_services_scores; --";
  {
    auto prefs = openPreferenceStore(path);
    prefs->setInt("coins", 120);
    // The services open the preference store's own file, so two connections share it from here on.
    GameServices services(openGameServicesStore(preferenceDatabasePath(*prefs)));
    ASSERT_TRUE(services.persistent());
    signIn(services);
    bool unlocked = false;
    // The completion may write to a local by reference because it runs before reportProgress()
    // returns.
    services.reportProgress("first_win", 100, [&](bool ok) { unlocked = ok; });
    EXPECT_TRUE(unlocked);
    services.reportProgress(trickyId, 25, nullptr);
    services.reportScore(4100, "high_scores", nullptr);
    // Lower than the score before it, yet kept: the store holds every posted score in posting
    // order and not just the best.
    services.reportScore(3900, "high_scores", nullptr);
    services.reportScore(-7, trickyId, nullptr);
  }
  // The block above has closed both connections, so everything read from here on comes from the
  // file.
  auto prefs = openPreferenceStore(path);
  EXPECT_EQ(prefs->getInt("coins"), 120) << "the preference store must still accept the file";
  EXPECT_EQ(prefs->snapshot().size(), 1u) << "nothing of the game services in the player's keys";

  GameServices reopened(openGameServicesStore(preferenceDatabasePath(*prefs)));
  EXPECT_EQ(reopened.achievement("first_win"), (AchievementRecord{"first_win", 100, true}));
  EXPECT_EQ(reopened.achievement(trickyId), (AchievementRecord{trickyId, 25, false}));
  EXPECT_EQ(reopened.postedScores("high_scores"), (std::vector<int64_t>{4100, 3900}));
  EXPECT_EQ(reopened.postedScores(trickyId), (std::vector<int64_t>{-7}));
  EXPECT_EQ(reopened.initialiseCount(), 0) << "initialising is per run, not saved";
  EXPECT_FALSE(reopened.isSignedIn());
  EXPECT_TRUE(errors.empty());
}

TEST_F(GameServicesFileTest, WritesFromBothConnectionsInterleave) {
  auto prefs = openPreferenceStore(path);
  GameServices services(openGameServicesStore(preferenceDatabasePath(*prefs)));
  signIn(services);
  // Both connections stay open and take turns writing. If either held its lock after a write, the
  // other's next write would fail, so each round is checked by itself.
  for (int round = 0; round < 20; ++round) {
    prefs->setInt("round", round);
    bool kept = false;
    services.reportScore(round, "rounds", [&](bool ok) { kept = ok; });
    ASSERT_TRUE(kept) << "round " << round;
  }
  EXPECT_TRUE(errors.empty());
  GameServices reopened(openGameServicesStore(path));
  EXPECT_EQ(reopened.postedScores("rounds").size(), 20u);
}

TEST_F(GameServicesFileTest, AMissingFileIsNotCreated) {
  auto store = openGameServicesStore(path);
  // The caller still gets a usable store, one that keeps nothing after the run, and the single
  // logged error tells of it.
  EXPECT_FALSE(store->persistent());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(errors.size(), 1u);
  auto prefs = openPreferenceStore(path);
  EXPECT_NE(preferenceDatabasePath(*prefs), "") << "the preference store still makes its file there";
}

TEST_F(GameServicesFileTest, AFileThatIsNotTheSavedStateIsLeftUntouched) {
  {
    std::ofstream out(path, std::ios::binary);
    out << "not a database, just some bytes the player put there";
  }
  // The stream was closed with its block, so these are the complete bytes on disk.
  const std::string before = fileBytes(path);
  EXPECT_FALSE(openGameServicesStore(path)->persistent());
  EXPECT_EQ(fileBytes(path), before);
}

TEST_F(GameServicesFileTest, SomeOtherDatabaseIsRefusedWithoutWritingToIt) {
  {
    // An ordinary SQLite database: empty, no application id.
    SqliteDatabase other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec("CREATE TABLE notes (body TEXT)"));
  }
  // Read after the database is closed, so that closing it cannot account for a difference.
  const std::string before = fileBytes(path);
  // Opened directly here, because openGameServicesStore() puts another store in place of a failed
  // one and does not return the reason.
  SqliteGameServicesStore::OpenResult opened = SqliteGameServicesStore::open(path);
  EXPECT_EQ(opened.store, nullptr);
  EXPECT_NE(opened.reason.find("application id"), std::string::npos) << opened.reason;
  EXPECT_EQ(fileBytes(path), before);
}

TEST_F(GameServicesFileTest, AnEmptyPathGivesAMemoryStoreWithoutComplaint) {
  EXPECT_FALSE(openGameServicesStore("")->persistent());
  EXPECT_TRUE(errors.empty());
}
