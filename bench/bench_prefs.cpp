// Saved-state writes and reads per second: our SQLite store against the simple way of keeping
// preferences, one text file holding every key that is rewritten (temp file + rename) on each
// change. Both run without fsync, so both survive the process being killed and neither
// survives a power cut. Ends with one line per figure, ours and the baseline's side by side.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/backend/SqlitePreferenceStore.h"

namespace {

using ww::PrefValue;

constexpr int kIntKeys = 40;
constexpr int kFloatKeys = 10;
constexpr int kTextKeys = 10;
// The read loops index the int keys directly with 0 to 19, so this must not exceed kIntKeys.
constexpr int kReadsPerFrame = 20;  // what one menu frame reads

std::string intKey(int i) { return fmt::format("qtdItem{}", i); }
std::string floatKey(int i) { return fmt::format("recorde{}", i); }
std::string textKey(int i) { return fmt::format("dia{}", i); }

// Owns a temporary folder for one benchmark. Each benchmark declares it before its store, so the
// store is destroyed first and the folder is removed after it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ww-bench-prefs-XXXXXX").string();
    // mkdtemp overwrites the X's in place and creates the folder, so it needs the writable string.
    // On failure path_ stays empty, which ok() reports and the destructor checks before removing
    // anything.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const char* name) const { return path_ + "/" + name; }
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

// The baseline: every value in memory, the whole set serialized and swapped in on each change.
class RewrittenPrefsFile {
 public:
  // temp_ is built from path_, not from the moved-from parameter, and so relies on path_ being
  // declared first. Both names share a folder, which keeps the rename within one filesystem.
  explicit RewrittenPrefsFile(std::string path) : path_(std::move(path)), temp_(path_ + ".tmp") {}

  // A missing key and a value of another type both read as 0.
  int32_t getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : 0;
  }
  // Memory changes before the file does: if the save fails, the new value is still what getInt
  // returns. With sixty keys set, one change writes sixty lines.
  bool set(const std::string& key, PrefValue value) {
    values_[key] = std::move(value);
    return save();
  }

 private:
  bool save() {
    // Clearing keeps the capacity, so later saves reuse the allocation.
    text_.clear();
    auto out = std::back_inserter(text_);
    for (const auto& [key, value] : values_) {
      if (const int32_t* number = std::get_if<int32_t>(&value))
        fmt::format_to(out, "i {} {}\n", key, *number);
      if (const float* real = std::get_if<float>(&value)) fmt::format_to(out, "f {} {}\n", key, *real);
      if (const std::string* word = std::get_if<std::string>(&value))
        fmt::format_to(out, "s {} {}\n", key, *word);
    }
    std::FILE* file = std::fopen(temp_.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(text_.data(), 1, text_.size(), file) == text_.size();
    // fclose runs first, so the file is closed even after a short write. Its result counts too,
    // since buffered bytes may fail only when flushed here.
    written = std::fclose(file) == 0 && written;
    // The rename happens only after a complete write, so a failed one leaves the previous file in
    // place.
    return written && std::rename(temp_.c_str(), path_.c_str()) == 0;
  }

  std::string path_;
  std::string temp_;
  std::string text_;
  std::map<std::string, PrefValue, std::less<>> values_;
};

// Store is any callable taking a key and a PrefValue, which lets both sides start from the same 40
// + 10 + 10 keys.
template <class Store>
void fillSixtyKeys(Store& set) {
  for (int i = 0; i < kIntKeys; ++i) set(intKey(i), PrefValue(int32_t{i * 10}));
  for (int i = 0; i < kFloatKeys; ++i) set(floatKey(i), PrefValue(120.5f + static_cast<float>(i)));
  for (int i = 0; i < kTextKeys; ++i) set(textKey(i), PrefValue(fmt::format("3/{}/2024", i + 1)));
}

// Returns null when the store cannot be opened. The lambda turns each variant into the setter for
// the type it holds.
std::unique_ptr<ww::SqlitePreferenceStore> openOurs(const ScratchFolder& folder) {
  auto store = ww::SqlitePreferenceStore::open(folder.file("prefs.sqlite3")).store;
  if (!store) return nullptr;
  auto set = [&](const std::string& key, const PrefValue& value) {
    if (auto* number = std::get_if<int32_t>(&value)) store->setInt(key, *number);
    if (auto* real = std::get_if<float>(&value)) store->setFloat(key, *real);
    if (auto* text = std::get_if<std::string>(&value)) store->setString(key, *text);
  };
  fillSixtyKeys(set);
  return store;
}

// Filling rewrites the file sixty times as it grows from one line to sixty, all before the timed
// loop starts.
RewrittenPrefsFile openBaseline(const ScratchFolder& folder) {
  RewrittenPrefsFile file(folder.file("prefs.txt"));
  auto set = [&](const std::string& key, const PrefValue& value) { file.set(key, value); };
  fillSixtyKeys(set);
  return file;
}

// Built before the timed loops, so formatting key names is not part of the figures.
std::vector<std::string> intKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kIntKeys; ++i) keys.push_back(intKey(i));
  return keys;
}

// kIsRate divides the count by the elapsed time: 2000 operations in 0.5 s give 4000 per second.
void countPerSecond(benchmark::State& state, int64_t operations) {
  state.counters["per_s"] = benchmark::Counter(static_cast<double>(operations), benchmark::Counter::kIsRate);
}

void BM_WritesOurs(benchmark::State& state) {
  ScratchFolder folder;
  auto store = folder.ok() ? openOurs(folder) : nullptr;
  if (!store) return state.SkipWithError("could not open the store");
  std::vector<std::string> keys = intKeys();
  // The first write puts 1001 under keys[1001 % 40], which is keys[1]. Starting above the largest
  // seeded int, 390, means each write really changes the value its key holds.
  int32_t value = 1000;
  for (auto _ : state) {
    ++value;
    store->setInt(keys[value % kIntKeys], value);
  }
  countPerSecond(state, state.iterations());
}

void BM_WritesBaseline(benchmark::State& state) {
  ScratchFolder folder;
  if (!folder.ok()) return state.SkipWithError("no scratch folder");
  RewrittenPrefsFile file = openBaseline(folder);
  std::vector<std::string> keys = intKeys();
  int32_t value = 1000;
  for (auto _ : state) {
    ++value;
    // A failed write ends the run with an error, and RateCollector leaves such runs out.
    if (!file.set(keys[value % kIntKeys], PrefValue(value))) return state.SkipWithError("write failed");
  }
  countPerSecond(state, state.iterations());
}

void BM_ReadsOurs(benchmark::State& state) {
  ScratchFolder folder;
  auto store = folder.ok() ? openOurs(folder) : nullptr;
  if (!store) return state.SkipWithError("could not open the store");
  std::vector<std::string> keys = intKeys();
  for (auto _ : state) {
    for (int i = 0; i < kReadsPerFrame; ++i) benchmark::DoNotOptimize(store->getInt(keys[i]));
  }
  // One iteration makes twenty reads, so the count is scaled to give reads per second, not frames.
  countPerSecond(state, state.iterations() * kReadsPerFrame);
}

void BM_ReadsBaseline(benchmark::State& state) {
  ScratchFolder folder;
  if (!folder.ok()) return state.SkipWithError("no scratch folder");
  RewrittenPrefsFile file = openBaseline(folder);
  std::vector<std::string> keys = intKeys();
  for (auto _ : state) {
    for (int i = 0; i < kReadsPerFrame; ++i) benchmark::DoNotOptimize(file.getInt(keys[i]));
  }
  countPerSecond(state, state.iterations() * kReadsPerFrame);
}

// Wall-clock rates: a write's cost is mostly the kernel's, which CPU time would hide.
BENCHMARK(BM_WritesOurs)->UseRealTime();
BENCHMARK(BM_WritesBaseline)->UseRealTime();
BENCHMARK(BM_ReadsOurs)->UseRealTime();
BENCHMARK(BM_ReadsBaseline)->UseRealTime();

// Keeps each benchmark's per-second figure (the median when repetitions are asked for).
class RateCollector : public benchmark::ConsoleReporter {
 public:
  RateCollector() : ConsoleReporter(OO_Tabular) {}
  // Plain runs are recorded until a median arrives for that benchmark, which then replaces the
  // figure and blocks later plain ones. Other aggregates, such as the mean, are passed over. The
  // key is the bare function name, without the suffix UseRealTime adds to the full name, so main
  // can look it up by function.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto counter = run.counters.find("per_s");
      if (counter == run.counters.end() || run.error_occurred) continue;
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool plain = run.run_type == Run::RT_Iteration && medians_.count(run.run_name.function_name) == 0;
      if (!median && !plain) continue;
      rates_[run.run_name.function_name] = counter->second.value;
      if (median) medians_[run.run_name.function_name] = true;
    }
  }
  // Gives 0 for a benchmark that was filtered out or failed.
  double rate(const std::string& name) const {
    auto it = rates_.find(name);
    return it == rates_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> rates_;
  std::map<std::string, bool> medians_;
};

void printComparison(const RateCollector& rates, const char* what, const char* ours, const char* baseline) {
  double oursRate = rates.rate(ours);
  double baselineRate = rates.rate(baseline);
  // Above 1 means ours is faster: 50000 against 20000 gives 2.50. Without a baseline figure the
  // ratio prints as 0.
  double ratio = baselineRate > 0.0 ? oursRate / baselineRate : 0.0;
  std::printf("prefs %s ours_per_s=%.0f baseline_per_s=%.0f ratio=%.2f\n", what, oursRate, baselineRate,
              ratio);
}

}  // namespace

int main(int argc, char** argv) {
  ww::log::setEnabled(false);
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows from argv, so whatever is left is unknown and stops the
  // program before anything runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RateCollector rates;
  benchmark::RunSpecifiedBenchmarks(&rates);
  benchmark::Shutdown();
  printComparison(rates, "reads", "BM_ReadsOurs", "BM_ReadsBaseline");
  printComparison(rates, "writes", "BM_WritesOurs", "BM_WritesBaseline");
  return 0;
}
