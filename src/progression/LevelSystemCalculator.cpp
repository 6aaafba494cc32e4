// The XP of a match, the award into the saved level and the bar sequence.
#include "progression/LevelSystemCalculator.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/TextFormats.h"
#include "common/ClassWide.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "progression/LevelRule.h"

namespace ww {
namespace {

constexpr int kBarSteps = 60;
constexpr float kBarStepSeconds = 0.017f;

int32_t timeAttackBase(float seconds) {
  if (seconds < 60) return 10000;
  if (seconds < 120) return 5000;
  return 1000;
}

// Adds one to the number a level label shows; a label that shows no number
// is left as it is.
void raiseShownNumber(Text* label) {
  if (!label) return;
  const std::string& shown = label->text();
  int32_t value = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  if (error != std::errc() || end != shown.data() + shown.size()) return;
  label->setText(std::to_string(saturatingAdd(value, 1)));
}

}  // namespace

void LevelSystemCalculator::onEnable() { DarGameOver(); }

void LevelSystemCalculator::DarGameOver() {
  niveisSubiu = 0;
  const int32_t xp = CalcularXP();
  CarregarUI(xp);
  CalcularNivel(xp);
}

void LevelSystemCalculator::RewardXP() { DarGameOver(); }

int32_t LevelSystemCalculator::CalcularXP() const {
  const MatchValues& match = classWide.match;
  if (!isTimer) {
    // Ten XP per percent, from the share itself so a whole share pays whole XP.
    const double perMille = destructionShare(match.qtdAtualDestruidos, match.qtdTotalDestruiveis, 1000.0);
    return static_cast<int32_t>(std::ceil(perMille * bonusLevelXP));
  }
  // Only the bonus is rounded up here: 1.2 counts as 2.
  const int32_t bonus = static_cast<int32_t>(std::ceil(bonusLevelXP));
  return bonus * timeAttackBase(match.tempoDeGameplay);
}

void LevelSystemCalculator::CarregarUI(int32_t xpTotal) {
  const int32_t level = saved::level.get();
  if (txtLevelAtual) txtLevelAtual->setText(std::to_string(level));
  if (txtProxLevel) txtProxLevel->setText(std::to_string(saturatingAdd(level, 1)));
  if (txtXPWon) txtXPWon->setText("Total: " + groupedAmount(xpTotal) + "XP");
}

void LevelSystemCalculator::CalcularNivel(int32_t xp) {
  if (saved::level.get() == LevelCap) {
    showCapped();
    return;
  }
  // The bar's start fill is where the level stood before the turn that
  // records it: the first level-up of an award always records, XP that stays
  // inside a level only while nothing was recorded yet.
  LevelRule::Steps steps;
  steps.beforeAdd = [this](int32_t level, int32_t xpInLevel) {
    if (primeiroValorSlider == -1) recordStartFill(level, xpInLevel);
  };
  steps.beforeLevelUp = [this](int32_t level, int32_t xpInLevel) {
    if (niveisSubiu == 0) recordStartFill(level, xpInLevel);
    ++niveisSubiu;  // counted as each level is crossed, so the next turn sees it
  };
  LevelRule::pay(xp, LevelCap, steps);
  startSequence(AnimacaoSubiuNivel(primeiroValorSlider));
}

Sequence LevelSystemCalculator::AnimacaoSubiuNivel(float primeiroXPBarra) {
  // An award of 0 XP before any fill was recorded brings the marker -1: the
  // bar then counts up the plain fraction of the level.
  float startFill = primeiroXPBarra < 0 ? 0.0f : primeiroXPBarra;
  co_await seconds(1.5f);
  if (saved::level.get() == LevelCap) {
    showCapped();
    co_return;
  }
  float valorCima = 0;
  int32_t valorBase = 0;
  if (niveisSubiu == 0) {
    valorBase = LevelRule::requirement(saved::level.get());
    for (int step = 0; step < kBarSteps; ++step) {
      valorCima += static_cast<float>(saved::xp.get()) / kBarSteps;
      setBarFill((valorCima / static_cast<float>(valorBase)) * (1 - startFill) + 0.9f * startFill);
      co_await seconds(kBarStepSeconds);
    }
  } else {
    const int32_t levelsShown = niveisSubiu;
    for (int gained = 0; gained < levelsShown; ++gained) {
      for (int k = 1; k <= kBarSteps; ++k) {
        setBarFill(startFill + static_cast<float>(k) / kBarSteps);
        co_await seconds(kBarStepSeconds);
        if (barFill() == 1.0f) break;
      }
      startFill = 0;  // only the first level starts from the recorded fill
      if (anim) anim->setBool("LevelUp", true);
      co_await seconds(0.15f);
      if (anim) anim->setBool("LevelUp", false);
      co_await seconds(0.75f);
      raiseShownNumber(txtLevelAtual.get());
      raiseShownNumber(txtProxLevel.get());
      setBarFill(0);
    }
    valorBase = clampToInt32(int64_t{saved::level.get()} * 1000);
    for (int step = 0; step < kBarSteps; ++step) {
      valorCima += static_cast<float>(saved::xp.get()) / kBarSteps;
      setBarFill(valorCima / static_cast<float>(valorBase));
      co_await seconds(kBarStepSeconds);
    }
  }
  if (txtXPBarra) {
    txtXPBarra->setText(std::to_string(saved::xp.get()) + " XP / " + std::to_string(valorBase) + " XP");
    txtXPBarra->gameObject().setActive(true);
  }
}

void LevelSystemCalculator::showCapped() {
  setBarFill(1);
  if (txtLevelAtual) txtLevelAtual->setText(std::to_string(LevelCap));
  if (txtProxLevel) txtProxLevel->setText("Max!");
  if (txtXPBarra) {
    txtXPBarra->setText("Max!");
    txtXPBarra->gameObject().setActive(true);
  }
}

float LevelSystemCalculator::setBarFill(float fill) {
  unboundBarFill_ = UnitInterval::clamp(fill);
  if (sliderLevel) sliderLevel->setFillAmount(fill);
  return barFill();
}

float LevelSystemCalculator::barFill() const { return sliderLevel ? sliderLevel->fillAmount() : unboundBarFill_; }

void LevelSystemCalculator::recordStartFill(int32_t level, int32_t xp) {
  primeiroValorSlider =
      setBarFill(static_cast<float>(xp) / static_cast<float>(LevelRule::requirement(level)));
}

void LevelSystemCalculator::describe(TypeBuilder<LevelSystemCalculator>& type) {
  type.field("txtXPWon", &LevelSystemCalculator::txtXPWon)
      .field("txtLevelAtual", &LevelSystemCalculator::txtLevelAtual)
      .field("txtProxLevel", &LevelSystemCalculator::txtProxLevel)
      .field("txtXPBarra", &LevelSystemCalculator::txtXPBarra)
      .field("sliderLevel", &LevelSystemCalculator::sliderLevel)
      .field("LevelCap", &LevelSystemCalculator::LevelCap)
      .field("bonusLevelXP", &LevelSystemCalculator::bonusLevelXP)
      .field("anim", &LevelSystemCalculator::anim)
      .field("isTimer", &LevelSystemCalculator::isTimer)
      .field("niveisSubiu", &LevelSystemCalculator::niveisSubiu)
      .field("primeiroValorSlider", &LevelSystemCalculator::primeiroValorSlider)
      .op("DarGameOver", &LevelSystemCalculator::DarGameOver)
      .op("RewardXP", &LevelSystemCalculator::RewardXP);
}

}  // namespace ww
