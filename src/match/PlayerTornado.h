// The player's tornado: follows the joystick while a match runs, grows with
// every destroyed object, uses up the size and speed perks at start, and
// takes the time and nuke pick-ups it touches.
#pragma once
#include <cstdint>

#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class PlayerTornado : public Component {
 public:
  static void describe(TypeBuilder<PlayerTornado>& type);  // scene-data fields and bound operations
  Ref<GameObject> playerTF;   // whose yaw fixes the joystick mapping at start
  PrefabRef explosaoNuke;     // effect of the nuke pick-up
  PrefabRef explosaoTimer;    // effect of the time pick-up
  ClipPtr somNuke;
  ClipPtr somTimer;
  int32_t multiplicadorX = 1;  // sign on the horizontal axis
  int32_t multiplicadorY = 1;  // sign on the vertical axis
  float velocidadePlayer = 5;  // world units per second at full deflection
  Ref<SoundManager> emissor;
  float MultiVelocidade = 1;   // 2 while a speed perk is in use
  float anguloPlayer = 0;      // yaw read at start, degrees

  static constexpr float kScaleCap = 12.0f;
  static constexpr float kPickUpVolume = 0.5f;
  static constexpr float kPickUpEffectSeconds = 3.0f;
  static constexpr float kTimePickUpSeconds = 15.0f;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  void GanharTamanho(float valor);
  void CarregarPerks();
  void MovimentoTornado();
  void CarregarMultiMovimento(float angulo);
  void InstanciarEDestruirAlgo(const PrefabRef& objeto, Vec3 posicao);

 private:
  void takeTimePickUp(GameObject& pickUp);
  void takeNukePickUp(GameObject& pickUp);
};

}  // namespace ww
