// The window run: the game set up with sound, the window opened on it, and
// the frame loop. Sound goes quiet while the window is out of focus (the
// game stands still then too).
#include "runner/WindowRun.h"

#include <cstdio>
#include <memory>

#include "game/GameSetup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LocalDate.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/ui/SaveProblemNotice.h"
#include "platform/window/GameWindow.h"

namespace ww {
namespace {

constexpr const char* kStartScenes[] = {"Boot", "Main"};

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

}  // namespace

int runWindow(const RunOptions& options) {
  if (!applyFixedToday(options)) return 2;
  if (options.bot || !options.actions.empty() || options.dumpPrefs || !options.audioOut.empty())
    std::fprintf(stderr, "warning: --bot, --do, --dump-prefs and --audio-out belong to --headless runs; ignored in the window\n");

  std::unique_ptr<PreferenceStore> store =
      openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  GameConfig config;
  config.headless = false;
  config.language = options.lang;
  config.seed = options.seed;
  Game game(*store, config);
  PreferenceStore& saved = *store;
  SaveProblemNotice::create(game.engine(), [&saved] { return saved.saveProblem(); },
                            game.app().languageCode() == "pt" ? "O progresso não está sendo salvo"
                                                               : "Progress is not being saved");
  const std::string scene = startScene(options, game.engine());
  if (scene.empty() || !game.engine().hasScene(scene)) {
    std::fprintf(stderr, "error: no scene named '%s'\n", scene.empty() ? "Boot" : scene.c_str());
    return 2;
  }

  GameWindow window(game.engine(), game.joystick(), game.app());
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
  return window.run(run) == 0 ? 0 : 2;
}

}  // namespace ww
