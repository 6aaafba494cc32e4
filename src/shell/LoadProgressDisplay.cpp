// Raw load progress to bar fill and percentage text.
#include "shell/LoadProgressDisplay.h"

#include <algorithm>

#include "common/TextFormats.h"
#include "platform/EngineDoor.h"

namespace ww {
namespace {
constexpr float kCompleteRawProgress = 0.9f;  // the engine reports the last tenth only at the swap
}

float loadFraction(float rawProgress) { return std::clamp(rawProgress / kCompleteRawProgress, 0.0f, 1.0f); }

std::string loadPercentText(float fraction, char decimalMark) {
  return fixedTwo(fraction * 100.0f, decimalMark) + "% ";
}

char deviceDecimalMark() {
  const AppServices* services = app();
  return services ? services->decimalSeparator() : '.';
}

void showLoadProgress(float rawProgress, Text* label, Image* bar) {
  const float fraction = loadFraction(rawProgress);
  if (label) label->setText(loadPercentText(fraction, deviceDecimalMark()));
  if (bar) bar->setFillAmount(fraction);
}

}  // namespace ww
