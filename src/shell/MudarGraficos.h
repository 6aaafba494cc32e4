// The graphics quality picker: one button per quality level (button i stands
// for level i); pressing one sets the platform's level at once, and the
// button of the current level is tinted apart from the others.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class MudarGraficos : public Component {
 public:
  static void describe(TypeBuilder<MudarGraficos>& type);  // scene-data fields and bound operations
  std::vector<Ref<Image>> imgsBotoes;
  Color corSelecionado;     // the button of the current level
  Color corNaoSelecionado;  // every other button

  void start() override;
  void TrocarGrafico(int32_t valorGrafico);

 private:
  void MudarCorBotoes(int32_t id);
};

}  // namespace ww
