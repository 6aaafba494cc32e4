// The local game-services client, shaped like a platform social back end but kept
// on this device. Owns start-up and sign-in, achievement progress, posted scores and
// the rival board, and which in-game panel is open with its rows. Not where records
// live (a GameServicesStore), drawing the panels, or any network. Depends on core,
// and on prefs' SQLite wrapper in its backend only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_services/GameServicesStore.h"
#include "platform/game_services/GameServicesTypes.h"

namespace ww {

// Every completion runs before the call returns, with success=false for
// anything refused: not initialised, not signed in, an empty id, a percent
// that is not a number, or a store that could not keep the record. Nothing
// throws. Any non-empty achievement or leaderboard id is accepted: the client
// has no catalogue, so an id is known once something is reported for it.
// The runner registers it: engine.setService<GameServices>(&services).
class GameServices {
 public:
  using Completion = std::function<void(bool success)>;  // may be empty

  explicit GameServices(std::unique_ptr<GameServicesStore> store = nullptr);  // null: a memory store
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // ---- start-up ------------------------------------------------------------
  bool initialise(const GameServicesConfig& config = {});  // true the first time; later: false, logged, no effect
  int initialiseCount() const { return initialiseCount_; }  // times it really initialised: 0 or 1
  bool isInitialised() const { return initialiseCount_ > 0; }
  bool activate();                                   // become the social back end; false before initialise
  bool isActive() const { return active_; }
  void authenticate(const Completion& done);         // needs initialise and activate; true once signed in
  bool isSignedIn() const { return signedIn_; }
  void signOut() { signedIn_ = false; closePanel(); }
  const std::string& playerName() const { return playerName_; }
  void setPlayerName(std::string name) { playerName_ = std::move(name); }  // "You" at start
  void setSignInRefused(bool refused) { signInRefused_ = refused; }       // test hook: the player declines

  // ---- reporting (signed in only) -------------------------------------------
  // percent is clamped to 0..100 and only ever raises the stored progress;
  // 100 unlocks for good. Reporting less than what is stored still succeeds.
  void reportProgress(std::string_view achievementId, double percent, const Completion& done);
  void reportScore(int64_t score, std::string_view leaderboardId, const Completion& done);  // every post kept

  // ---- reading back (any time) ------------------------------------------------
  std::optional<AchievementRecord> achievement(std::string_view achievementId) const;
  std::vector<AchievementRecord> achievements() const;                      // by id
  std::vector<int64_t> postedScores(std::string_view leaderboardId) const;  // in posting order
  std::optional<int64_t> bestScore(std::string_view leaderboardId) const;
  // The rivals and the local player's best (if any), best first; the player
  // ranks above a rival with the same score. Ranks run 1, 2, 3...
  std::vector<LeaderboardRow> leaderboard(std::string_view leaderboardId) const;
  bool persistent() const { return store_->persistent(); }

  // ---- the achievements the game declares ------------------------------------
  void declareAchievements(std::vector<AchievementInfo> declared) { declared_ = std::move(declared); }
  // Every declared achievement in declared order, then any other reported id by id.
  std::vector<AchievementListing> achievementListing() const;

  // ---- in-game panels (signed in only) ----------------------------------------
  bool showAchievementsUI();                                // false when not signed in
  bool showLeaderboardUI(std::string_view leaderboardId = {});  // "": every board posted to
  void closePanel();
  GameServicesPanel openPanel() const { return panel_; }
  std::vector<AchievementRecord> achievementRows() const;   // what the achievements panel lists (empty when closed)
  std::vector<LeaderboardTable> leaderboardTables() const;  // what the leaderboard panel lists (empty when closed)

 private:
  static void finish(const Completion& done, bool success);
  bool refuseUnlessSignedIn(const char* what, const Completion& done) const;

  std::unique_ptr<GameServicesStore> store_;
  std::map<std::string, AchievementRecord, std::less<>> achievements_;
  std::vector<AchievementInfo> declared_;
  std::map<std::string, std::vector<int64_t>, std::less<>> scores_;
  int initialiseCount_ = 0;
  bool active_ = false;
  bool signedIn_ = false;
  bool signInRefused_ = false;
  std::string playerName_ = "You";
  GameServicesPanel panel_ = GameServicesPanel::None;
  std::string panelBoard_;  // "" with the leaderboard panel: every board
};

// The GameServices registered with the current engine
// (engine.setService<GameServices>(...)), or null.
GameServices* gameServices();

}  // namespace ww
