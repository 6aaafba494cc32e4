// The results screen's experience award: turns the finished match into XP,
// shows the amount, pays it into the saved level and XP, and animates the
// XP bar and every level gained. A rewarded video can pay the same award
// once more.
#pragma once
#include <cstdint>

#include "platform/EngineDoor.h"

namespace ww {

class LevelSystemCalculator : public Component {
 public:
  static void describe(TypeBuilder<LevelSystemCalculator>& type);  // scene-data fields and bound operations
  Ref<Text> txtXPWon;
  Ref<Text> txtLevelAtual;
  Ref<Text> txtProxLevel;
  Ref<Text> txtXPBarra;
  Ref<Image> sliderLevel;
  int32_t LevelCap = 50;
  float bonusLevelXP = 1;
  Ref<Animator> anim;         // carries the "LevelUp" parameter
  bool isTimer = false;       // true on the time-attack results screen
  int32_t niveisSubiu = 0;    // levels gained by the award being shown
  float primeiroValorSlider = -1;  // bar fill before the first award; -1 until recorded

  // Showing the results screen runs the award.
  void onEnable() override;

  void DarGameOver();
  void RewardXP();
  int32_t CalcularXP() const;
  void CarregarUI(int32_t xpTotal);
  void CalcularNivel(int32_t xp);
  Sequence AnimacaoSubiuNivel(float primeiroXPBarra);

 private:
  void showCapped();
  float setBarFill(float fill);  // returns the fill the bar reports
  float barFill() const;
  void recordStartFill(int32_t level, int32_t xp);

  float unboundBarFill_ = 0;  // what the bar would report when the scene sets none
};

}  // namespace ww
