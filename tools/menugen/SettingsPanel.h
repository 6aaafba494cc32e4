// The settings panel: graphics quality (one button per platform level,
// MudarGraficos), the effects and music switches (MuteSwitch), the music
// volume slider tagged "Slider", game-services screens, the web link and the
// version line.
#pragma once
#include <string>

#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class SettingsPanel {
 public:
  static constexpr const char* kSiteUrl = "https://www.example.com/whirlwind";

  static Json overlay();

 private:
  static Json qualityRow();
  static Json soundRow();
  static Json volumeRow();
  static Json linksRow();
  static Json rowCaption(double y, const Words& words);
};

}  // namespace menugen
