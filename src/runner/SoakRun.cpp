// The soak loop, its invariants and its figures.
#include "runner/SoakRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceFile.h"
#include "progression/LevelRule.h"
#include "runner/HeadlessRun.h"

namespace ww {
namespace {

// Plays bot matches back to back in one process and checks the saved state each one leaves.
// Soak::run snapshots the store once, then gives each match a copy of the options with its own map
// and seed, and compares the state that match returns with the one before it. Violations are
// counted and printed to stderr without stopping the loop; the summary goes to stdout, and the
// count decides between exit codes 0 and 1.
constexpr const char* kMaps[] = {"City", "MegaCity", "FreeMode1"};
constexpr size_t kMapCount = std::size(kMaps);
constexpr int32_t kLevelCap = 50;
// Memory is compared with the most seen over the second round of maps (the
// first fills caches); growth past this much, and past a quarter, is a leak.
constexpr double kMemorySlackMb = 32;

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes are 100 MB.
// If the file cannot be read, the result is 0.
double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

using Values = std::map<std::string, PrefValue>;

Values byKey(const std::vector<PrefEntry>& entries) {
  Values values;
  for (const PrefEntry& e : entries) values[e.key] = e.value;
  return values;
}

// A missing key, or one of another kind, reads as 0, so a fresh store counts as no coins, level 0
// and no XP.
int32_t intOf(const Values& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return 0;
  const int32_t* number = std::get_if<int32_t>(&it->second);
  return number ? *number : 0;
}

// All the experience a level and its XP stand for.
int64_t totalExperience(int32_t level, int32_t xp) {
  int64_t total = xp;
  for (int32_t l = 0; l < level; ++l) total += LevelRule::requirement(l);
  return total;
}

class Soak {
 public:
  explicit Soak(const RunOptions& options) : options_(options) {}

  int run() {
    const std::string path = options_.prefsPath.empty() ? defaultPreferencesPath() : options_.prefsPath;
    // The store is held open only for this snapshot: the temporary handle is gone before the first
    // match runs.
    Values before = byKey(openPreferenceStore(path)->snapshot());
    const uint32_t firstSeed = options_.seed.value_or(1);
    const auto start = std::chrono::steady_clock::now();
    for (int match = 0; match < options_.soak; ++match) {
      // Changes go to a copy, so options_ stays as given. Clearing the actions leaves the bot to
      // play without a script.
      RunOptions one = options_;
      one.scene = kMaps[static_cast<size_t>(match) % kMapCount];
      one.seed = firstSeed + static_cast<uint32_t>(match);
      one.bot = true;
      one.actions.clear();
      one.audioOut.clear();
      const HeadlessOutcome outcome = performHeadless(one);
      // A failed match counts as one violation and leaves before as it was, so the next match is
      // compared with the last one that succeeded.
      if (outcome.exitCode != 0) {
        violation(match, one, "the match failed: " + outcome.error);
        continue;
      }
      const Values after = byKey(outcome.saved);
      check(match, one, outcome.result, before, after);
      checkMemory(match, one);
      before = after;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const nlohmann::ordered_json summary = {
        {"matches", options_.soak},
        {"seconds_per_match", options_.soak > 0 ? std::round(seconds / options_.soak * 1000) / 1000 : 0.0},
        {"peak_memory_mb", std::round(peakMb_ * 10) / 10},
        {"violations", violations_}};
    std::printf("%s\n", summary.dump().c_str());
    return violations_ == 0 ? 0 : 1;
  }

 private:
  void violation(int match, const RunOptions& one, const std::string& what) {
    ++violations_;
    std::fprintf(stderr, "soak: match %d (%s, seed %u): %s\n", match + 1, one.scene.c_str(), *one.seed, what.c_str());
  }

  void check(int match, const RunOptions& one, const nlohmann::ordered_json& result, const Values& before,
             const Values& after) {
    auto fail = [&](const std::string& what) { violation(match, one, what); };
    const int32_t coins = intOf(after, "coins"), gems = intOf(after, "gems");
    if (coins < 0 || gems < 0) fail(fmt::format("a negative balance: {} coins, {} gems", coins, gems));
    const int32_t payout = result.value("coins", 0);
    if (coins - intOf(before, "coins") != payout)
      fail(fmt::format("coins went from {} to {}, the result says {}", intOf(before, "coins"), coins, payout));
    if (gems != intOf(before, "gems")) fail(fmt::format("gems went from {} to {} in a match", intOf(before, "gems"), gems));

    const int32_t level = intOf(after, "LVLAtual"), xp = intOf(after, "XPAtual");
    // XP has no upper bound at the cap. The requirement is asked only for levels 0 to 49, as the
    // earlier tests short-circuit.
    if (level < 0 || level > kLevelCap || xp < 0 || (level < kLevelCap && xp >= LevelRule::requirement(level)))
      fail(fmt::format("level {} with {} XP is not a state the level rule makes", level, xp));
    // Totals are compared because XP restarts on a level-up: if level 3 needs 100, going from
    // level 3 with 90 XP to level 4 with 15 is a gain of 25. At the cap, a gain below the award is
    // accepted too.
    const int64_t gained = totalExperience(level, xp) - totalExperience(intOf(before, "LVLAtual"), intOf(before, "XPAtual"));
    const int32_t awarded = result.value("xp", 0);
    if (gained != awarded && !(level == kLevelCap && gained < awarded))
      fail(fmt::format("experience grew by {}, the result says {}", gained, awarded));

    // Walking only the old keys lets a match add new ones; index() tells the stored kind, so a
    // changed value passes.
    for (const auto& [key, value] : before) {
      auto now = after.find(key);
      if (now == after.end()) fail(fmt::format("key \"{}\" disappeared", key));
      else if (now->second.index() != value.index()) fail(fmt::format("key \"{}\" changed kind", key));
    }
  }

  void checkMemory(int match, const RunOptions& one) {
    const double now = residentMb();
    peakMb_ = std::max(peakMb_, now);
    const size_t round = static_cast<size_t>(match) / kMapCount;
    if (round == 1) settledMb_ = std::max(settledMb_, now);
    // Comparison starts with the seventh match, and both limits must be passed. Settled at 100 MB,
    // the limits are 132 and 125, so 132 decides; settled at 200 MB, they are 232 and 250, so 250
    // does.
    if (round >= 2 && now > settledMb_ + kMemorySlackMb && now > settledMb_ * 1.25)
      violation(match, one, fmt::format("memory grew from {:.1f} MB to {:.1f} MB", settledMb_, now));
  }

  const RunOptions& options_;
  int violations_ = 0;
  double peakMb_ = 0, settledMb_ = 0;
};

}  // namespace

int runSoak(const RunOptions& options) {
  if (!applyFixedToday(options)) return 2;
  return Soak(options).run();
}

}  // namespace ww
