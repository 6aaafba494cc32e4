// Tornado movement, growth, perks and pick-up contacts.
#include "match/PlayerTornado.h"

#include "match/AtivadorUIPerk.h"
#include "match/GameManagerScript.h"
#include "match/PontuacaoScript.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

void PlayerTornado::start() {
  CarregarPerks();
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  if (Joystick* stick = engine().service<Joystick>()) stick->setFocus(&gameObject());  // the stick steers the tornado
  // The mapping is fixed here, after the spawn point has turned the tornado.
  const Transform& turned = playerTF ? playerTF->transform() : transform();
  anguloPlayer = turned.yaw();
  CarregarMultiMovimento(anguloPlayer);
}

void PlayerTornado::update() {
  if (!GameManagerScript::isGaming && !PontuacaoScript::isValendo) return;
  MovimentoTornado();
}

void PlayerTornado::CarregarPerks() {
  AtivadorUIPerk* icons = engine().findFirst<AtivadorUIPerk>();
  if (saved::perkSpeed.get() >= 1) {
    saved::perkSpeed.add(-1);
    MultiVelocidade = 2;
    if (icons) icons->AtivarUISpeedPerk();
  } else {
    MultiVelocidade = 1;
  }
  if (saved::perkSize.get() >= 1) {
    saved::perkSize.add(-1);
    transform().setLocalScale(Vec3(1.0f));
    if (icons) icons->AtivarUISizePerk();
  } else {
    transform().setLocalScale(Vec3(0.5f));
  }
}

// Only the signs: which formula the movement uses stays with the yaw read at
// start, so a later call cannot swap the axes mid-match.
void PlayerTornado::CarregarMultiMovimento(float angulo) {
  // Exact yaws only: a start point turned any other way keeps the signs.
  if (angulo == 0.0f) {
    multiplicadorX = 1, multiplicadorY = 1;
  } else if (angulo == 90.0f) {
    multiplicadorX = -1, multiplicadorY = 1;
  } else if (angulo == 180.0f) {
    multiplicadorX = -1, multiplicadorY = -1;
  } else if (angulo == 270.0f) {
    multiplicadorX = 1, multiplicadorY = -1;
  }
}

void PlayerTornado::MovimentoTornado() {
  const Joystick* stick = engine().service<Joystick>();
  const float h = stick ? stick->horizontal() : 0.0f;
  const float v = stick ? stick->vertical() : 0.0f;
  const bool alongWorldAxes = anguloPlayer == 0.0f || anguloPlayer == 180.0f;
  const Vec3 direction = alongWorldAxes ? Vec3(h * multiplicadorX, 0.0f, v * multiplicadorY)
                                        : Vec3(v * multiplicadorY, 0.0f, h * multiplicadorX);
  transform().translate(direction * velocidadePlayer * deltaTime() * MultiVelocidade);
}

void PlayerTornado::GanharTamanho(float valor) {
  const Vec3 scale = transform().localScale();
  if (scale.x >= kScaleCap) return;  // tested before adding, so the last step may pass 12
  const float growth = valor / 12.0f;
  transform().setLocalScale(scale + Vec3(growth));
  velocidadePlayer += 2.0f * valor / 12.0f;
}

void PlayerTornado::InstanciarEDestruirAlgo(const PrefabRef& objeto, Vec3 posicao) {
  if (!objeto) return;
  GameObject* copy = engine().instantiate(*objeto, posicao);
  if (copy) engine().destroy(*copy, kPickUpEffectSeconds);
}

void PlayerTornado::onTriggerEnter(GameObject& other) {
  if (other.compareTag("time")) takeTimePickUp(other);
  if (other.compareTag("atomica")) takeNukePickUp(other);
}

void PlayerTornado::takeTimePickUp(GameObject& pickUp) {
  engine().destroy(pickUp);
  SoundManager::playThrough(emissor, somTimer, kPickUpVolume);
  InstanciarEDestruirAlgo(explosaoTimer, transform().position());
  // On a time-attack map there is no clock to extend; the pick-up is still taken.
  if (GameManagerScript* match = engine().findFirst<GameManagerScript>())
    match->AdicionarTempoExtra(kTimePickUpSeconds);
}

void PlayerTornado::takeNukePickUp(GameObject& pickUp) {
  engine().destroy(pickUp);
  SoundManager::playThrough(emissor, somNuke, kPickUpVolume);
  // The blast's own trigger volume does the destroying (ObjetoDestruivel).
  InstanciarEDestruirAlgo(explosaoNuke, transform().position());
}

void PlayerTornado::describe(TypeBuilder<PlayerTornado>& type) {
  type.field("playerTF", &PlayerTornado::playerTF)
      .field("explosaoNuke", &PlayerTornado::explosaoNuke)
      .field("explosaoTimer", &PlayerTornado::explosaoTimer)
      .field("somNuke", &PlayerTornado::somNuke)
      .field("somTimer", &PlayerTornado::somTimer)
      .field("multiplicadorX", &PlayerTornado::multiplicadorX)
      .field("multiplicadorY", &PlayerTornado::multiplicadorY)
      .field("velocidadePlayer", &PlayerTornado::velocidadePlayer)
      .field("emissor", &PlayerTornado::emissor)
      .field("MultiVelocidade", &PlayerTornado::MultiVelocidade)
      .field("anguloPlayer", &PlayerTornado::anguloPlayer)
      .op("GanharTamanho", &PlayerTornado::GanharTamanho)
      .op("CarregarPerks", &PlayerTornado::CarregarPerks)
      .op("MovimentoTornado", &PlayerTornado::MovimentoTornado)
      .op("CarregarMultiMovimento", &PlayerTornado::CarregarMultiMovimento);
}

}  // namespace ww
