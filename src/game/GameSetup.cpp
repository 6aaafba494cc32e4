// Wiring of one running game.
#include "game/GameSetup.h"

#include "economy/EconomyComponents.h"
#include "game/GameComponents.h"
#include "match/MatchComponents.h"
#include "platform/all/PlatformComponents.h"
#include "platform/app/RecordingLinkOpener.h"
#include "platform/game_services/GameServicesStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/tween/TweenSystem.h"
#include "progression/ProgressionComponents.h"
#include "services/GameServicesSettings.h"
#include "services/ServicesComponents.h"
#include "shell/ShellComponents.h"

namespace ww {
namespace {

// What the offline ad provider shows: the game's own promotion cards.
std::vector<PromotionCard> promotionCards() {
  // Each card gives a title, a line of text, a colour and a picture name, in that order; the
  // constructor hands the list to the ad provider.
  return {
      {"MegaCity", "A city twice the size. Bigger towers, bigger wrecks.", {0.95f, 0.55f, 0.2f, 1}, "promo/megacity", ""},
      {"Time attack", "Flatten FreeMode1 in under a minute for 200 coins.", {0.25f, 0.6f, 0.95f, 1}, "promo/timeattack", ""},
      {"New skins", "Fire, ice and candy funnels in the skins shop.", {0.75f, 0.3f, 0.85f, 1}, "promo/skins", ""},
  };
}

// The achievements a scene may unlock, so their panel lists them while locked.
std::vector<AchievementInfo> declaredAchievements() {
  // Each row holds the service's id, then the English text, then the Portuguese.
  return {
      {GameServicesSettings::achievement_first_city_destroyed, "Wrecked a whole city", "Destruiu uma cidade inteira"},
      {GameServicesSettings::achievement_level_ten, "Reached level 10", "Chegou ao nível 10"},
  };
}

}  // namespace

// Component types reach the engine through the global registry, so a new folder of components
// needs its register call added here.
void registerAllComponents() {
  registerPlatformComponents();
  registerShellComponents();
  registerMatchComponents();
  registerProgressionComponents();
  registerEconomyComponents();
  registerServicesComponents();
  registerGameComponents();
}

// Keeps a reference to prefs and gives the engine its address, so the store must outlive the Game.
// The engine also receives pointers to this object's own members, which ties those services to the
// Game's lifetime.
Game::Game(PreferenceStore& prefs, const GameConfig& config) : prefs_(prefs) {
  registerAllComponents();
  // Without a seed the engine's generator is left as it is; giving one makes its starting state
  // repeatable between runs.
  if (config.seed) engine_.random().seed(*config.seed);
  // An empty directory falls back to the scenes folder under WW_ASSET_DIR, a path fixed when the
  // program is built.
  engine_.addSceneSource(std::make_shared<JsonSceneSource>(
      config.sceneDirectory.empty() ? std::string(WW_ASSET_DIR "/scenes") : config.sceneDirectory));
  engine_.setService<PreferenceStore>(&prefs_);
  engine_.setService<Joystick>(&joystick_);
  engine_.setService<SpriteIcons>(&spriteIcons_);
  engine_.setService<AppServices>(&app_);
  if (config.headless) app_.replaceLinkOpener(std::make_unique<RecordingLinkOpener>());  // scripts start no programs
  if (!config.language.empty()) app_.setLanguageOverride(config.language);
  engine_.addSystem<PhysicsSystem>();
  engine_.addSystem<TweenSystem>();
  // A recording path takes precedence over the headless flag: sound then goes to the recording
  // backend even in a windowed run. Without a path, the flag decides what openAudioBackend is
  // asked for.
  if (config.audioOutPath.empty()) engine_.addSystem<AudioSystem>(openAudioBackend(!config.headless));
  else engine_.addSystem<AudioSystem>(std::make_unique<RecordingAudioBackend>(config.audioOutPath));
  gameServices_ = std::make_unique<GameServices>(openGameServicesStore(config.gameServicesPath));
  // Declared before the service is published to the engine, so whoever looks it up there finds the
  // achievement list already filled.
  gameServices_->declareAchievements(declaredAchievements());
  engine_.setService<GameServices>(gameServices_.get());
  // The provider is created inside the engine as one of its systems; ads_ is a plain pointer to it
  // and must not be deleted here.
  ads_ = &engine_.addSystem<AdProvider>(engine_, promotionCards());
  engine_.setService<AdProvider>(ads_);
  // A headless run has nobody to dismiss an interstitial, so it closes by itself after 3 seconds.
  if (config.headless) ads_->setInterstitialAutoCloseSeconds(3.0f);
}

Game::~Game() = default;

}  // namespace ww
