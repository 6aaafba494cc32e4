// Match component types: tornado, destructible objects, timed match,
// scoring and time attack, pick-ups and start points, pause, props.
// Folder depends on: common, player_data, shell, progression, services (and platform/).
#include "match/MatchComponents.h"

#include "match/AlteradorDeTamanho.h"
#include "match/AtivadorUIPerk.h"
#include "match/CellPhonePropRotator.h"
#include "match/DestroyObjectScript.h"
#include "match/Collapse.h"
#include "match/GameManagerScript.h"
#include "match/GrowthPulse.h"
#include "match/ObjectRotator.h"
#include "match/ObjetoDestruivel.h"
#include "match/ParticleEffectsTornado.h"
#include "match/PauseScript.h"
#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "match/PowerUpSpawner.h"
#include "match/SpawnPointsGame.h"
#include "match/ImpactShake.h"
#include "platform/EngineDoor.h"

namespace ww {

// Adds the match component types to the global type registry, each under a string name and with
// the fields and operations its describe() lists. It creates no components itself. A new component
// in this group needs its include above and a line here, and its string has to match the name by
// which the type is looked up.
void registerMatchComponents() {
  TypeRegistry& r = TypeRegistry::global();
  // PlayerTornado finds AtivadorUIPerk by type when it loads its perks, and does without the icons
  // if the scene has none.
  r.addDescribed<PlayerTornado>("PlayerTornado");
  r.addDescribed<AtivadorUIPerk>("AtivadorUIPerk");
  r.addDescribed<ParticleEffectsTornado>("ParticleEffectsTornado");
  r.addDescribed<GrowthPulse>("GrowthPulse");

  r.addDescribed<ObjetoDestruivel>("ObjetoDestruivel");
  r.addDescribed<DestroyObjectScript>("DestroyObjectScript");
  r.addDescribed<AlteradorDeTamanho>("AlteradorDeTamanho");
  r.addDescribed<ImpactShake>("ImpactShake");
  r.addDescribed<Collapse>("Collapse");

  // GameManagerScript looks up PontuacaoScript by type at match start and copes with a scene that
  // lacks it.
  r.addDescribed<PontuacaoScript>("PontuacaoScript");
  r.addDescribed<GameManagerScript>("GameManagerScript");

  r.addDescribed<SpawnPointsGame>("SpawnPointsGame");
  r.addDescribed<PowerUpSpawner>("PowerUpSpawner");

  r.addDescribed<PauseScript>("PauseScript");
  r.addDescribed<ObjectRotator>("ObjectRotator");
  r.addDescribed<CellPhonePropRotator>("CellPhonePropRotator");
}

}  // namespace ww
