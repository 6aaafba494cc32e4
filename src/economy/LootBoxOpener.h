// The card reveal of one chest display: each activation plays the opening
// sound, shows the prize cards one by one with a random pop sound, then the
// collect button; deactivation hides them all again for the next reveal.
#pragma once
#include <vector>

#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class LootBoxOpener : public Component {
 public:
  static void describe(TypeBuilder<LootBoxOpener>& type);  // scene-data fields and bound operations
  Ref<GameObject> btnColetar;
  ClipPtr somAbriu;
  std::vector<ClipPtr> somCrdPopUp;
  std::vector<Ref<GameObject>> crds;
  Ref<SoundManager> emissor;

  static constexpr float kOpeningPause = 0.2f;
  static constexpr float kCardPause = 0.15f;

  void onEnable() override;
  void onDisable() override;

  Sequence AbrirCartoes();

 private:
  ClipPtr randomCardSound();
};

}  // namespace ww
