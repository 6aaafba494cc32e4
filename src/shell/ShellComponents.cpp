// Shell component types: sound effects, music and switches, settings and
// language, scene flow, interface animations.
// Folder depends on: common (and platform/).
#include "shell/ShellComponents.h"

#include "platform/core/TypeRegistry.h"
#include "platform/tween/TweenFields.h"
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

void registerShellComponents() {
  auto& r = TypeRegistry::global();
  r.add<SoundManager>("SoundManager")
      .field("SelectSound", &SoundManager::SelectSound)
      .field("CancelSound", &SoundManager::CancelSound)
      .op("TocarSelect", &SoundManager::TocarSelect)
      .op("TocarCancel", &SoundManager::TocarCancel);
  r.add<MuteSwitch>("MuteSwitch")
      .field("imgFXSound", &MuteSwitch::imgFXSound)
      .field("imgMusic", &MuteSwitch::imgMusic)
      .field("corPause", &MuteSwitch::corPause)
      .field("corPlay", &MuteSwitch::corPlay)
      .op("Mute", &MuteSwitch::Mute)
      .op("MuteMusic", &MuteSwitch::MuteMusic);
  r.add<SoundtrackManager>("SoundtrackManager")
      .field("musicaMenu", &SoundtrackManager::musicaMenu)
      .field("musicaGameplay", &SoundtrackManager::musicaGameplay)
      .field("emissor", &SoundtrackManager::emissor)
      .op("AlterarVolume", &SoundtrackManager::AlterarVolume);

  r.add<CarregamentosInicial>("CarregamentosInicial")
      .field("sl", &CarregamentosInicial::sl)
      .field("txt", &CarregamentosInicial::txt)
      .field("TelaParaIr", &CarregamentosInicial::TelaParaIr);
  r.add<ScreenLoader>("ScreenLoader")
      .field("crdCarregamento", &ScreenLoader::crdCarregamento)
      .field("sl", &ScreenLoader::sl)
      .field("txt", &ScreenLoader::txt)
      .field("cena", &ScreenLoader::cena)
      .op("IrParaJogo", &ScreenLoader::IrParaJogo);
  r.add<MudadordeScene>("MudadordeScene")
      .field("cena", &MudadordeScene::cena)
      .op("MudarCena", &MudadordeScene::MudarCena);
  r.add<TimeLineManager>("TimeLineManager")
      .field("TelaMain", &TimeLineManager::TelaMain)
      .field("TelaLoja", &TimeLineManager::TelaLoja)
      .field("cameraLoja", &TimeLineManager::cameraLoja)
      .field("cameraMenu", &TimeLineManager::cameraMenu)
      .op("IrParaLoja", &TimeLineManager::IrParaLoja)
      .op("IrParaMenu", &TimeLineManager::IrParaMenu);

  // Fields a component fills itself at start (its own label, the language)
  // are registered too, so a scene may name them; the component's own value wins.
  r.add<MudarGraficos>("MudarGraficos")
      .field("imgsBotoes", &MudarGraficos::imgsBotoes)
      .field("corSelecionado", &MudarGraficos::corSelecionado)
      .field("corNaoSelecionado", &MudarGraficos::corNaoSelecionado)
      .op("TrocarGrafico", &MudarGraficos::TrocarGrafico);
  r.add<TranslateText>("TranslateText")
      .field("PalavraIngles", &TranslateText::PalavraIngles)
      .field("PalavraPortugues", &TranslateText::PalavraPortugues)
      .field("lingua", &TranslateText::lingua)
      .field("txt", &TranslateText::txt);
  r.add<GameVersionText>("GameVersionText").field("txt", &GameVersionText::txt).field("lingua", &GameVersionText::lingua);

  r.add<TweenerAnimation>("TweenerAnimation")
      .field("tipoAnim", &TweenerAnimation::tipoAnim)
      .field("animCurve", &TweenerAnimation::animCurve)
      .field("delayOfAnim", &TweenerAnimation::delayOfAnim)
      .field("durationOfAnim", &TweenerAnimation::durationOfAnim)
      .field("delayOfMove", &TweenerAnimation::delayOfMove)
      .field("durationOfMove", &TweenerAnimation::durationOfMove)
      .field("posicaoInicial", &TweenerAnimation::posicaoInicial)
      .field("posicaoFinal", &TweenerAnimation::posicaoFinal)
      .field("MoveAnimation", &TweenerAnimation::MoveAnimation)
      .field("growAnimation", &TweenerAnimation::growAnimation);
  r.add<LeanTweanerListAnimator>("LeanTweanerListAnimator")
      .field("tipoAnim", &LeanTweanerListAnimator::tipoAnim)
      .field("animCurve", &LeanTweanerListAnimator::animCurve)
      .field("delayOfAnim", &LeanTweanerListAnimator::delayOfAnim)
      .field("durationOfAnim", &LeanTweanerListAnimator::durationOfAnim)
      .field("delayOfNextCard", &LeanTweanerListAnimator::delayOfNextCard);
  r.add<LeanTweanerPopUp>("LeanTweanerPopUp")
      .field("tipoAnimAbrir", &LeanTweanerPopUp::tipoAnimAbrir)
      .field("tipoAnimFechar", &LeanTweanerPopUp::tipoAnimFechar)
      .field("delayOfAnim", &LeanTweanerPopUp::delayOfAnim)
      .field("durationOfAnim", &LeanTweanerPopUp::durationOfAnim)
      .field("delayToClosePopUp", &LeanTweanerPopUp::delayToClosePopUp)
      .op("AnimarFechar", &LeanTweanerPopUp::AnimarFechar);
}

}  // namespace ww
