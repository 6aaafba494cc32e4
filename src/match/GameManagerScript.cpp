// The timed match: start, countdown and tutorial, clock, extra time, results.
#include "match/GameManagerScript.h"

#include <algorithm>
#include <cmath>

#include "common/TextFormats.h"
#include "match/Countdown.h"
#include "match/AtivadorUIPerk.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "services/PlayGamesScript.h"

namespace ww {

// Runs one timed match from perks to payout. start() spends the perks, sets up the clock and
// starts the countdown, whose end sets isGaming; from then on update() drains timerPartida until
// time or the city runs out and hands over to DarGameOver(). isGaming is class-wide state that
// PlayerTornado also reads to allow movement, so changing when it flips also changes when the
// tornado can move. CarregarPerks() has to come before CarregarVariaveis(), which adds tempoExtra
// to the clock.
void GameManagerScript::start() {
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  CarregarPerks();
  CarregarVariaveis();
  startSequence(runCountdown());
}

// Each perk is a saved count, and one unit is spent as the match starts, whether or not the match
// is finished. The else branches reset the values, which scene data can also set.
void GameManagerScript::CarregarPerks() {
  if (saved::perkTime.get() >= 1) {
    saved::perkTime.add(-1);
    tempoExtra = kTimePerkSeconds;
    if (AtivadorUIPerk* icons = engine().findFirst<AtivadorUIPerk>()) icons->AtivarUITimePerk();
  } else {
    tempoExtra = 0;
  }
  if (saved::perkDoubleCoins.get() >= 1) {
    saved::perkDoubleCoins.add(-1);
    // DarGameOver() compares this with exactly 2 to show the double-coins image, so another factor
    // would need a change there too.
    multiplicadorMoedas = 2;
  } else {
    multiplicadorMoedas = 1;
  }
}

void GameManagerScript::CarregarVariaveis() {
  // Class-wide, so it outlives this component; clearing it keeps the clock stopped until the
  // countdown is over.
  isGaming = false;
  // With the defaults and a time perk this is 135 + 30 = 165 seconds.
  timerPartida = tempoPadraoFase + tempoExtra;
  pontos = Ref<PontuacaoScript>(engine().findFirst<PontuacaoScript>());
}

Sequence GameManagerScript::runCountdown() {
  IniciarTutorial();
  // The callback can hold a plain `this` because the sequence ends with this component's object.
  return Countdown::play(txtTimer, emissor, countDownSound, [this] {
    FecharTutorial();
    isGaming = true;  // the clock runs from the next frame
  });
}

void GameManagerScript::IniciarTutorial() {
  // Saved counts up to and including 2 show the screen; at 3 the match starts without it.
  if (saved::tutorial.get() <= kLastTutorialMatch) setActiveIfSet(TelaTutorial, true);
}

// Runs after every countdown, shown tutorial or not, and moves the saved count on by one until it
// reaches 4, where it stays. Without this step the tutorial would appear in every match.
void GameManagerScript::FecharTutorial() {
  if (saved::tutorial.get() >= kTutorialCounterEnd) return;
  saved::tutorial.add(1);
  setActiveIfSet(TelaTutorial, false);
}

void GameManagerScript::update() {
  if (!isGaming) return;
  timerPartida -= deltaTime();
  NiceTimer(timerPartida);
  // Needs exactly 100, so a nearly complete 99.9 plays on. Without a score object only the clock
  // can end the match.
  const bool everythingDestroyed = pontos && pontos->PontosEmFloat() == 100.0f;
  if (timerPartida > 0 && !everythingDestroyed) return;
  // Cleared before the results so that the next update() returns early and the coins are not paid
  // again.
  isGaming = false;
  DarGameOver();
}

void GameManagerScript::NiceTimer(float timer) {
  // The last frame usually overshoots zero by a fraction of a frame.
  setTextIfSet(txtTimer, clockText(std::max(0.0f, timer)));
}

void GameManagerScript::AdicionarTempoExtra(float segundos) { startSequence(showExtraTime(segundos)); }

// The seconds are added at once, before the wait; only the label colour is timed, and it lasts as
// many seconds as were added. Each use of txtTimer is guarded because the label is optional.
Sequence GameManagerScript::showExtraTime(float segundos) {
  const Color before = txtTimer ? txtTimer->color() : Color::white();
  timerPartida += segundos;
  if (txtTimer) txtTimer->setColor(corTempoExtra);
  co_await seconds(segundos);
  if (txtTimer) txtTimer->setColor(before);
}

void GameManagerScript::DarGameOver() {
  setActiveIfSet(TelaGamePlay, false);
  setActiveIfSet(TelaGameOver, true);
  if (multiplicadorMoedas == 2) setActiveIfSet(imgDoubleCoin, true);
  // Without a score object the results still appear, with 0% and no coins.
  const double percentage = pontos ? destructionPercentage() : 0.0;
  const double earned = multiplicadorCoinsFase * (percentage * multiplicadorMoedas);
  // Rounded down to whole coins: 37.6% with a map factor of 1 and double coins gives 75.2, so 75
  // are paid.
  const int32_t coins = static_cast<int32_t>(std::floor(earned));
  saved::coins.add(coins);
  keepBestPercentage(static_cast<float>(percentage));
  setTextIfSet(txtMoedasGameOver, ": " + std::to_string(coins));
  setTextIfSet(txtPontuacaoGameOver, percentText(percentage));
  if (imgFillPontos) imgFillPontos->setFillAmount(pontos ? pontos->RetornarValorImageFill() : 0.0f);
}

void GameManagerScript::keepBestPercentage(float percentage) {
  const FloatKey record = saved::recordKey(faseMomentoGameOver);
  if (percentage < record.get()) return;  // an equal result is stored and posted again
  record.set(percentage);
  // The saved record keeps its fraction while the leaderboard gets whole percents: 42.7 is posted
  // as 42.
  const int64_t posted = static_cast<int64_t>(record.get());  // truncated toward zero
  PlayGamesScript::AddLeaderboard(GameServicesSettings::leaderboard_highest_city_dfestruction, posted);
}

// isGaming is not in this list: it is a static reference to class-wide state, and the entries here
// are members of each object.
void GameManagerScript::describe(TypeBuilder<GameManagerScript>& type) {
  type.field("TelaGamePlay", &GameManagerScript::TelaGamePlay)
      .field("TelaGameOver", &GameManagerScript::TelaGameOver)
      .field("TelaTutorial", &GameManagerScript::TelaTutorial)
      .field("imgDoubleCoin", &GameManagerScript::imgDoubleCoin)
      .field("txtTimer", &GameManagerScript::txtTimer)
      .field("txtPontuacaoGameOver", &GameManagerScript::txtPontuacaoGameOver)
      .field("txtMoedasGameOver", &GameManagerScript::txtMoedasGameOver)
      .field("imgFillPontos", &GameManagerScript::imgFillPontos)
      .field("countDownSound", &GameManagerScript::countDownSound)
      .field("corTempoExtra", &GameManagerScript::corTempoExtra)
      .field("tempoPadraoFase", &GameManagerScript::tempoPadraoFase)
      .field("multiplicadorCoinsFase", &GameManagerScript::multiplicadorCoinsFase)
      .field("faseMomentoGameOver", &GameManagerScript::faseMomentoGameOver)
      .field("multiplicadorMoedas", &GameManagerScript::multiplicadorMoedas)
      .field("timerPartida", &GameManagerScript::timerPartida)
      .field("tempoExtra", &GameManagerScript::tempoExtra)
      .field("emissor", &GameManagerScript::emissor)
      .field("pontos", &GameManagerScript::pontos)
      .op("AdicionarTempoExtra", &GameManagerScript::AdicionarTempoExtra)
      .op("DarGameOver", &GameManagerScript::DarGameOver)
      .op("NiceTimer", &GameManagerScript::NiceTimer)
      .op("IniciarTutorial", &GameManagerScript::IniciarTutorial)
      .op("FecharTutorial", &GameManagerScript::FecharTutorial)
      .op("CarregarPerks", &GameManagerScript::CarregarPerks)
      .op("CarregarVariaveis", &GameManagerScript::CarregarVariaveis);
}

}  // namespace ww
