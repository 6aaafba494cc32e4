// The progress display the scene loaders share. A raw load progress counts
// as complete at 0.9; the bar shows the fraction from 0 to 1 and the label a
// percentage with two decimals in the device's number format, then "% ".
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

float loadFraction(float rawProgress);                           // raw / 0.9, held in 0..1
std::string loadPercentText(float fraction, char decimalMark);   // 0.5 -> "50.00% "
char deviceDecimalMark();                                        // '.' without app services
void showLoadProgress(float rawProgress, Text* label, Image* bar);  // either may be missing

}  // namespace ww
