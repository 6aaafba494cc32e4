// One running game: the engine with every component type registered, the
// scene files, the saved state and the platform services wired in. The
// headless runner, the window and the tests all start the game through this.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/game_services/GameServices.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/SpriteIcons.h"

namespace ww {

struct GameConfig {
  bool headless = true;
  std::string language;            // "pt", "en" or "" for the system locale
  std::optional<uint32_t> seed;
  std::string sceneDirectory;      // "" for the shipped assets/scenes
  std::string gameServicesPath;    // the saved-state file its tables sit in; "" keeps them in memory
  std::string audioOutPath;        // headless: mix the run's sound into this WAV file
};

// Registers every engine and game component type (idempotent).
void registerAllComponents();

class Game {
 public:
  Game(PreferenceStore& prefs, const GameConfig& config);
  ~Game();

  Engine& engine() { return engine_; }
  const Engine& engine() const { return engine_; }
  PreferenceStore& prefs() { return prefs_; }
  Joystick& joystick() { return joystick_; }
  AppServices& app() { return app_; }
  GameServices& gameServices() { return *gameServices_; }
  AdProvider& ads() { return *ads_; }

 private:
  Engine engine_;
  PreferenceStore& prefs_;
  Joystick joystick_;
  SpriteIcons spriteIcons_;  // what each sprite draws as, filled by the loaded scenes
  AppServices app_;
  std::unique_ptr<GameServices> gameServices_;
  AdProvider* ads_ = nullptr;
};

}  // namespace ww
