// The music of the whole run, on the object tagged "music". The first such
// object is kept across scene loads and a later copy removes itself, so one
// track sounds at a time: on every scene load the menu track ("Menu") or the
// gameplay track (any other scene) restarts from its beginning. The volume
// slider sets the source's volume through AlterarVolume.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class SoundtrackManager : public Component {
 public:
  static void describe(TypeBuilder<SoundtrackManager>& type);  // scene-data fields and bound operations
  ClipPtr musicaMenu;
  ClipPtr musicaGameplay;
  Ref<AudioSource> emissor;  // the audio source of its own object

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void AlterarVolume();  // for the volume slider's value-changed event

 private:
  void OnSceneLoaded(const std::string& cena);
  void unsubscribe();

  uint64_t sceneLoadedToken_ = 0;  // 0 while not listening
  bool duplicate_ = false;         // a later copy of the music object, on its way out
};

}  // namespace ww
