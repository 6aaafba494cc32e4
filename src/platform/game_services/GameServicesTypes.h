// The plain values of the local game services: the (empty) configuration,
// stored records, and the rows the in-game panels draw. No behaviour here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ww {

// What initialise() is given. Offline there is nothing to choose; the type
// keeps the call shape of a platform client.
struct GameServicesConfig {};

struct AchievementRecord {
  std::string id;
  double percent = 0;     // the highest progress reported, 0..100
  bool unlocked = false;  // reached 100 at some point; never goes back
  friend bool operator==(const AchievementRecord&, const AchievementRecord&) = default;
};

struct ScoreRecord {
  std::string leaderboardId;
  int64_t score = 0;
  friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// An achievement the game declares, so the panel can list it while still locked.
struct AchievementInfo {
  std::string id;
  std::string englishName;
  std::string portugueseName;
};

// One line of the achievements panel: what was declared and what was reported.
struct AchievementListing {
  AchievementInfo info;      // names empty for an id reported but never declared
  AchievementRecord record;  // percent 0, locked, for one never reported
};

enum class GameServicesPanel { None, Achievements, Leaderboard };

struct LeaderboardRow {
  int rank = 0;  // 1 for the top row
  std::string playerName;
  int64_t score = 0;
  bool isLocalPlayer = false;
  friend bool operator==(const LeaderboardRow&, const LeaderboardRow&) = default;
};

struct LeaderboardTable {
  std::string leaderboardId;
  std::vector<LeaderboardRow> rows;  // best first
};

}  // namespace ww
