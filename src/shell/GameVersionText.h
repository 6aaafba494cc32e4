// The version line of the menu: the application's version text after a word
// in the device's language ("Versão " in Portuguese, "Version " otherwise),
// written once when the component starts on the label of its own object.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class GameVersionText : public Component {
 public:
  static void describe(TypeBuilder<GameVersionText>& type);  // scene-data fields and bound operations
  Ref<Text> txt;       // the label on this object, looked up at start
  std::string lingua;  // the system language name, filled at start

  void start() override;

 private:
  void EscreverVersao();
};

}  // namespace ww
