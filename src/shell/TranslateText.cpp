// Portuguese or English wording by the system language.
#include "shell/TranslateText.h"

#include "common/Device.h"

namespace ww {

void TranslateText::start() {
  lingua = systemLanguage();
  txt = Ref<Text>(gameObject().getComponent<Text>());
  TranslateImg();
}

void TranslateText::TranslateImg() {
  Text* label = txt.get();
  if (!label) return;
  label->setText(isPortuguese(lingua) ? PalavraPortugues : PalavraIngles);
}

}  // namespace ww
