// Shell component types: sound effects, music and switches, settings and
// language, scene flow, interface animations.
// Folder depends on: common (and platform/).
#include "shell/ShellComponents.h"

#include "platform/EngineDoor.h"
#include "shell/CarregamentosInicial.h"
#include "shell/GameVersionText.h"
#include "shell/LeanTweanerListAnimator.h"
#include "shell/LeanTweanerPopUp.h"
#include "shell/MudadordeScene.h"
#include "shell/MudarGraficos.h"
#include "shell/MuteSwitch.h"
#include "shell/ScreenLoader.h"
#include "shell/SoundManager.h"
#include "shell/SoundtrackManager.h"
#include "shell/TimeLineManager.h"
#include "shell/TranslateText.h"
#include "shell/TweenerAnimation.h"

namespace ww {

// Enters the shell's component types in the global type registry, pairing each class with a string
// name. What a type exposes, its scene-data fields and bound operations, stays in its own describe
// function, so this list changes only when a component type is added, removed or registered under
// another name.
void registerShellComponents() {
  TypeRegistry& r = TypeRegistry::global();
  // The names are plain strings, separate from the C++ identifiers: renaming a class does not
  // change the name it is registered under.
  r.addDescribed<SoundManager>("SoundManager");
  r.addDescribed<MuteSwitch>("MuteSwitch");
  r.addDescribed<SoundtrackManager>("SoundtrackManager");
  r.addDescribed<CarregamentosInicial>("CarregamentosInicial");
  r.addDescribed<ScreenLoader>("ScreenLoader");
  r.addDescribed<MudadordeScene>("MudadordeScene");
  r.addDescribed<TimeLineManager>("TimeLineManager");
  r.addDescribed<MudarGraficos>("MudarGraficos");
  r.addDescribed<TranslateText>("TranslateText");
  r.addDescribed<GameVersionText>("GameVersionText");
  r.addDescribed<TweenerAnimation>("TweenerAnimation");
  r.addDescribed<LeanTweanerListAnimator>("LeanTweanerListAnimator");
  r.addDescribed<LeanTweanerPopUp>("LeanTweanerPopUp");
}

}  // namespace ww
