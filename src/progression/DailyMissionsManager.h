// The daily missions: the 21-entry catalogue, the once-a-day refill of free
// slots, drawing into a slot, and the class-wide count of destroyed objects
// toward the saved slots (which works from the saved keys alone, in any
// scene, with or without a manager present). One long-lived manager object
// tagged "dailyMission" survives scene loads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class DailyMissionsManager : public Component {
 public:
  static void describe(TypeBuilder<DailyMissionsManager>& type);  // scene-data fields and bound operations
  // One catalogue entry: a kind of object to destroy and, per tier 0, 1, 2,
  // its texts, target and prize. The tier couples difficulty and prize.
  struct DailyMission {
    std::string idMission;
    std::vector<std::string> missionDescPort;    // tier 0, 1, 2
    std::vector<std::string> missionDescIngles;  // tier 0, 1, 2
    std::vector<int32_t> targetMission;          // tier 0, 1, 2
    std::vector<std::string> idPremio;           // the key that receives the prize
    std::vector<int32_t> qtdPremios;

    DailyMission(std::string id, std::vector<std::string> descPort, std::vector<std::string> descIngles,
                 std::vector<int32_t> trgtMission);

    // Writes this entry into slot id with a tier drawn from the engine's
    // generator, in the device's language of this moment.
    void CadastrarNovaMissao(int32_t id) const;
    // The same with the tier already chosen (0, 1 or 2).
    void writeToSlot(int32_t id, int tier) const;

    // Tier of a roll in [0, 100): below 50 tier 0, below 80 tier 1, else 2.
    static int tierForRoll(int32_t roll);
  };

  std::vector<DailyMission> listaMissoes;

  void awake() override;

  void CriarMissoes();
  bool LogouOutroDia(const std::string& curDate);
  void RegistrarNovasMissoes();
  void RegistrarMissaoEm(int32_t i);
  Sequence AtivarNotific();

  // Counts one destroyed object of kind idMissao for the first running slot
  // of that kind; true when this count completed the slot's mission (its
  // pop-up is then shown by the scene's MissionCompletedPopUp, if any).
  static bool ContarMissao(const std::string& idMissao);

 private:
  bool drawMissionInto(int slot);  // false when no kind is left to draw
  static bool isSlotFree(int slot);
};

}  // namespace ww
