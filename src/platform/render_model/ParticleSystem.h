// An emitter's settings for the drawer, and a headless, deterministic model of
// how many particles exist: the emission rate accumulates spawns over scaled
// time, each spawn dated to the instant within the frame it was due (so the
// count never depends on the frame rate), every particle lives `lifetime`
// seconds, and a burst adds `burstCount` at once when a cycle starts. A spawn
// that finds the system full is dropped.
//
// The rate read by emissionRate() is the authored one (scene data's
// `emissionRate`) until game code sets another, as the effects budget does;
// resetEmissionRate() goes back to the authored rate.
//
// Playback: play() starts a cycle of `duration` seconds, which repeats while
// looping; without looping the system stops emitting when it ends and its
// particles run out. Playing on enable is the default; switching the system
// off clears its particles. Systems switched on keep themselves on their
// engine's list for the drawer.
//
// Attraction (for the drawer): each particle leaves on its shape's path and
// is drawn over `pullSeconds` onto an orbit round a moving target, climbing
// it as it ages, so wreckage can be swept up into a funnel. The target is
// the `attractor` object, or the camera's follow target when told so.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveList.h"
#include "platform/render_model/ParticleLook.h"
#include "platform/render_model/ParticleOrbit.h"
#include "platform/render_model/ParticleShape.h"

namespace ww {

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  ~ParticleSystem() override;

  // The systems switched on in that engine now (enabled, on active objects),
  // in the order they came on; valid until one comes on or goes off.
  static const std::vector<ParticleSystem*>& onIn(const Engine& engine);

  float emissionRate() const { return rateOverridden_ ? rate_ : authoredRate_; }  // particles per second
  void setEmissionRate(float perSecond);  // negative or NaN reads as 0
  float authoredEmissionRate() const { return authoredRate_; }
  void resetEmissionRate() { rateOverridden_ = false; }
  int burstCount() const { return burstCount_; }
  void setBurstCount(int count) { burstCount_ = count > 0 ? count : 0; }
  int maxParticles() const { return maxParticles_; }
  // No system holds more than this (the shipped effects use at most 600).
  static constexpr int kParticleLimit = 20'000;
  void setMaxParticles(int count);  // the oldest go if there are more

  float lifetime() const { return lifetime_ > 0 ? lifetime_ : 0; }
  void setLifetime(float seconds) { lifetime_ = seconds; }
  bool looping() const { return looping_; }
  void setLooping(bool looping) { looping_ = looping; }
  float duration() const;  // one cycle, never shorter than a twentieth of a second
  void setDuration(float seconds) { duration_ = seconds; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Look, for the drawer.
  Color color() const { return color_; }
  Color endColor() const { return endColor_; }  // the colour a particle fades to by the end of its life
  void setColors(Color start, Color end) { color_ = start; endColor_ = end; }
  float startSize() const { return startSize_; }
  void setStartSize(float size) { startSize_ = size; }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  ParticleShape shape() const { return shape_; }
  void setShape(ParticleShape shape) { shape_ = shape; }
  float shapeAngle() const { return shapeAngle_; }    // cone and funnel half-angle, degrees
  float shapeRadius() const { return shapeRadius_; }  // emitter radius
  void setShapeSize(float angleDegrees, float radius) { shapeAngle_ = angleDegrees; shapeRadius_ = radius; }

  ParticleLook look() const { return look_; }  // soft puffs, or tumbling chunks
  void setLook(ParticleLook look) { look_ = look; }

  // Pieces of two colours: with a secondary colour (alpha above 0) about
  // half the particles start in it instead.
  Color secondaryColor() const { return secondaryColor_; }
  void setSecondaryColor(Color color) { secondaryColor_ = color; }
  bool hasSecondaryColor() const { return secondaryColor_.a > 0; }

  // Attraction.
  GameObject* attractor() const { return attractor_.get(); }
  void setAttractor(GameObject* target) { attractor_ = Ref<GameObject>(target); }
  bool attractsToFollowTarget() const { return attractToFollowTarget_; }
  void setAttractToFollowTarget(bool attract) { attractToFollowTarget_ = attract; }
  bool attracted() const { return attractToFollowTarget_ || attractor_.get() != nullptr; }
  ParticleOrbit orbit() const { return {pullSeconds_, orbitRadius_, orbitTurnsPerSecond_, orbitRise_}; }
  void setOrbit(const ParticleOrbit& orbit);

  // Playback.
  void play();   // starts a cycle and its burst; nothing if already playing
  void stop();   // no more spawns; live particles run out
  void clear();  // removes the live particles
  void emit(int count);  // extra particles now
  bool playing() const { return playing_; }
  bool finished() const { return !playing_ && particles_.empty(); }

  // The model.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Every spawn so far, those that lived less than a frame included; spawns
  // dropped because the system was full are not counted.
  uint64_t emittedTotal() const { return emittedTotal_; }
  // Per live particle, oldest first: seconds lived, and a serial number that
  // stays with it (a stable seed for where the drawer puts it).
  float particleAge(size_t index) const { return static_cast<float>(clock_ - particles_[index].birth); }
  uint64_t particleSerial(size_t index) const { return particles_[index].serial; }
  void simulate(float seconds);

  void onEnable() override;
  void onDisable() override;
  void update() override { simulate(deltaTime()); }

 private:
  friend void registerRenderModelComponents();
  struct Particle {
    double birth;
    uint64_t serial;
  };

  void advance(double seconds, bool emitting);
  void spawnOver(double sliceStart, double seconds);
  void expire();
  bool addParticle(double birth);

  float authoredRate_ = 10;
  float rate_ = 0;
  bool rateOverridden_ = false;
  int burstCount_ = 0;
  int maxParticles_ = 500;
  float lifetime_ = 1.5f;
  bool looping_ = true;
  float duration_ = 5;
  bool playOnAwake_ = true;
  Color color_ = Color::white();
  Color endColor_ = {1, 1, 1, 0};
  float startSize_ = 0.3f;
  float speed_ = 2;
  ParticleShape shape_ = ParticleShape::cone;
  float shapeAngle_ = 25;
  float shapeRadius_ = 0.5f;
  ParticleLook look_ = ParticleLook::soft;
  Color secondaryColor_ = {0, 0, 0, 0};
  Ref<GameObject> attractor_;
  bool attractToFollowTarget_ = false;
  float pullSeconds_ = 0.8f;
  float orbitRadius_ = 1.0f;
  float orbitTurnsPerSecond_ = 0.7f;
  float orbitRise_ = 6.0f;

  bool playing_ = false;
  double clock_ = 0;       // seconds simulated so far
  double cycleTime_ = 0;   // seconds into the current cycle
  double spawnCarry_ = 0;  // the part of a spawn accumulated, in [0, 1)
  uint64_t emittedTotal_ = 0;
  std::deque<Particle> particles_;  // oldest first, so expiry takes from the front
  LiveSlot on_;
  using SwitchedOn = LiveList<ParticleSystem, &ParticleSystem::on_>;
};

}  // namespace ww
