// Destruction of a city object: contact rule, counters, missions, effects.
#include "match/ObjetoDestruivel.h"

#include <exception>

#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "platform/EngineDoor.h"
#include "progression/DailyMissionsManager.h"
#include "common/ClassWide.h"
#include "shell/SoundManager.h"

namespace ww {

// Decides when a city object is wrecked and carries the wreck out. A trigger contact from the
// nuke's blast, or from a large enough tornado, leads to DestruirObjeto(), which marks the object,
// counts it for the score and the missions, hides it and starts its effects; the tornado then
// grows. destroyed_ makes later contacts return early, so an object gives its growth once.
void ObjetoDestruivel::onTriggerEnter(GameObject& other) {
  if (destroyed_) return;
  // The nuke's blast wrecks whatever it reaches, whatever the tornado's size.
  if (other.compareTag("bombaAtomica")) {
    DestruirObjeto();
    // Here `other` is the blast, so the tornado has to be searched for; in the branch below
    // `other` is the tornado itself.
    if (PlayerTornado* tornado = engine().findFirst<PlayerTornado>()) tornado->GanharTamanho(tamanhoPlayerGanha);
  }
  if (destroyed_) return;
  // Equal size is enough: a tornado starting at scale 0.5 can already wreck an object with the
  // default requirement of 0.5. With the default gain of 0.15, GanharTamanho() then adds 0.15 / 12
  // = 0.0125 to its scale.
  if (other.compareTag("Player") && other.transform().localScale().x >= tamanhoNecessarioParaDestruir) {
    DestruirObjeto();
    if (PlayerTornado* tornado = other.getComponent<PlayerTornado>()) tornado->GanharTamanho(tamanhoPlayerGanha);
  }
}

void ObjetoDestruivel::DestruirObjeto() {
  // Set before any other step, so a contact arriving during the destruction finds the object
  // already marked.
  destroyed_ = true;
  if (audioEffect) SoundManager::playThrough(classWide.emissor, audioEffect, kSoundVolume);
  // A class-wide tally, shared by all destructible objects.
  PontuacaoScript::qtdAtualDestruidos += 1;
  countForMissions();
  if (mesh) mesh->setEnabled(false);
  disableCollider();
  for (const Ref<GameObject>& part : filhosParaDestruir)
    if (part) engine().destroy(*part);
  // These effects already sit in the scene switched off, so they are turned on rather than
  // instantiated, and removed after 4 s.
  for (const Ref<GameObject>& effect : explosoesParaSeremDestruidas) {
    if (!effect) continue;
    effect->setActive(true);
    engine().destroy(*effect, kExplosionSeconds);
  }
  for (const Ref<GameObject>& effect : efeitosQueFicam) {
    if (!effect) continue;
    effect->setActive(true);
    engine().destroy(*effect, kLingeringEffectSeconds);
  }
}

void ObjetoDestruivel::countForMissions() const {
  // The score already counts the object; a failing mission count must not
  // stop the rest of the destruction.
  try {
    DailyMissionsManager::ContarMissao(idObjeto);
  } catch (const std::exception&) {
    log::error("Nao conseguiu contar missao diaria");
  } catch (...) {
    log::error("Nao conseguiu contar missao diaria");
  }
}

// The box collider takes precedence; the mesh collider is switched off only when no box is set.
void ObjetoDestruivel::disableCollider() {
  if (bxCollider) {
    bxCollider->setEnabled(false);
    return;
  }
  if (mshCollider) mshCollider->setEnabled(false);
}

void ObjetoDestruivel::describe(TypeBuilder<ObjetoDestruivel>& type) {
  type.field("idObjeto", &ObjetoDestruivel::idObjeto)
      .field("explosoesParaSeremDestruidas", &ObjetoDestruivel::explosoesParaSeremDestruidas)
      .field("efeitosQueFicam", &ObjetoDestruivel::efeitosQueFicam)
      .field("filhosParaDestruir", &ObjetoDestruivel::filhosParaDestruir)
      .field("tamanhoNecessarioParaDestruir", &ObjetoDestruivel::tamanhoNecessarioParaDestruir)
      .field("tamanhoPlayerGanha", &ObjetoDestruivel::tamanhoPlayerGanha)
      .field("audioEffect", &ObjetoDestruivel::audioEffect)
      .field("mesh", &ObjetoDestruivel::mesh)
      .field("bxCollider", &ObjetoDestruivel::bxCollider)
      .field("mshCollider", &ObjetoDestruivel::mshCollider)
      .op("DestruirObjeto", &ObjetoDestruivel::DestruirObjeto);
}

}  // namespace ww
