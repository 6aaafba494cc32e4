// The client's rules: start-up order, progress and score bookkeeping over the
// store, the rival table and the panel state.
#include "platform/game_services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/game_services/MemoryGameServicesStore.h"

namespace ww {
namespace {

struct Rival {
  const char* name;
  int64_t score;
};

// Local players to beat, the same on every board so a run replays exactly.
constexpr Rival kRivals[] = {
    {"Marina", 9000}, {"Otavio", 6500}, {"Lia", 4200}, {"Rafael", 2100}, {"Bia", 800},
};

}  // namespace

// A null store is replaced here, so the other methods use store_ without checking it. Everything
// saved is read once into the maps, which answer all later reads.
GameServices::GameServices(std::unique_ptr<GameServicesStore> store)
    : store_(store ? std::move(store) : std::make_unique<MemoryGameServicesStore>()) {
  for (AchievementRecord& record : store_->loadAchievements()) {
    // The map key needs a string of its own, because the whole record, id included, is moved into
    // the value.
    std::string id = record.id;
    achievements_[std::move(id)] = std::move(record);
  }
  // loadScores gives posting order, and appending keeps that order for each board.
  for (const ScoreRecord& record : store_->loadScores()) scores_[record.leaderboardId].push_back(record.score);
}

// Calling an empty std::function throws, so every completion goes through this check.
void GameServices::finish(const Completion& done, bool success) {
  if (done) done(success);
}

bool GameServices::initialise(const GameServicesConfig& /*config*/) {
  if (isInitialised()) {
    log::info("game services: already initialised; the second call changes nothing");
    return false;
  }
  ++initialiseCount_;
  return true;
}

bool GameServices::activate() {
  if (!isInitialised()) {
    log::warning("game services: activate() before initialise()");
    return false;
  }
  // Set only after initialise() has succeeded, so an active client is also an initialised one.
  active_ = true;
  return true;
}

void GameServices::authenticate(const Completion& done) {
  if (!isInitialised() || !active_) {
    log::warning("game services: sign-in before initialise() and activate()");
    finish(done, false);
    return;
  }
  // A refusal reports false but leaves signedIn_ as it was; only signOut() clears it.
  if (signInRefused_) {
    finish(done, false);
    return;
  }
  signedIn_ = true;
  finish(done, true);
}

// True means the caller must stop. The completion has already run by then, so the caller must not
// run it again.
bool GameServices::refuseUnlessSignedIn(const char* what, const Completion& done) const {
  if (signedIn_) return false;
  log::info(fmt::format("game services: {} ignored: not signed in", what));
  finish(done, false);
  return true;
}

void GameServices::reportProgress(std::string_view achievementId, double percent, const Completion& done) {
  if (refuseUnlessSignedIn("progress", done)) return;
  // NaN compares false with every number, so neither the clamp nor the max below could put it in
  // order.
  if (achievementId.empty() || std::isnan(percent)) {
    log::warning(fmt::format("game services: progress {} for achievement \"{}\" refused", percent, achievementId));
    finish(done, false);
    return;
  }
  // Builds the merged record before anything is saved. With 60 stored, a report of 40 ends as 60
  // and changes nothing, while 150 is clamped to 100 and unlocks.
  AchievementRecord next{std::string(achievementId), std::clamp(percent, 0.0, 100.0), false};
  auto kept = achievements_.find(achievementId);
  if (kept != achievements_.end()) {
    next.percent = std::max(next.percent, kept->second.percent);
    next.unlocked = kept->second.unlocked;
  }
  next.unlocked = next.unlocked || next.percent >= 100;
  // The first report for an id always goes on to the store, even at 0 percent, since there is no
  // kept record to equal.
  if (kept != achievements_.end() && next == kept->second) {
    finish(done, true);  // nothing new to keep
    return;
  }
  // The store comes first. If it cannot keep the record, the map still holds the old progress, and
  // what the client shows matches what was saved.
  if (!store_->saveAchievement(next)) {
    finish(done, false);
    return;
  }
  achievements_[next.id] = next;
  finish(done, true);
}

void GameServices::reportScore(int64_t score, std::string_view leaderboardId, const Completion& done) {
  if (refuseUnlessSignedIn("score", done)) return;
  if (leaderboardId.empty()) {
    log::warning("game services: score with no leaderboard id refused");
    finish(done, false);
    return;
  }
  ScoreRecord record{std::string(leaderboardId), score};
  // Same order as for progress: a score enters the list in memory only once the store has kept it.
  // Lower and repeated scores are added too.
  if (!store_->addScore(record)) {
    finish(done, false);
    return;
  }
  scores_[record.leaderboardId].push_back(score);
  finish(done, true);
}

std::optional<AchievementRecord> GameServices::achievement(std::string_view achievementId) const {
  auto it = achievements_.find(achievementId);
  if (it == achievements_.end()) return std::nullopt;
  return it->second;
}

std::vector<AchievementRecord> GameServices::achievements() const {
  std::vector<AchievementRecord> all;
  for (const auto& [id, record] : achievements_) all.push_back(record);
  return all;
}

std::vector<int64_t> GameServices::postedScores(std::string_view leaderboardId) const {
  auto it = scores_.find(leaderboardId);
  return it == scores_.end() ? std::vector<int64_t>{} : it->second;
}

std::optional<int64_t> GameServices::bestScore(std::string_view leaderboardId) const {
  auto it = scores_.find(leaderboardId);
  // max_element on an empty list returns end(), which must not be dereferenced.
  if (it == scores_.end() || it->second.empty()) return std::nullopt;
  return *std::max_element(it->second.begin(), it->second.end());
}

std::vector<LeaderboardRow> GameServices::leaderboard(std::string_view leaderboardId) const {
  std::vector<LeaderboardRow> rows;
  for (const Rival& rival : kRivals) rows.push_back({0, rival.name, rival.score, false});
  // However many scores were posted, the player gets one row, and none on a board without posts.
  // Ranks stay 0 until the rows are sorted.
  if (std::optional<int64_t> best = bestScore(leaderboardId)) rows.push_back({0, playerName_, *best, true});
  // Higher scores come first, and on a tie the player does. A best of 4200 takes rank 3 behind
  // 9000 and 6500, and the rival with 4200 gets rank 4.
  std::stable_sort(rows.begin(), rows.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.isLocalPlayer && !b.isLocalPlayer;
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i + 1);
  return rows;
}

std::vector<AchievementListing> GameServices::achievementListing() const {
  std::vector<AchievementListing> listing;
  for (const AchievementInfo& info : declared_) {
    // A declared achievement with no report still gets a row, at 0 percent and locked.
    AchievementRecord record = achievement(info.id).value_or(AchievementRecord{info.id, 0, false});
    listing.push_back({info, std::move(record)});
  }
  for (const auto& entry : achievements_) {
    const std::string& id = entry.first;  // a plain name: clang 14 lambdas cannot capture a structured binding
    // Leaves out ids the first loop has already listed.
    const bool declared = std::any_of(declared_.begin(), declared_.end(), [&](const AchievementInfo& d) { return d.id == id; });
    if (!declared) listing.push_back({AchievementInfo{id, {}, {}}, entry.second});
  }
  return listing;
}

bool GameServices::showAchievementsUI() {
  // There is no completion to run here, so nullptr becomes an empty one and finish() skips it.
  if (refuseUnlessSignedIn("achievements panel", nullptr)) return false;
  panel_ = GameServicesPanel::Achievements;
  // Drops the board left by an earlier leaderboard panel, since only one panel is open at a time.
  panelBoard_.clear();
  return true;
}

bool GameServices::showLeaderboardUI(std::string_view leaderboardId) {
  if (refuseUnlessSignedIn("leaderboard panel", nullptr)) return false;
  panel_ = GameServicesPanel::Leaderboard;
  panelBoard_ = std::string(leaderboardId);
  return true;
}

void GameServices::closePanel() {
  panel_ = GameServicesPanel::None;
  panelBoard_.clear();
}

// Built from the current records on each call, so progress reported while the panel is open
// appears the next time this is asked.
std::vector<AchievementRecord> GameServices::achievementRows() const {
  if (panel_ != GameServicesPanel::Achievements) return {};
  return achievements();
}

std::vector<LeaderboardTable> GameServices::leaderboardTables() const {
  if (panel_ != GameServicesPanel::Leaderboard) return {};
  // A named board gives one table even if nothing was posted to it, and then it lists only the
  // rivals. With no name, only boards that have posts appear.
  if (!panelBoard_.empty()) return {{panelBoard_, leaderboard(panelBoard_)}};
  std::vector<LeaderboardTable> tables;
  for (const auto& [id, posted] : scores_) tables.push_back({id, leaderboard(id)});
  return tables;
}

GameServices* gameServices() {
  // There may be no current engine, so callers must check the result for null.
  Engine* engine = Engine::current();
  return engine ? engine->service<GameServices>() : nullptr;
}

}  // namespace ww
