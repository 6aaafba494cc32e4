// Portuguese or English wording by the system language.
#include "shell/TranslateText.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"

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

void TranslateText::describe(TypeBuilder<TranslateText>& type) {
  // txt and lingua are filled at start (its own label, the language); a scene
  // may still name them, and the component's own value wins.
  type.field("PalavraIngles", &TranslateText::PalavraIngles)
      .field("PalavraPortugues", &TranslateText::PalavraPortugues)
      .field("lingua", &TranslateText::lingua)
      .field("txt", &TranslateText::txt);
}

}  // namespace ww
