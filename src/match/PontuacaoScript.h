// The match's destruction score: owns the class-wide counters, keeps the live
// percentage and bar, and on time-attack maps runs the whole match itself
// (countdown, playing time, payout by speed, best time per map).
#pragma once
#include <cstdint>
#include <string>

#include "common/ClassWide.h"
#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class PontuacaoScript : public Component {
 public:
  static void describe(TypeBuilder<PontuacaoScript>& type);  // scene-data fields and bound operations
  Ref<GameObject> TelaGamePlay;
  Ref<GameObject> TelaGameOver;
  Ref<GameObject> imgDoubleCoin;
  Ref<Image> imgFillPontuacao;
  Ref<Text> txtPontuacao;
  Ref<Text> txtTimer;
  Ref<Text> txtPontuacaoGameOver;
  Ref<Text> txtMoedasGameOver;
  bool isTimerGamePlay = false;      // a time-attack map
  std::string nomeMapa = "FreeMode1";  // best-time key
  ClipPtr countDownSound;
  Color corNormal{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  Color corRecord{0.0f, 1.0f, 0.0f, 1.0f};
  static inline int32_t& qtdTotalDestruiveis = classWide.match.qtdTotalDestruiveis;
  static inline int32_t& qtdAtualDestruidos = classWide.match.qtdAtualDestruidos;
  int32_t multiplicadorMoedas = 1;
  static inline float& tempoDeGameplay = classWide.match.tempoDeGameplay;
  static inline bool& isValendo = classWide.match.isValendo;  // a time attack is running
  Ref<SoundManager> emissor;

  void awake() override;  // a match scene starts: both matches' flags go off
  void start() override;
  void update() override;

  // Both read 0 on a map without destructible objects (nothing to divide by).
  float PontosEmFloat();
  float RetornarValorImageFill();
  std::string PontuacaoFinalEmPorcentagem();
  void AtualizarPontuacao();
  std::string NiceTimer(float timer);
  int32_t CalcularMoedas();
  void DarGameOver();
  void CarregarPerks();
  Sequence IniciarPartida();

 private:
  void keepBestTime();
};

}  // namespace ww
