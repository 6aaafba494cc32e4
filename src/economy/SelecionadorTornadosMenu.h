// Shows, out of a set of tornado models, the one of the selected skin: as
// the scene comes up (before its first frame is drawn), and in the menu on
// every physics step so it follows the shop. The menu podium and the
// tornado of every map use it. A selection that names no model, or a skin
// that is neither owned nor free, shows skin 0 and says so in the log.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class SelecionadorTornadosMenu : public Component {
 public:
  static void describe(TypeBuilder<SelecionadorTornadosMenu>& type);  // scene-data fields and bound operations
  std::vector<Ref<GameObject>> Tornados;
  std::vector<int32_t> precos;  // price of each skin, as the shop's list; 0 counts as owned
  bool isMenu = false;

  void awake() override;
  void fixedUpdate() override;

  void AtivarTornado();
  int32_t SkinVestida();  // the index shown: the selection when it may be worn, else 0

 private:
  bool MayWear(int32_t skin) const;

  std::optional<int32_t> warnedAbout_;  // one warning per refused selection, not one per step
};

}  // namespace ww
