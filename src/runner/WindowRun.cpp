// The window run: the game set up with sound, the window opened on it, and
// the frame loop, with the script (--do, --bot) playing along at fixed
// steps, recorded or played back when asked. Sound goes quiet while the window is out of focus (the game stands
// still then too). Actions are checked before the saved state is opened.
#include "runner/WindowRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "game/GameSetup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LocalDate.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/ui/SaveProblemNotice.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Window.h"
#include "platform/window/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "runner/HeadlessRun.h"
#include "runner/PrefsJson.h"
#include "runner/Replay.h"
#include "runner/WindowScript.h"

namespace ww {
namespace {

constexpr const char* kStartScenes[] = {"Boot", "Main"};
constexpr std::int64_t kTapPointer = 900;  // far from the mouse's and the touches' ids

std::string startScene(const RunOptions& options, const Engine& engine) {
  if (!options.scene.empty()) return options.scene;
  for (const char* name : kStartScenes)
    if (engine.hasScene(name)) return name;
  return {};
}

// Mutes the game's sound while the window is away and puts the level back after.
class FocusMute {
 public:
  explicit FocusMute(Engine& engine) : engine_(engine) {}
  void operator()(bool focused) {
    AudioSystem* audio = engine_.system<AudioSystem>();
    if (!audio) return;
    if (!focused) {
      volume_ = audio->backend().masterVolume();
      audio->backend().setMasterVolume(0);
      return;
    }
    audio->backend().setMasterVolume(volume_);
  }

 private:
  Engine& engine_;
  float volume_ = 1;
};

GameConfig windowConfig(const RunOptions& options) {
  GameConfig config;
  config.headless = false;
  config.language = options.lang;
  config.seed = options.seed;
  return config;
}

// Parses every --do against a game of its own; false (and a message) for a bad one.
bool parseActions(const RunOptions& options, std::vector<Action>& actions) {
  MemoryPreferenceStore scratch;
  GameConfig config = windowConfig(options);
  config.headless = true;
  Game probe(scratch, config);
  for (const std::string& text : options.actions) {
    std::string error;
    std::optional<Action> action = parseAction(text, probe.engine(), error);
    if (!action) {
      std::fprintf(stderr, "error: --do \"%s\": %s\n", text.c_str(), error.c_str());
      return false;
    }
    actions.push_back(*action);
  }
  return true;
}

// A tap goes in where the window's own input does, so the overlay sees it first.
ActionRunner::Tap windowTap(GameWindow& window) {
  return [&window](float across, float down) {
    WindowListener* listener = window.listener();
    if (!listener) return;
    const Vec2 at{across * static_cast<float>(window.window()->framebufferWidth()),
                  down * static_cast<float>(window.window()->framebufferHeight())};
    listener->pointerDown(kTapPointer, at);
    listener->pointerUp(kTapPointer, at);
  };
}


// The recording's start, applied to the options it was made with.
bool applyRecording(const Replay& replay, RunOptions& options) {
  options.scene = replay.scene;
  options.seed = replay.seed;
  options.lang = replay.lang;
  options.today = replay.today;
  return applyFixedToday(options);
}

// What a window run keeps alive; in the browser that is the page's life, as
// the page drives the frames after runWindow has returned.
struct WindowSession {
  std::unique_ptr<PreferenceStore> store;
  std::unique_ptr<Game> game;
  std::unique_ptr<GameWindow> window;
};

// The browser's run: the page drives the frames after this returns, so the run
// keeps nothing on this stack; scripts, the bot and recordings are desktop-only.
int runPageWindow(const RunOptions& options) {
  if (!applyFixedToday(options)) return 2;
  if (options.bot || !options.actions.empty() || options.dumpPrefs || !options.audioOut.empty())
    std::fprintf(stderr, "warning: --bot, --do, --dump-prefs and --audio-out belong to --headless runs in the browser; ignored in the page's window\n");

  auto session = std::make_unique<WindowSession>();
  session->store = openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  GameConfig config;
  config.headless = false;
  config.language = options.lang;
  config.seed = options.seed;
  config.gameServicesPath = preferenceDatabasePath(*session->store);
  session->game = std::make_unique<Game>(*session->store, config);
  Game& game = *session->game;
  PreferenceStore& saved = *session->store;
  SaveProblemNotice::create(game.engine(), [&saved] { return saved.saveProblem(); },
                            game.app().languageCode() == "pt" ? "O progresso não está sendo salvo"
                                                               : "Progress is not being saved");
  const std::string scene = startScene(options, game.engine());
  if (scene.empty() || !game.engine().hasScene(scene)) {
    std::fprintf(stderr, "error: no scene named '%s'\n", scene.empty() ? "Boot" : scene.c_str());
    return 2;
  }

  session->window = std::make_unique<GameWindow>(game.engine(), game.joystick(), game.app());
  GameWindow& window = *session->window;
  std::string error;
  if (!window.open(WindowConfig{}, error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 2;
  }
  window.focusChanged.subscribe(FocusMute(game.engine()));
  if (!game.engine().loadSceneNow(scene)) {
    std::fprintf(stderr, "error: scene '%s' failed to load\n", scene.c_str());
    return 2;
  }
  GameWindowRun run;
  if (!options.screenshot.empty()) {
    run.frames = options.frames > 0 ? options.frames : 1;
    run.fixedStep = true;
    run.screenshotPath = options.screenshot;
  }
  const int ended = window.run(run);
  if (Window::framesOutliveRun()) session.release();  // the page's frames go on using it
  return ended == 0 ? 0 : 2;
}

}  // namespace

int runWindow(const RunOptions& given) {
  if (Window::framesOutliveRun()) return runPageWindow(given);
  RunOptions options = given;
  if (!options.audioOut.empty()) std::fprintf(stderr, "warning: --audio-out belongs to --headless runs; ignored in the window\n");
  std::optional<ReplayPlayer> player;
  if (!options.replayPath.empty()) {
    std::string error;
    std::optional<Replay> replay = Replay::load(options.replayPath, error);
    if (!replay) {
      std::fprintf(stderr, "error: --replay: %s\n", error.c_str());
      return 2;
    }
    if (!applyRecording(*replay, options)) return 2;
    player.emplace(std::move(*replay));
  } else if (!applyFixedToday(options)) {
    return 2;
  }
  WindowScript::Plan plan;
  if (!player && !parseActions(options, plan.actions)) return 2;
  plan.bot = options.bot && !player;
  plan.untilStep = options.untilStep;
  // A recorded run takes fixed steps too, so its playback takes the same ones.
  const bool scripted =
      !plan.actions.empty() || plan.bot || player || !options.recordPath.empty() || options.untilStep > 0;
  if (scripted && (options.framesGiven || !options.screenshot.empty())) plan.stepsAfter = options.frames;

  // A replay plays on the saved state it started from, in memory.
  MemoryPreferenceStore replayStore;
  std::unique_ptr<PreferenceStore> opened;
  if (player && !prefsFromJson(player->replay().initialPrefs, replayStore)) {
    std::fprintf(stderr, "error: --replay: a damaged recording: its saved state\n");
    return 2;
  }
  if (!player) opened = openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  PreferenceStore& store = player ? static_cast<PreferenceStore&>(replayStore) : *opened;
  std::optional<ReplayRecorder> recorder;
  if (!options.recordPath.empty()) recorder.emplace(recordingStart(options, store.snapshot()));

  GameConfig config = windowConfig(options);
  if (!player) config.gameServicesPath = preferenceDatabasePath(store);
  Game game(store, config);
  SaveProblemNotice::create(game.engine(), [&store] { return store.saveProblem(); },
                            game.app().languageCode() == "pt" ? "O progresso não está sendo salvo"
                                                               : "Progress is not being saved");
  if (player) game.ads().setInterstitialAutoCloseSeconds(player->replay().interstitialAutoClose);
  const std::string scene = startScene(options, game.engine());
  if (scene.empty() || !game.engine().hasScene(scene)) {
    std::fprintf(stderr, "error: no scene named '%s'\n", scene.empty() ? "Boot" : scene.c_str());
    return 2;
  }
  if (recorder) recorder->replay().scene = scene;

  GameWindow window(game.engine(), game.joystick(), game.app());
  std::string error;
  WindowConfig size;
  size.width = options.windowWidth;
  size.height = options.windowHeight;
  if (!window.open(size, error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 2;
  }
  window.focusChanged.subscribe(FocusMute(game.engine()));
  if (!game.engine().loadSceneNow(scene)) {
    std::fprintf(stderr, "error: scene '%s' failed to load\n", scene.c_str());
    return 2;
  }
  WindowScript script(game, std::move(plan), windowTap(window), recorder ? &*recorder : nullptr, player ? &*player : nullptr);
  const auto clickToken = Button::anyClicked.subscribe([&script](Button& button) {
    script.notePlayerInput("click", buttonPath(button.gameObject()));
  });
  window.overlay()->closed.subscribe([&script] { script.notePlayerInput("close", ""); });
  GameWindowRun run;
  run.driver = &script;
  if (scripted) {
    run.fixedStep = !options.screenshot.empty() || options.stepsPerFrame > 0;
    run.stepsAtRealTime = !run.fixedStep;
  } else if (!options.screenshot.empty()) {
    run.frames = options.frames > 0 ? options.frames : 1;
    run.fixedStep = true;
  } else if (options.stepsPerFrame > 0) {
    run.fixedStep = true;
  }
  run.stepsPerFrame = std::max(1, options.stepsPerFrame);
  run.screenshotPath = options.screenshot;
  const int ran = window.run(run);
  Button::anyClicked.unsubscribe(clickToken);
  if (!script.error().empty()) {
    std::fprintf(stderr, "error: %s%s\n", player ? "--replay: " : "", script.error().c_str());
    return player ? 3 : 2;
  }
  const nlohmann::ordered_json result = script.result();
  if (player && !player->checkEnd(game, result)) {
    std::fprintf(stderr, "error: --replay: %s\n", player->mismatch().c_str());
    return 3;
  }
  if (recorder) {
    finishRecording(*recorder, game, result);
    if (!recorder->replay().save(options.recordPath, error)) {
      std::fprintf(stderr, "error: --record: %s\n", error.c_str());
      return 2;
    }
  }
  if (options.dumpPrefs) std::printf("%s\n", prefsAsJson(store.snapshot()).dump().c_str());
  std::printf("%s\n", result.dump().c_str());
  return ran == 0 ? 0 : 2;
}

}  // namespace ww
