// The menu's loader for a map scene: a button shows the loading card, and a
// moment later the map loads asynchronously with the progress shown every
// frame. Presses while a load is under way are ignored, so one press makes
// one load.
#pragma once
#include <memory>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class AsyncLoad;

class ScreenLoader : public Component {
 public:
  static void describe(TypeBuilder<ScreenLoader>& type);  // scene-data fields and bound operations
  Ref<GameObject> crdCarregamento;  // the card that covers the menu while loading
  Ref<Image> sl;                    // progress fill
  Ref<Text> txt;                    // progress percentage
  std::string cena;                 // the map scene to load

  void IrParaJogo();
  void onDisable() override;

 private:
  Sequence CarregarCena();
  bool isLoading() const;

  std::shared_ptr<AsyncLoad> operation_;  // the load under way, kept to refuse a second press
  bool sequenceRunning_ = false;
};

}  // namespace ww
