// Achievement and score items, both ways.
#include "platform/game_services/KeyValueGameServicesStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/BitCast.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefItemCodec.h"

namespace ww {
namespace {

// Score 9 is saved as 0000000009 and score 10 as 0000000010. Without the zeros, "10" would sort
// before "9".
constexpr int kScoreDigits = 10;  // zero-padded, so names sort in posting order

std::vector<std::string> sortedNamesUnder(const KeyValueStorage& storage, const std::string& prefix) {
  std::vector<std::string> found;
  for (std::string& item : storage.names())
    if (item.compare(0, prefix.size(), prefix) == 0) found.push_back(std::move(item));
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<AchievementRecord> decodeAchievement(std::string_view id, std::string_view text) {
  std::optional<std::string> bytes = unescapeBytes(id);
  // The text is exactly 18 characters: 16 hex digits holding the bits of the percent, a bar, and 0
  // or 1 for unlocked. An unlocked 100 is 4059000000000000|1. Keeping the bits brings the double
  // back without rounding.
  if (!bytes || text.size() != 18 || text[16] != '|' || (text[17] != '0' && text[17] != '1')) return std::nullopt;
  std::optional<uint64_t> bits = parseWhole<uint64_t>(text.substr(0, 16), 16);
  if (!bits) return std::nullopt;
  return AchievementRecord{std::move(*bytes), bitCast<double>(*bits), text[17] == '1'};
}

std::optional<ScoreRecord> decodeScore(std::string_view text) {
  // The score after the last bar never holds a bar itself, so searching from the end finds the
  // separator whatever the board id contains.
  const size_t bar = text.rfind('|');
  if (bar == std::string_view::npos) return std::nullopt;
  std::optional<std::string> board = unescapeBytes(text.substr(0, bar));
  std::optional<int64_t> score = parseWhole<int64_t>(text.substr(bar + 1), 10);
  if (!board || !score) return std::nullopt;
  return ScoreRecord{std::move(*board), *score};
}

void warnSkipped(const std::string& item) {
  log::warning(fmt::format("game services: skipped the saved item '{}': it does not decode", escapeBytes(item)));
}

}  // namespace

// Only a reference to storage is kept, so the storage must outlive this store.
KeyValueGameServicesStore::KeyValueGameServicesStore(KeyValueStorage& storage, std::string name)
    : storage_(storage), name_(std::move(name)) {}

std::vector<AchievementRecord> KeyValueGameServicesStore::loadAchievements() {
  std::vector<AchievementRecord> records;
  const std::string prefix = achievementPrefix();
  for (const std::string& item : sortedNamesUnder(storage_, prefix)) {
    // An item whose value is missing reads as empty text, fails to decode and is skipped with a
    // warning, while the others still load.
    auto record = decodeAchievement(std::string_view(item).substr(prefix.size()), storage_.get(item).value_or(""));
    if (record) records.push_back(std::move(*record));
    else warnSkipped(item);
  }
  return records;
}

std::vector<ScoreRecord> KeyValueGameServicesStore::loadScores() {
  std::vector<ScoreRecord> records;
  // Sorted names give posting order, which GameServices relies on.
  for (const std::string& item : sortedNamesUnder(storage_, scorePrefix())) {
    auto record = decodeScore(storage_.get(item).value_or(""));
    if (record) records.push_back(std::move(*record));
    else warnSkipped(item);
  }
  return records;
}

bool KeyValueGameServicesStore::saveAchievement(const AchievementRecord& record) {
  // Must stay in step with decodeAchievement: the width of 16 keeps leading zeros, and the reader
  // counts on that fixed length.
  const std::string text = fmt::format("{:016x}|{}", bitCast<uint64_t>(record.percent), record.unlocked ? 1 : 0);
  return storage_.set(achievementPrefix() + escapeBytes(record.id), text);
}

bool KeyValueGameServicesStore::addScore(const ScoreRecord& record) {
  const std::vector<std::string> posted = sortedNamesUnder(storage_, scorePrefix());
  size_t next = 0;
  if (!posted.empty()) {
    // Numbers on from the last name, not from the count. With items 0 and 2 present the next is 3,
    // where the count would give 2 and overwrite a score.
    auto last = parseWhole<size_t>(std::string_view(posted.back()).substr(scorePrefix().size()), 10);
    next = last ? *last + 1 : posted.size();
  }
  const std::string item = fmt::format("{}{:0{}}", scorePrefix(), next, kScoreDigits);
  return storage_.set(item, fmt::format("{}|{}", escapeBytes(record.leaderboardId), record.score));
}

}  // namespace ww
