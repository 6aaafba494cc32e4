// Version line in the device's language.
#include "shell/GameVersionText.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

void GameVersionText::start() {
  txt = Ref<Text>(gameObject().getComponent<Text>());
  lingua = systemLanguage();
  EscreverVersao();
}

void GameVersionText::EscreverVersao() {
  Text* label = txt.get();
  if (!label) return;
  const AppServices* services = app();
  const std::string versao = services ? std::string(services->versionText()) : std::string();
  label->setText((isPortuguese(lingua) ? "Versão " : "Version ") + versao);
}

void GameVersionText::describe(TypeBuilder<GameVersionText>& type) {
  // txt and lingua are filled at start (its own label, the language); a scene
  // may still name them, and the component's own value wins.
  type.field("txt", &GameVersionText::txt)
      .field("lingua", &GameVersionText::lingua);
}

}  // namespace ww
