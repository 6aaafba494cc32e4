// The timed match: uses up the time and double-coins perks, counts down
// (with the tutorial on the first matches), runs the clock, ends on time or
// on total destruction, pays coins for the percentage and keeps the map's
// best percentage, posting a new best to the leaderboard.
#pragma once
#include <cstdint>
#include <string>

#include "common/ClassWide.h"
#include "match/PontuacaoScript.h"
#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class GameManagerScript : public Component {
 public:
  static void describe(TypeBuilder<GameManagerScript>& type);  // scene-data fields and bound operations
  Ref<GameObject> TelaGamePlay;
  Ref<GameObject> TelaGameOver;
  Ref<GameObject> TelaTutorial;
  Ref<GameObject> imgDoubleCoin;
  Ref<Text> txtTimer;
  Ref<Text> txtPontuacaoGameOver;
  Ref<Text> txtMoedasGameOver;
  Ref<Image> imgFillPontos;
  ClipPtr countDownSound;
  Color corTempoExtra{0.0f, 1.0f, 0.0f, 1.0f};
  float tempoPadraoFase = 135;
  float multiplicadorCoinsFase = 1;
  std::string faseMomentoGameOver = "recorde";  // record key
  int32_t multiplicadorMoedas = 1;
  float timerPartida = 135;  // seconds left
  float tempoExtra = 0;      // from the time perk
  Ref<SoundManager> emissor;
  static inline bool& isGaming = classWide.match.isGaming;  // the match clock runs
  Ref<PontuacaoScript> pontos;

  static constexpr float kTimePerkSeconds = 30.0f;
  static constexpr int32_t kLastTutorialMatch = 2;  // "tuto" up to this shows the tutorial
  static constexpr int32_t kTutorialCounterEnd = 4;

  void start() override;
  void update() override;

  void AdicionarTempoExtra(float segundos);
  void DarGameOver();
  void NiceTimer(float timer);
  void IniciarTutorial();
  void FecharTutorial();
  void CarregarPerks();
  void CarregarVariaveis();

 private:
  Sequence runCountdown();
  Sequence showExtraTime(float segundos);
  void keepBestPercentage(float percentage);
};

}  // namespace ww
