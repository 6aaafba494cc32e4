// Quality level buttons and their tints.
#include "shell/MudarGraficos.h"

#include "platform/EngineDoor.h"

namespace ww {

void MudarGraficos::start() {
  const AppServices* services = app();
  if (!services) return;
  MudarCorBotoes(services->qualityLevel());
}

// The tint follows the level the platform holds afterwards, so a level it
// refuses never shows as chosen.
void MudarGraficos::TrocarGrafico(int32_t valorGrafico) {
  AppServices* services = app();
  if (!services) {
    MudarCorBotoes(valorGrafico);
    return;
  }
  services->setQualityLevel(valorGrafico);
  MudarCorBotoes(services->qualityLevel());
}

void MudarGraficos::MudarCorBotoes(int32_t id) {
  for (size_t i = 0; i < imgsBotoes.size(); ++i) {
    Image* botao = imgsBotoes[i].get();
    if (!botao) continue;
    botao->setColor(static_cast<int64_t>(i) == id ? corSelecionado : corNaoSelecionado);
  }
}

void MudarGraficos::describe(TypeBuilder<MudarGraficos>& type) {
  type.field("imgsBotoes", &MudarGraficos::imgsBotoes)
      .field("corSelecionado", &MudarGraficos::corSelecionado)
      .field("corNaoSelecionado", &MudarGraficos::corNaoSelecionado)
      .op("TrocarGrafico", &MudarGraficos::TrocarGrafico);
}

}  // namespace ww
