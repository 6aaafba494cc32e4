// The single music object: kept across loads, track chosen per scene.
#include "shell/SoundtrackManager.h"

#include <vector>

#include "platform/EngineDoor.h"

namespace ww {
namespace {
constexpr const char* kMusicTag = "music";
constexpr const char* kVolumeSliderTag = "Slider";
constexpr const char* kMenuScene = "Menu";
}  // namespace

// The first music object created stays: the one kept from an earlier scene,
// or the first of several in one scene. Removal waits for the end of the
// frame, so every copy of a scene still sees the others here; only those
// behind the first one go, or the run would be left without music.
void SoundtrackManager::awake() {
  emissor = Ref<AudioSource>(gameObject().getComponent<AudioSource>());
  const std::vector<GameObject*> tagged = engine().findAllWithTag(kMusicTag);
  if (tagged.size() > 1 && tagged.front() != &gameObject()) {
    // The kept object already plays; this copy must neither sound nor keep
    // the rest of its scene tree alive.
    duplicate_ = true;
    engine().destroy(gameObject());
    return;
  }
  engine().keepAlive(gameObject());
}

// The engine tells a load after the new scene's objects are enabled, so the
// object created by a load hears that same load.
void SoundtrackManager::onEnable() {
  if (duplicate_ || sceneLoadedToken_ != 0) return;
  sceneLoadedToken_ = engine().sceneLoaded.subscribe([self = Ref<SoundtrackManager>(this)](const std::string& cena) {
    if (SoundtrackManager* manager = self.get()) manager->OnSceneLoaded(cena);
  });
}

void SoundtrackManager::onDisable() { unsubscribe(); }

void SoundtrackManager::onDestroy() { unsubscribe(); }

void SoundtrackManager::unsubscribe() {
  if (sceneLoadedToken_ == 0) return;
  engine().sceneLoaded.unsubscribe(sceneLoadedToken_);
  sceneLoadedToken_ = 0;
}

void SoundtrackManager::OnSceneLoaded(const std::string& cena) {
  AudioSource* source = emissor.get();
  if (!source) return;
  source->setClip(cena == kMenuScene ? musicaMenu : musicaGameplay);
  source->play();
}

void SoundtrackManager::AlterarVolume() {
  GameObject* sliderObject = engine().findWithTag(kVolumeSliderTag);
  Slider* slider = sliderObject ? sliderObject->getComponent<Slider>() : nullptr;
  AudioSource* source = emissor.get();
  if (!slider || !source) return;
  source->setVolume(slider->value());
}

void SoundtrackManager::describe(TypeBuilder<SoundtrackManager>& type) {
  type.field("musicaMenu", &SoundtrackManager::musicaMenu)
      .field("musicaGameplay", &SoundtrackManager::musicaGameplay)
      .field("emissor", &SoundtrackManager::emissor)
      .op("AlterarVolume", &SoundtrackManager::AlterarVolume);
}

}  // namespace ww
