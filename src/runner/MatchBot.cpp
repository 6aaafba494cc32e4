// The bot's choices: what to chase, which way to push the stick, and when
// the match is over.
#include "runner/MatchBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ClassWide.h"
#include "match/GameManagerScript.h"
#include "match/ObjetoDestruivel.h"
#include "progression/LevelSystemCalculator.h"
#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "player_data/SavedKeys.h"

namespace ww {
namespace {

constexpr float kFirstSearchRadius = 24.0f;
constexpr float kPickUpPreference = 0.4f;  // a pick-up counts as this much nearer than it is

double roundTwo(double value) { return std::round(value * 100.0) / 100.0 + 0.0; }

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool isPickUp(const GameObject& object) { return object.compareTag("time") || object.compareTag("atomica"); }

Collider* firstTrigger(const GameObject& object) {
  for (Collider* c : object.getComponents<Collider>())
    if (c->isTrigger) return c;
  return nullptr;
}

}  // namespace

bool MatchBot::canPlay(const Engine& engine) {
  return engine.findFirst<PlayerTornado>() && engine.findFirst<PontuacaoScript>() &&
         engine.service<Joystick>() && engine.system<PhysicsSystem>();
}

MatchBot::MatchBot(Engine& engine, bool steers)
    : engine_(engine), steers_(steers), joystick_(engine.service<Joystick>()), physics_(engine.system<PhysicsSystem>()) {
  PlayerTornado* tornado = engine.findFirst<PlayerTornado>();
  tornado_ = Ref<PlayerTornado>(tornado);
  if (tornado) tornadoTrigger_ = Ref<Collider>(firstTrigger(tornado->gameObject()));
  timed_ = engine.findFirst<GameManagerScript>() != nullptr;
  coinsBefore_ = saved::coins.get();
  // Once per match: how far out a search may have to reach.
  for (ObjetoDestruivel* d : engine.findAll<ObjetoDestruivel>())
    mapRadius_ = std::max(mapRadius_, std::hypot(d->transform().position().x, d->transform().position().z));
  mapRadius_ += kFirstSearchRadius;
}

nlohmann::ordered_json MatchBot::play() {
  while (!over_) {
    steer();
    engine_.tick(kFrameSeconds);
    observe();
  }
  return result();
}

bool MatchBot::matchRunning() const { return timed_ ? GameManagerScript::isGaming : PontuacaoScript::isValendo; }

void MatchBot::steer() {
  wasRunning_ = matchRunning();
  if (!steers_ || !joystick_) return;
  PlayerTornado* tornado = tornado_.get();
  if (!tornado) {
    joystick_->setAxes(0, 0);
    return;
  }
  ++framesSinceTarget_;
  if (needsNewTarget()) chooseTarget();
  Collider* target = target_.get();
  if (!target) {
    joystick_->setAxes(0, 0);
    return;
  }
  Vec3 toward = target->worldCenter() - tornado->transform().position();
  toward.y = 0;
  if (fleeing_) toward = -toward;
  const float length = std::hypot(toward.x, toward.z);
  if (length < 1e-3f) {
    joystick_->setAxes(0, 0);
    return;
  }
  const Vec2 stick = stickFor(toward / length);
  joystick_->setAxes(stick.x, stick.y);
}

bool MatchBot::needsNewTarget() const {
  Collider* target = target_.get();
  if (!target || !target->enabled()) return true;
  if (ObjetoDestruivel* object = targetObject_.get(); object && object->isDestroyed()) return true;
  if (framesSinceTarget_ >= kRetargetFrames) return true;
  // Touching a standing object it may wreck means the contact began while it
  // was too small: no new contact will come until it backs out.
  return !fleeing_ && targetObject_ && touching(*target);
}

bool MatchBot::touching(const Collider& collider) const {
  const Collider* own = tornadoTrigger_.get();
  return own && physics_ && physics_->world().inContact(own->volume(), collider.volume());
}

// The best candidate seen so far in one search.
struct MatchBot::Pick {
  Collider* collider = nullptr;
  ObjetoDestruivel* object = nullptr;  // empty for a pick-up
  float score = std::numeric_limits<float>::max();

  void offer(Collider* c, ObjetoDestruivel* o, float s) {
    if (s >= score) return;
    collider = c;
    object = o;
    score = s;
  }
};

// The nearest wreckable object or pick-up, searching a sphere that doubles
// until something turns up. Objects already touched are skipped; if only
// such objects remain, the bot backs away from the nearest to touch it anew.
void MatchBot::chooseTarget() {
  framesSinceTarget_ = 0;
  target_.reset();
  targetObject_.reset();
  fleeing_ = false;
  PlayerTornado* tornado = tornado_.get();
  if (!tornado || !physics_) return;
  const Vec3 here = tornado->transform().position();
  const float scale = tornado->transform().localScale().x;
  Pick free, touched;
  for (float radius = kFirstSearchRadius; !free.collider; radius *= 2) {
    for (Collider* c : physics_->overlapSphere(here, radius)) weigh(*c, here, scale, free, touched);
    if (radius > mapReach()) break;
  }
  const Pick& chosen = free.collider ? free : touched;
  fleeing_ = !free.collider && touched.collider;
  target_ = Ref<Collider>(chosen.collider);
  targetObject_ = Ref<ObjetoDestruivel>(chosen.object);
}

// Sorts one collider found by a search into the free or the touched pick.
void MatchBot::weigh(Collider& c, Vec3 here, float scale, Pick& free, Pick& touched) const {
  if (!c.isTrigger) return;
  const float distance = flatDistance(here, c.worldCenter());
  GameObject& owner = c.gameObject();
  if (isPickUp(owner)) {
    free.offer(&c, nullptr, distance * kPickUpPreference);
    return;
  }
  ObjetoDestruivel* object = owner.getComponent<ObjetoDestruivel>();
  if (!object || object->isDestroyed() || object->tamanhoNecessarioParaDestruir > scale) return;
  (touching(c) ? touched : free).offer(&c, object, distance);
}

float MatchBot::mapReach() const {
  const PlayerTornado* tornado = tornado_.get();
  if (!tornado) return mapRadius_;
  const Vec3 p = tornado->transform().position();
  return mapRadius_ + std::hypot(p.x, p.z);
}

// The stick position that moves the tornado along a world direction: the
// tornado's own mapping (fixed from its start yaw) run backwards. Its signs
// are ±1, so dividing by one is multiplying by it.
Vec2 MatchBot::stickFor(Vec3 direction) const {
  const PlayerTornado& t = *tornado_;
  const float signX = static_cast<float>(t.multiplicadorX), signY = static_cast<float>(t.multiplicadorY);
  if (t.anguloPlayer == 0.0f || t.anguloPlayer == 180.0f) return {direction.x * signX, direction.z * signY};
  return {direction.z * signX, direction.x * signY};
}

void MatchBot::observe() {
  elapsedSeconds_ += engine_.time().unscaledDelta();  // a paused match still runs out of time
  if (wasRunning_) clockSeconds_ += engine_.time().delta();
  const bool running = matchRunning();
  if (running) sawRunning_ = true;
  const bool cleared = PontuacaoScript::qtdAtualDestruidos >= PontuacaoScript::qtdTotalDestruiveis;
  if (sawRunning_ && !running && (timed_ || cleared)) {
    over_ = true;
    finished_ = true;
  } else if (elapsedSeconds_ >= kTimeAttackLimitSeconds) {
    over_ = true;
  }
  if (over_ && steers_ && joystick_) joystick_->clearAxes();
}

nlohmann::ordered_json MatchBot::result() const {
  const int32_t destroyed = PontuacaoScript::qtdAtualDestruidos, total = PontuacaoScript::qtdTotalDestruiveis;
  const double percent = roundTwo(destructionPercentage());
  const double seconds = timed_ ? clockSeconds_ : PontuacaoScript::tempoDeGameplay;
  return {{"scene", engine_.activeSceneName()},
          {"mode", timed_ ? "timed" : "time_attack"},
          {"finished", finished_},
          {"destroyed", destroyed},
          {"total", total},
          {"percent", percent},
          {"seconds", roundTwo(seconds)},
          {"coins", saved::coins.get() - coinsBefore_},
          {"xp", awardedXp()},
          {"level", saved::level.get()}};
}

// The experience the results screen awarded (none when the match never ended).
int32_t MatchBot::awardedXp() const {
  if (!finished_) return 0;
  const LevelSystemCalculator* award = engine_.findFirst<LevelSystemCalculator>();
  return award ? award->CalcularXP() : 0;
}

}  // namespace ww
