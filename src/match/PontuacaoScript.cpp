// Destruction counters and display; the time-attack match.
#include "match/PontuacaoScript.h"

#include <fmt/format.h>

#include "common/TextFormats.h"
#include "match/Countdown.h"
#include "match/ObjetoDestruivel.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

// Turns the share of destroyed objects into a percentage and a fill bar and, on time-attack maps,
// runs a whole match around it. start() resets the class-wide counters, then on a time-attack map
// spends a perk and starts a countdown whose callback opens play. From then on update() adds up
// playing time until the fill reaches 1, closes play and calls DarGameOver(). That pays coins by
// speed and compares the time with the best one stored for the map.
void PontuacaoScript::awake() { clearMatchFlags(); }

void PontuacaoScript::start() {
  // These values are class-wide and outlive the component, so what the last scene left in them has
  // to be cleared here.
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
  // The perk is spent when the match starts, not at the payout, so a match left halfway has still
  // used it up. The else branch overwrites any multiplier set in scene data.
  if (saved::perkDoubleCoins.get() >= 1) {
    saved::perkDoubleCoins.add(-1);
    multiplicadorMoedas = 2;
  } else {
    multiplicadorMoedas = 1;
  }
}

Sequence PontuacaoScript::IniciarPartida() {
  // The callback needs no capture because isValendo is static; until it runs, update() adds no
  // playing time.
  return Countdown::play(txtTimer, emissor, countDownSound, [] { isValendo = true; });
}

void PontuacaoScript::update() {
  // Runs before the early return, so the bar and percentage stay live on both kinds of map and
  // during the countdown.
  AtualizarPontuacao();
  if (!isTimerGamePlay || !isValendo) return;
  if (RetornarValorImageFill() < 1.0f) {
    tempoDeGameplay += deltaTime();
    setTextIfSet(txtTimer, NiceTimer(tempoDeGameplay));
    return;
  }
  // Play closes before the payout, so the next update() returns early and the coins are added
  // once. The frame that finds the bar full adds no time of its own.
  isValendo = false;
  DarGameOver();
}

float PontuacaoScript::RetornarValorImageFill() {
  return static_cast<float>(destructionShare(qtdAtualDestruidos, qtdTotalDestruiveis, 1.0));
}

float PontuacaoScript::PontosEmFloat() { return static_cast<float>(destructionPercentage()); }

std::string PontuacaoScript::PontuacaoFinalEmPorcentagem() { return percentText(destructionPercentage()); }

void PontuacaoScript::AtualizarPontuacao() {
  if (imgFillPontuacao) imgFillPontuacao->setFillAmount(RetornarValorImageFill());
  setTextIfSet(txtPontuacao, percentText(destructionPercentage()));
}

std::string PontuacaoScript::NiceTimer(float timer) { return clockText(timer); }

int32_t PontuacaoScript::CalcularMoedas() {
  // The limits are strict: 59.9 s earns 200, exactly 60 s earns 100, and 120 s or more earns 50.
  // With the perk, 75 s pays 100 * 2 = 200.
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
  // The amount already includes the multiplier, and the same number is shown below.
  saved::coins.add(coins);
  log::info(fmt::format("Tempo de: {}", tempoDeGameplay));
  keepBestTime();
  setTextIfSet(txtMoedasGameOver, ": " + std::to_string(coins));
  setTextIfSet(txtPontuacaoGameOver, NiceTimer(tempoDeGameplay));
}

void PontuacaoScript::keepBestTime() {
  // The key comes from nomeMapa, so maps sharing that name share one record. With 90 stored, a run
  // of 85 replaces it and turns the text to corRecord; a run of 95 leaves it alone.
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

void PontuacaoScript::describe(TypeBuilder<PontuacaoScript>& type) {
  type.field("TelaGamePlay", &PontuacaoScript::TelaGamePlay)
      .field("TelaGameOver", &PontuacaoScript::TelaGameOver)
      .field("imgDoubleCoin", &PontuacaoScript::imgDoubleCoin)
      .field("imgFillPontuacao", &PontuacaoScript::imgFillPontuacao)
      .field("txtPontuacao", &PontuacaoScript::txtPontuacao)
      .field("txtTimer", &PontuacaoScript::txtTimer)
      .field("txtPontuacaoGameOver", &PontuacaoScript::txtPontuacaoGameOver)
      .field("txtMoedasGameOver", &PontuacaoScript::txtMoedasGameOver)
      .field("isTimerGamePlay", &PontuacaoScript::isTimerGamePlay)
      .field("nomeMapa", &PontuacaoScript::nomeMapa)
      .field("countDownSound", &PontuacaoScript::countDownSound)
      .field("corNormal", &PontuacaoScript::corNormal)
      .field("corRecord", &PontuacaoScript::corRecord)
      .field("multiplicadorMoedas", &PontuacaoScript::multiplicadorMoedas)
      .field("emissor", &PontuacaoScript::emissor)
      .op("PontosEmFloat", &PontuacaoScript::PontosEmFloat)
      .op("RetornarValorImageFill", &PontuacaoScript::RetornarValorImageFill)
      .op("PontuacaoFinalEmPorcentagem", &PontuacaoScript::PontuacaoFinalEmPorcentagem)
      .op("AtualizarPontuacao", &PontuacaoScript::AtualizarPontuacao)
      .op("NiceTimer", &PontuacaoScript::NiceTimer)
      .op("CalcularMoedas", &PontuacaoScript::CalcularMoedas)
      .op("DarGameOver", &PontuacaoScript::DarGameOver)
      .op("CarregarPerks", &PontuacaoScript::CarregarPerks);
}

}  // namespace ww
