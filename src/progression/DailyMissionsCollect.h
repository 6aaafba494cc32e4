// The daily missions board: the three saved slots as mission cards or
// come-back-tomorrow cards, collecting a finished mission's prize, buying a
// new mission for gems, and the bar toward the big reward (one legendary box
// per 30 points). Every redraw reads the saved slots again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class DailyMissionsCollect : public Component {
 public:
  static void describe(TypeBuilder<DailyMissionsCollect>& type);  // scene-data fields and bound operations
  static constexpr int32_t kPrecoNovaMissao = 150;       // gems for a new mission
  static constexpr int32_t kGemasParaMostrarPreco = 100; // the price label reads affordable from here
  static constexpr int32_t kPontosBigReward = 30;

  Ref<GameObject> imgNotificacao;
  Ref<GameObject> btnBigReward;
  ClipPtr somNotific;
  ClipPtr somCollectPrize;
  ClipPtr somCollectBigPrize;
  std::vector<Ref<Button>> btnsCollect;      // slot order 0, 1, 2 in every list
  std::vector<Ref<Button>> btnsPressToSkip;
  std::vector<Ref<Image>> slMissoes;
  std::vector<Ref<Image>> imgPremio;
  std::vector<Ref<Image>> crdMissao;
  Ref<Image> slBigReward;
  Ref<Text> txtPorcentBigPrize;
  std::vector<Ref<Text>> txtMissao;
  std::vector<Ref<Text>> txtProgressMission;
  std::vector<Ref<Text>> txtPrecoPegarMissao;
  Color corTemDinheiro = Color::green();
  Color corNaoTemDinheiro = Color::red();
  Color corSemMissao;
  Color corMissaoComum;
  Color corMissaoEpic;
  Color corMissaoLendaria;
  std::vector<Ref<GameObject>> crdsMissao;
  std::vector<Ref<GameObject>> crdsVolteAmanha;
  std::string sprCoin, sprComumChest, sprEpicChest;  // sprite names
  Ref<SoundManager> emissor;

  // Finds the emitter and redraws, so the board is current whenever shown.
  void onEnable() override;

  void PreencherUI();
  void ColetarMissao(int32_t id);
  void PedirNovaMissao(int32_t id);
  void CollectBigReward();
  void AtivarNotificacao();
  std::string PorcentagemBigPrize(int32_t qtdTop) const;

 private:
  void drawFreeSlot(size_t slot);
  void drawTakenSlot(size_t slot);
  void drawPrizeLook(size_t slot);
};

}  // namespace ww
