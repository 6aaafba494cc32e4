// The window run, the same on the desktop and in the page: the game set up
// with sound, the window opened on it, and the frame loop, with the script
// (--do, --bot) playing along at fixed steps, recorded or played back when
// asked. Sound goes quiet while the window is out of focus (the game stands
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
#include "runner/MatchProbe.h"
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

// Everything a window run keeps alive while its frames go on: on the desktop
// that is runWindow's call; in the browser it is the page's life, as the
// page drives the frames after runWindow has returned.
struct WindowSession {
  RunOptions options;
  std::optional<ReplayPlayer> player;
  WindowScript::Plan plan;
  bool scripted = false;
  MemoryPreferenceStore replayStore;  // a replay plays on the saved state it started from, in memory
  std::unique_ptr<PreferenceStore> opened;
  PreferenceStore* store = nullptr;
  std::optional<ReplayRecorder> recorder;
  std::unique_ptr<Game> game;
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<WindowScript> script;
  Event<Button&>::Token clickToken{};
};

// The options, the recording to play back and the parsed script; false (and a message) when unusable.
bool prepareRun(WindowSession& session) {
  RunOptions& options = session.options;
  if (!options.audioOut.empty()) std::fprintf(stderr, "warning: --audio-out belongs to --headless runs; ignored in the window\n");
  if (!options.replayPath.empty()) {
    std::string error;
    std::optional<Replay> replay = Replay::load(options.replayPath, error);
    if (!replay) {
      std::fprintf(stderr, "error: --replay: %s\n", error.c_str());
      return false;
    }
    if (!applyRecording(*replay, options)) return false;
    session.player.emplace(std::move(*replay));
  } else if (!applyFixedToday(options)) {
    return false;
  }
  if (!session.player && !parseActions(options, session.plan.actions)) return false;
  session.plan.bot = options.bot && !session.player;
  session.plan.untilStep = options.untilStep;
  // A recorded run takes fixed steps too, so its playback takes the same ones.
  session.scripted = !session.plan.actions.empty() || session.plan.bot || session.player ||
                     !options.recordPath.empty() || options.untilStep > 0;
  if (session.scripted && (options.framesGiven || !options.screenshot.empty())) session.plan.stepsAfter = options.frames;
  return true;
}

bool openStore(WindowSession& session) {
  const RunOptions& options = session.options;
  if (session.player) {
    if (!prefsFromJson(session.player->replay().initialPrefs, session.replayStore)) {
      std::fprintf(stderr, "error: --replay: a damaged recording: its saved state\n");
      return false;
    }
    session.store = &session.replayStore;
  } else {
    session.opened = openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
    session.store = session.opened.get();
  }
  if (!options.recordPath.empty()) session.recorder.emplace(recordingStart(options, session.store->snapshot()));
  return true;
}

// The game on the store, with the notice that shows when progress cannot be saved.
void makeGame(WindowSession& session) {
  GameConfig config = windowConfig(session.options);
  if (!session.player) config.gameServicesPath = preferenceDatabasePath(*session.store);
  session.game = std::make_unique<Game>(*session.store, config);
  Game& game = *session.game;
  PreferenceStore& store = *session.store;
  SaveProblemNotice::create(game.engine(), [&store] { return store.saveProblem(); },
                            game.app().languageCode() == "pt" ? "O progresso não está sendo salvo"
                                                               : "Progress is not being saved");
  if (session.player) game.ads().setInterstitialAutoCloseSeconds(session.player->replay().interstitialAutoClose);
}

// The window of the given size on the game, sound muted while it is away, and the first scene loaded.
bool openGameWindow(WindowSession& session, const std::string& scene, const WindowConfig& size) {
  Game& game = *session.game;
  session.window = std::make_unique<GameWindow>(game.engine(), game.joystick(), game.app());
  std::string error;
  if (!session.window->open(size, error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return false;
  }
  session.window->focusChanged.subscribe(FocusMute(game.engine()));
  if (!game.engine().loadSceneNow(scene)) {
    std::fprintf(stderr, "error: scene '%s' failed to load\n", scene.c_str());
    return false;
  }
  if (!session.window->rendererReady(error)) {  // asked after the scene, which loaded while the shaders compiled
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return false;
  }
  return true;
}

// The script playing along, and the player's own clicks and closes noted for a recording.
void startScript(WindowSession& session) {
  GameWindow& window = *session.window;
  session.script = std::make_unique<WindowScript>(*session.game, std::move(session.plan), windowTap(window),
                                                  session.recorder ? &*session.recorder : nullptr,
                                                  session.player ? &*session.player : nullptr);
  WindowScript& script = *session.script;
  session.clickToken = Button::anyClicked.subscribe([&script](Button& button) {
    script.notePlayerInput("click", buttonPath(button.gameObject()));
  });
  window.overlay()->closed.subscribe([&script] { script.notePlayerInput("close", ""); });
}

GameWindowRun frameLoopFor(const WindowSession& session) {
  const RunOptions& options = session.options;
  GameWindowRun run;
  run.driver = session.script.get();
  if (session.scripted) {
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
  return run;
}

// Once the frames have ended: the script's verdict, the replay's check, the
// recording saved, the saved state and the result line printed; the run's exit code.
int finishRun(WindowSession& session, int ran) {
  Button::anyClicked.unsubscribe(session.clickToken);
  WindowScript& script = *session.script;
  const bool replaying = session.player.has_value();
  if (!script.error().empty()) {
    std::fprintf(stderr, "error: %s%s\n", replaying ? "--replay: " : "", script.error().c_str());
    return replaying ? 3 : 2;
  }
  const nlohmann::ordered_json result = script.result();
  if (replaying && !session.player->checkEnd(*session.game, result)) {
    std::fprintf(stderr, "error: --replay: %s\n", session.player->mismatch().c_str());
    return 3;
  }
  if (session.recorder) {
    finishRecording(*session.recorder, *session.game, result);
    std::string error;
    if (!session.recorder->replay().save(session.options.recordPath, error)) {
      std::fprintf(stderr, "error: --record: %s\n", error.c_str());
      return 2;
    }
  }
  if (session.options.dumpPrefs) std::printf("%s\n", prefsAsJson(session.store->snapshot()).dump().c_str());
  std::printf("%s\n", result.dump().c_str());
  std::fflush(stdout);
  return ran == 0 ? 0 : 2;
}

// Up to the first frame; 2 (and a message) when the run cannot start.
int startRun(WindowSession& session) {
  if (!prepareRun(session) || !openStore(session)) return 2;
  makeGame(session);
  const std::string scene = startScene(session.options, session.game->engine());
  if (scene.empty() || !session.game->engine().hasScene(scene)) {
    std::fprintf(stderr, "error: no scene named '%s'\n", scene.empty() ? "Boot" : scene.c_str());
    return 2;
  }
  if (session.recorder) session.recorder->replay().scene = scene;
  WindowConfig size;
  size.width = session.options.windowWidth;
  size.height = session.options.windowHeight;
  if (!openGameWindow(session, scene, size)) return 2;
  startScript(session);
  MatchProbe::watch(&session.game->engine());
  return 0;
}

}  // namespace

// The same run on the desktop and in the page. In the browser the frames go
// on after this returns, so the session is kept for the page's life and the
// run's end (result line, recording) comes from the last frame.
int runWindow(const RunOptions& given) {
  auto session = std::make_unique<WindowSession>();
  session->options = given;
  if (const int failed = startRun(*session)) return failed;
  GameWindowRun run = frameLoopFor(*session);
  if (Window::framesOutliveRun()) {
    WindowSession* pageLife = session.release();
    run.ended = [pageLife](int ran) { finishRun(*pageLife, ran); };
    pageLife->window->run(run);
    return 0;
  }
  int exitCode = 0;
  run.ended = [&session, &exitCode](int ran) { exitCode = finishRun(*session, ran); };
  session->window->run(run);
  MatchProbe::watch(nullptr);
  return exitCode;
}

}  // namespace ww
