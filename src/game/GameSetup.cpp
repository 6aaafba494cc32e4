// Wiring of one running game.
#include "game/GameSetup.h"

#include "platform/scene_data/JsonSceneSource.h"

namespace ww {

void registerAllComponents() {
  registerSceneDataComponents();
}

Game::Game(PreferenceStore& prefs, const GameConfig& config) : prefs_(prefs) {
  registerAllComponents();
  if (config.seed) engine_.random().seed(*config.seed);
  engine_.addSceneSource(std::make_shared<JsonSceneSource>(
      config.sceneDirectory.empty() ? std::string(WW_ASSET_DIR "/scenes") : config.sceneDirectory));
  engine_.setService<PreferenceStore>(&prefs_);
  engine_.setService<Joystick>(&joystick_);
}

Game::~Game() = default;

}  // namespace ww
