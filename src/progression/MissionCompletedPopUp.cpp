// The completion pop-up of a slot and the class-wide emitter slot.
#include "progression/MissionCompletedPopUp.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

// Reports a finished mission during the match with a sound, the mission's text and a vibration.
// start() must run first: it finds the scene's sound emitter that AtivarPopUp() plays through, and
// hides the pop-ups that AtivarPopUp() shows one by one.
void MissionCompletedPopUp::start() {
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  for (Ref<GameObject>& popUp : popUps)
    if (popUp) popUp->setActive(false);
}

void MissionCompletedPopUp::AtivarPopUp(int idMissao) {
  if (idMissao < 0) return;
  const size_t slot = static_cast<size_t>(idMissao);
  SoundManager::playThrough(emissor, somCompletou, 1.0f);
  // Each list is checked on its own, so a slot without a label or pop-up object still plays the
  // sound and vibrates.
  if (slot < txtsMissao.size() && txtsMissao[slot]) txtsMissao[slot]->setText(saved::missionText(idMissao).get());
  if (slot < popUps.size() && popUps[slot]) popUps[slot]->setActive(true);
  vibrateOnce();
}

void MissionCompletedPopUp::describe(TypeBuilder<MissionCompletedPopUp>& type) {
  type.field("popUps", &MissionCompletedPopUp::popUps)
      .field("txtsMissao", &MissionCompletedPopUp::txtsMissao)
      .field("somCompletou", &MissionCompletedPopUp::somCompletou)
      .op("AtivarPopUp", &MissionCompletedPopUp::AtivarPopUp);
}

}  // namespace ww
