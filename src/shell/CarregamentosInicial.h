// The start-up loader of the application's first scene: it switches the
// debug log off for the whole run as soon as it is created, then after a
// short pause loads the first real scene asynchronously, showing the
// progress on a fill bar and a percentage label every frame.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class CarregamentosInicial : public Component {
 public:
  static void describe(TypeBuilder<CarregamentosInicial>& type);  // scene-data fields and bound operations
  Ref<Image> sl;                    // progress fill
  Ref<Text> txt;                    // progress percentage
  std::string TelaParaIr = "Main";  // the scene to load

  void awake() override;
  void start() override;

 private:
  Sequence CarregarCena();
};

}  // namespace ww
