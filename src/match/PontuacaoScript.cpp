// Destruction counters and display; the time-attack match.
#include "match/PontuacaoScript.h"

#include <fmt/format.h>

#include "common/TextFormats.h"
#include "match/Countdown.h"
#include "match/ObjetoDestruivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "player_data/SavedKeys.h"

namespace ww {

int32_t PontuacaoScript::qtdTotalDestruiveis = 0;
int32_t PontuacaoScript::qtdAtualDestruidos = 0;
float PontuacaoScript::tempoDeGameplay = 0;
bool PontuacaoScript::isValendo = false;

void PontuacaoScript::start() {
  tempoDeGameplay = 0;
  qtdAtualDestruidos = 0;
  qtdTotalDestruiveis = static_cast<int32_t>(engine().findAll<ObjetoDestruivel>().size());
  if (!isTimerGamePlay) return;  // a timed map: the timed match runs the rest
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  isValendo = false;
  CarregarPerks();
  startSequence(IniciarPartida());
}

void PontuacaoScript::CarregarPerks() {
  if (saved::perkDoubleCoins.get() >= 1) {
    saved::perkDoubleCoins.add(-1);
    multiplicadorMoedas = 2;
  } else {
    multiplicadorMoedas = 1;
  }
}

Sequence PontuacaoScript::IniciarPartida() {
  return Countdown::play(txtTimer, emissor, countDownSound, [] { isValendo = true; });
}

void PontuacaoScript::update() {
  AtualizarPontuacao();
  if (!isTimerGamePlay || !isValendo) return;
  if (RetornarValorImageFill() < 1.0f) {
    tempoDeGameplay += deltaTime();
    setTextIfSet(txtTimer, NiceTimer(tempoDeGameplay));
    return;
  }
  isValendo = false;
  DarGameOver();
}

float PontuacaoScript::RetornarValorImageFill() {
  if (qtdTotalDestruiveis == 0) return 0.0f;
  return static_cast<float>(qtdAtualDestruidos) / static_cast<float>(qtdTotalDestruiveis);
}

float PontuacaoScript::PontosEmFloat() {
  if (qtdTotalDestruiveis == 0) return 0.0f;
  return static_cast<float>(qtdAtualDestruidos) / static_cast<float>(qtdTotalDestruiveis) * 100.0f;
}

std::string PontuacaoScript::PontuacaoFinalEmPorcentagem() { return percentText(PontosEmFloat()); }

void PontuacaoScript::AtualizarPontuacao() {
  const float fill = RetornarValorImageFill();
  if (imgFillPontuacao) imgFillPontuacao->setFillAmount(fill);
  setTextIfSet(txtPontuacao, percentText(fill * 100.0f));
}

std::string PontuacaoScript::NiceTimer(float timer) { return clockText(timer); }

int32_t PontuacaoScript::CalcularMoedas() {
  int32_t coins = 50;
  if (tempoDeGameplay < 60.0f) coins = 200;
  else if (tempoDeGameplay < 120.0f) coins = 100;
  return coins * multiplicadorMoedas;
}

void PontuacaoScript::DarGameOver() {
  setActiveIfSet(TelaGamePlay, false);
  setActiveIfSet(TelaGameOver, true);
  if (multiplicadorMoedas == 2) setActiveIfSet(imgDoubleCoin, true);
  const int32_t coins = CalcularMoedas();
  saved::coins.add(coins);
  log::info(fmt::format("Tempo de: {}", tempoDeGameplay));
  KeepBestTime();
  setTextIfSet(txtMoedasGameOver, ": " + std::to_string(coins));
  setTextIfSet(txtPontuacaoGameOver, NiceTimer(tempoDeGameplay));
}

void PontuacaoScript::KeepBestTime() {
  const FloatKey best = saved::recordKey(nomeMapa);
  const float stored = best.get();
  // 0 means no time yet; a time equal to the record does not beat it.
  if (stored == 0.0f || tempoDeGameplay < stored) {
    log::info("Registrou: ");
    best.set(tempoDeGameplay);
    if (txtPontuacaoGameOver) txtPontuacaoGameOver->setColor(corRecord);
    return;
  }
  log::info("NAO CHEGOU");
  if (txtPontuacaoGameOver) txtPontuacaoGameOver->setColor(corNormal);
}

}  // namespace ww
