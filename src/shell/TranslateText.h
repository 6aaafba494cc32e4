// A fixed label shown in Portuguese on a device whose system language is
// Portuguese, and in English on every other. The wording is written once,
// when the component starts.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class TranslateText : public Component {
 public:
  static void describe(TypeBuilder<TranslateText>& type);  // scene-data fields and bound operations
  std::string PalavraIngles;
  std::string PalavraPortugues;
  std::string lingua;  // the system language name, filled at start
  Ref<Text> txt;       // the label on this object, looked up at start

  void start() override;

 private:
  void TranslateImg();
};

}  // namespace ww
