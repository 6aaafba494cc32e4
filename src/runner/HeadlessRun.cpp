// The headless run. It claims the store, works on a copy of the saved state
// and writes back what changed in one transaction only when the run
// succeeds, so a run that fails (unknown scene, bad action, unknown
// operation, a store that can't be written) leaves the store untouched and
// claims nothing.
#include "runner/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/GameSetup.h"
#include "platform/app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "runner/Action.h"
#include "runner/ActionRunner.h"
#include "runner/AudioOut.h"
#include "runner/MatchBot.h"
#include "runner/PrefsJson.h"
#include "runner/Replay.h"

namespace ww {
namespace {

// Plays a scene without a window, either from the saved state with scripted actions or a bot, or
// from a recording. runHeadless() chooses between performHeadless() and runReplay(); both build a
// Session on an in-memory store, run it and take its result as JSON. Every step passes through
// Session::frames(), which calls the replay tape before and after the engine's tick. Trouble
// during play travels up as RunFailure and becomes an error message and exit code.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Thrown inside a Session and caught by performHeadless() or runReplay(). Session::perform() turns
// ActionFailure into it, so those two need only one handler.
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

// Walks both lists once, side by side, so both must be sorted by key. With a=1, b=2 before and
// a=1, b=3, c=4 after, only b and c are written.
bool writeBackChanges(const std::vector<PrefEntry>& before, const std::vector<PrefEntry>& after,
                      PreferenceStore& store) {
  std::vector<PrefEntry> changed;
  size_t i = 0;
  for (const PrefEntry& e : after) {
    while (i < before.size() && before[i].key < e.key) ++i;
    // The values are variants, so a key that changed from int 1 to float 1 also counts as changed.
    const bool same = i < before.size() && before[i].key == e.key && before[i].value == e.value;
    if (!same) changed.push_back(e);
  }
  return store.writeAll(changed);
}

// Texts of the saved state are any bytes; the printed line stays valid JSON.
template <class Json>
std::string printable(const Json& value) {
  // By default dump() throws on bytes that aren't valid UTF-8; the replace handler writes a
  // substitute character instead.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

constexpr float kHeadlessInterstitialSeconds = 3.0f;  // as the game set-up gives headless runs

}  // namespace

// Takes the saved state from before the run, because a replay has to begin from the same entries.
Replay recordingStart(const RunOptions& options, const std::vector<PrefEntry>& savedBefore) {
  Replay start;
  start.build = std::string(AppServices().versionText());
  start.scene = options.scene;
  start.seed = options.seed;
  start.lang = options.lang;
  start.today = options.today;
  start.initialPrefs = prefsAsJson(savedBefore);
  return start;
}

void finishRecording(ReplayRecorder& recorder, Game& game, const nlohmann::ordered_json& result) {
  recorder.replay().result = result;
  recorder.replay().finalPrefs = Replay::prefsDigest(game);
}

namespace {

// One game with its action runner and tape, played from scene load to result. It keeps references
// to the options and the store, and pointers to the recorder and player, so all of these must
// outlive it.
class Session {
 public:
  Session(const RunOptions& options, PreferenceStore& prefs, std::string gameServicesPath,
          ReplayRecorder* recorder = nullptr, ReplayPlayer* player = nullptr)
      : options_(options),
        game_(prefs, withAudioOut(options_headlessConfig(options, std::move(gameServicesPath)), options)),
        actions_(game_),
        tape_(game_, actions_, recorder, player),
        player_(player) {
    // The ad closing time comes from the recording, so that an interstitial stays up as long as it
    // did when recorded.
    if (player) game_.ads().setInterstitialAutoCloseSeconds(player->replay().interstitialAutoClose);
  }

  static GameConfig withAudioOut(GameConfig config, const RunOptions& o) {
    config.audioOutPath = o.audioOut;
    return config;
  }

  // Static because performHeadless() also needs this configuration for its probe game, before any
  // Session exists.
  static GameConfig options_headlessConfig(const RunOptions& o, std::string gameServicesPath = {}) {
    GameConfig config;
    config.gameServicesPath = std::move(gameServicesPath);
    config.headless = true;
    config.language = o.lang;
    config.seed = o.seed;
    return config;
  }

  Engine& engine() { return game_.engine(); }
  Game& game() { return game_; }

  // The tape sees the number of finished steps: the first round calls beforeStep(0), ticks, then
  // calls afterStep(1). Its failure is checked after each step, so the run ends at the step that
  // went wrong and not at the end.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      tape_.beforeStep(frames_);
      engine().tick(kFrameSeconds);
      ++frames_;
      tape_.afterStep(frames_);
      if (!tape_.failure().empty()) throw RunFailure{tape_.failure()};
    }
  }

  void run(const std::vector<Action>& actions) {
    // Checked before the scene loads, so an unwritable audio file stops the run before anything is
    // played.
    if (!options_.audioOut.empty())
      if (std::optional<std::string> problem = audioOutProblem(engine(), options_.audioOut)) throw RunFailure{*problem};
    const std::string& scene = player_ ? player_->replay().scene : options_.scene;
    if (!engine().loadSceneNow(scene)) throw RunFailure{fmt::format("scene '{}' failed to load", scene)};
    if (player_) {
      // The recording's own step count sets the length; the action list, the bot and the frames
      // option play no part here.
      frames(player_->replay().steps());
      return;
    }
    frames(1);  // the scene starts
    for (const Action& a : actions) perform(a);
    if (options_.bot) {
      playMatch();
      return;
    }
    frames(options_.frames);
  }

  nlohmann::ordered_json result() {
    // The bot's result comes first, then the one the tape watched, and only without both the plain
    // line: 90 frames give 1.5 seconds.
    std::optional<nlohmann::ordered_json> watched = tape_.watchedResult();
    nlohmann::ordered_json line = botResult_ ? *botResult_ : watched ? *watched : nlohmann::ordered_json{
        {"scene", game_.engine().activeSceneName()},
        {"frames", frames_},
        {"seconds", std::round(static_cast<double>(frames_) * kFrameSeconds * 1000.0) / 1000.0}};
    // This closes the audio file, so result() belongs after the last frame.
    if (!options_.audioOut.empty()) line["audio"] = finishAudioOut(engine());
    return line;
  }

 private:
  void perform(const Action& a) {
    // Noted before it is carried out, with the frame it starts on. A wait needs no note, as it
    // only moves the frame number that later notes carry.
    if (a.kind != Action::Kind::Wait) tape_.note(frames_, "do", a.text);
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
    tape_.note(frames_, "bot", "");
    MatchBot bot(engine());
    // Each round steers, plays one step and then observes, so the bot sees the outcome of its own
    // input before it steers again.
    while (!bot.over()) {
      bot.steer();
      frames(1);
      bot.observe();
    }
    botResult_ = bot.result();
  }

  // Members are built in this order: game_ must come before actions_ and tape_, which are
  // constructed from it.
  const RunOptions& options_;
  Game game_;
  ActionRunner actions_;
  ReplayTape tape_;
  ReplayPlayer* player_;
  int frames_ = 0;
  std::optional<nlohmann::ordered_json> botResult_;
};

// Plays a recording on the saved state it started from, in memory: the
// player's own saved state is never touched. 3 when this build plays it otherwise.
int runReplay(const RunOptions& options) {
  std::string error;
  std::optional<Replay> replay = Replay::load(options.replayPath, error);
  if (!replay) {
    std::fprintf(stderr, "error: --replay: %s\n", error.c_str());
    return 2;
  }
  // The recording decides scene, seed, language and day, over whatever the command line gave. The
  // rest, such as the audio file, still comes from the caller's options.
  RunOptions recorded = options;
  recorded.scene = replay->scene;
  recorded.seed = replay->seed;
  recorded.lang = replay->lang;
  recorded.today = replay->today;
  if (!applyFixedToday(recorded)) return 2;
  MemoryPreferenceStore working;
  if (!prefsFromJson(replay->initialPrefs, working)) {
    std::fprintf(stderr, "error: --replay: a damaged recording: its saved state\n");
    return 2;
  }
  // The recording is moved into the player here, so everything needed from replay itself has to be
  // read above this line.
  ReplayPlayer player(std::move(*replay));
  nlohmann::ordered_json result;
  try {
    Session session(recorded, working, {}, nullptr, &player);
    if (!session.engine().hasScene(recorded.scene)) throw RunFailure{fmt::format("the recording's scene '{}' is not in this build", recorded.scene)};
    session.run({});
    result = session.result();
    // The final comparison needs the live game as well as the result, so it happens before the
    // session goes out of scope.
    if (!player.checkEnd(session.game(), result)) throw RunFailure{player.mismatch()};
  } catch (const RunFailure& failure) {
    std::fprintf(stderr, "error: --replay: %s\n", failure.message.c_str());
    // 3 means the recording was readable but didn't play to the same end here; one that can't be
    // read returned 2 above.
    return 3;
  }
  if (options.dumpPrefs) std::printf("%s\n", printable(prefsAsJson(working.snapshot())).c_str());
  std::printf("%s\n", printable(result).c_str());
  return 0;
}

}  // namespace

HeadlessOutcome performHeadless(const RunOptions& options) {
  auto failed = [](std::string error) { return HeadlessOutcome{2, std::move(error), {}, {}}; };
  if (options.scene.empty()) return failed("--headless needs --scene NAME");

  // Everything that can be checked is checked before the store is opened.
  MemoryPreferenceStore working;
  std::vector<Action> actions;
  {
    // The probe game only answers which scenes exist and whether the actions parse. It is gone at
    // the end of this block, before the real session is built on the same working store.
    Game probe(working, Session::options_headlessConfig(options));
    if (!probe.engine().hasScene(options.scene)) return failed(fmt::format("no scene named '{}'", options.scene));
    for (const std::string& text : options.actions) {
      std::string error;
      std::optional<Action> action = parseAction(text, probe.engine(), error);
      if (!action) return failed(fmt::format("--do \"{}\": {}", text, error));
      actions.push_back(*action);
    }
  }

  std::unique_ptr<PreferenceStore> store =
      openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  if (std::optional<std::string> problem = store->saveProblem())
    return failed(fmt::format("the saved state can't be used: {}; nothing was run", *problem));
  // Kept unchanged as the baseline: writeBackChanges() later compares the end state with it to
  // find what to save.
  const std::vector<PrefEntry> before = store->snapshot();
  copyEntries(before, working);

  HeadlessOutcome outcome;
  std::vector<PrefEntry> after;
  std::optional<ReplayRecorder> recorder;
  if (!options.recordPath.empty()) recorder.emplace(recordingStart(options, before));
  try {
    Session session(options, working, preferenceDatabasePath(*store), recorder ? &*recorder : nullptr);
    // Stored with the recording because Session sets the ad closing time from it on replay.
    if (recorder) recorder->replay().interstitialAutoClose = kHeadlessInterstitialSeconds;
    session.run(actions);
    outcome.result = session.result();
    // Taken while the session is still alive, so anything written during its teardown is not part
    // of what gets saved.
    after = working.snapshot();
    if (recorder) finishRecording(*recorder, session.game(), outcome.result);
  } catch (const RunFailure& failure) {
    return failed(failure.message);
  }
  // The recording is saved before the store is written, so if that fails the saved state stays as
  // it was.
  if (recorder) {
    std::string error;
    if (!recorder->replay().save(options.recordPath, error)) return failed("--record: " + error);
  }
  if (!writeBackChanges(before, after, *store))
    return failed("nothing was saved: " + store->saveProblem().value_or("the store refused it"));
  outcome.saved = store->snapshot();
  return outcome;
}

int runHeadless(const RunOptions& options) {
  if (!options.replayPath.empty()) return runReplay(options);
  // A replay has already branched off above, since it fixes the day from its recording and not
  // from these options.
  if (!applyFixedToday(options)) return 2;
  const HeadlessOutcome outcome = performHeadless(options);
  if (outcome.exitCode != 0) {
    std::fprintf(stderr, "error: %s\n", outcome.error.c_str());
    return outcome.exitCode;
  }
  if (options.dumpPrefs) std::printf("%s\n", printable(prefsAsJson(outcome.saved)).c_str());
  // Printed after the optional dump of saved keys, so the result is the last line on standard
  // output; errors go to standard error.
  std::printf("%s\n", printable(outcome.result).c_str());
  return 0;
}

}  // namespace ww
