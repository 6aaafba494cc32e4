// The headless run. It works on a copy of the saved state and writes back
// what changed only when the run succeeds, so a run that fails (unknown
// scene, bad action, unknown operation) leaves the store untouched.
#include "runner/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "runner/Action.h"
#include "runner/ActionRunner.h"
#include "runner/MatchBot.h"
#include "runner/PrefsJson.h"

namespace ww {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct RunFailure {
  std::string message;
};

// Copies every entry of one store into another.
void copyEntries(const std::vector<PrefEntry>& entries, PreferenceStore& into) {
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) into.setInt(e.key, *i);
    else if (auto* f = std::get_if<float>(&e.value)) into.setFloat(e.key, *f);
    else into.setString(e.key, std::get<std::string>(e.value));
  }
}

void writeBackChanges(const std::vector<PrefEntry>& before, const std::vector<PrefEntry>& after,
                      PreferenceStore& store) {
  std::vector<PrefEntry> changed;
  size_t i = 0;
  for (const PrefEntry& e : after) {
    while (i < before.size() && before[i].key < e.key) ++i;
    const bool same = i < before.size() && before[i].key == e.key && before[i].value == e.value;
    if (!same) changed.push_back(e);
  }
  copyEntries(changed, store);
}

class Session {
 public:
  Session(const RunOptions& options, PreferenceStore& prefs, std::string gameServicesPath)
      : options_(options), game_(prefs, options_headlessConfig(options, std::move(gameServicesPath))), actions_(game_) {}

  static GameConfig options_headlessConfig(const RunOptions& o, std::string gameServicesPath = {}) {
    GameConfig config;
    config.gameServicesPath = std::move(gameServicesPath);
    config.headless = true;
    config.language = o.lang;
    config.seed = o.seed;
    return config;
  }

  Engine& engine() { return game_.engine(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine().tick(kFrameSeconds);
      ++frames_;
    }
  }

  void run(const std::vector<Action>& actions) {
    if (!engine().loadSceneNow(options_.scene)) throw RunFailure{fmt::format("scene '{}' failed to load", options_.scene)};
    frames(1);  // the scene starts
    for (const Action& a : actions) perform(a);
    if (options_.bot) {
      playMatch();
      return;
    }
    frames(options_.frames);
  }

  nlohmann::ordered_json result() const {
    if (botResult_) return *botResult_;
    return {{"scene", game_.engine().activeSceneName()},
            {"frames", frames_},
            {"seconds", std::round(static_cast<double>(frames_) * kFrameSeconds * 1000.0) / 1000.0}};
  }

 private:
  void perform(const Action& a) {
    try {
      frames(actions_.perform(a));
    } catch (const ActionFailure& failure) {
      throw RunFailure{failure.what()};
    }
  }

  // The bot plays the loaded map to its results; its line is the run's result.
  void playMatch() {
    if (!MatchBot::canPlay(engine()))
      throw RunFailure{fmt::format("--bot: scene '{}' holds no match to play", engine().activeSceneName())};
    MatchBot bot(engine());
    botResult_ = bot.play();
  }

  const RunOptions& options_;
  Game game_;
  ActionRunner actions_;
  int frames_ = 0;
  std::optional<nlohmann::ordered_json> botResult_;
};

}  // namespace

int runHeadless(const RunOptions& options) {
  if (!applyFixedToday(options)) return 2;
  if (options.scene.empty()) {
    std::fprintf(stderr, "error: --headless needs --scene NAME\n");
    return 2;
  }

  // Everything that can be checked is checked before the store is opened.
  MemoryPreferenceStore working;
  std::vector<Action> actions;
  {
    Game probe(working, Session::options_headlessConfig(options));
    if (!probe.engine().hasScene(options.scene)) {
      std::fprintf(stderr, "error: no scene named '%s'\n", options.scene.c_str());
      return 2;
    }
    for (const std::string& text : options.actions) {
      std::string error;
      std::optional<Action> action = parseAction(text, probe.engine(), error);
      if (!action) {
        std::fprintf(stderr, "error: --do \"%s\": %s\n", text.c_str(), error.c_str());
        return 2;
      }
      actions.push_back(*action);
    }
  }

  std::unique_ptr<PreferenceStore> store =
      openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  const std::vector<PrefEntry> before = store->snapshot();
  copyEntries(before, working);

  nlohmann::ordered_json result;
  std::vector<PrefEntry> after;
  try {
    Session session(options, working, preferenceDatabasePath(*store));
    session.run(actions);
    result = session.result();
    after = working.snapshot();
  } catch (const RunFailure& failure) {
    std::fprintf(stderr, "error: %s\n", failure.message.c_str());
    return 2;
  }
  writeBackChanges(before, after, *store);
  if (options.dumpPrefs) std::printf("%s\n", prefsAsJson(store->snapshot()).dump().c_str());
  std::printf("%s\n", result.dump().c_str());
  return 0;
}

}  // namespace ww
