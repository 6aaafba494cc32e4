// ParticleSystem: the counting model. All particles share one lifetime, so
// they die in birth order and a queue ordered by birth is all it needs.
// Switching on and off also keeps the engine's list of systems.
#include "platform/render_model/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace ww {
namespace {

constexpr float kMinimumDuration = 0.05f;

}  // namespace

void ParticleSystem::setEmissionRate(float perSecond) {
  rate_ = perSecond > 0 ? perSecond : 0;
  rateOverridden_ = true;
}

void ParticleSystem::setMaxParticles(int count) {
  maxParticles_ = count > 0 ? std::min(count, kParticleLimit) : 0;
  while (particleCount() > maxParticles_) particles_.pop_front();
}

void ParticleSystem::setOrbit(const ParticleOrbit& orbit) {
  pullSeconds_ = orbit.pullSeconds;
  orbitRadius_ = orbit.radius;
  orbitTurnsPerSecond_ = orbit.turnsPerSecond;
  orbitRise_ = orbit.rise;
}

float ParticleSystem::duration() const { return duration_ > kMinimumDuration ? duration_ : kMinimumDuration; }

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  spawnCarry_ = 0;
  emit(burstCount_);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i)
    if (!addParticle(clock_)) return;
}

ParticleSystem::~ParticleSystem() { SwitchedOn::leave(*this); }

const std::vector<ParticleSystem*>& ParticleSystem::onIn(const Engine& engine) { return SwitchedOn::of(engine); }

void ParticleSystem::onEnable() {
  SwitchedOn::join(*this, Engine::of(engine()));
  if (playOnAwake_) play();
}

void ParticleSystem::onDisable() {
  SwitchedOn::leave(*this);
  stop();
  clear();
}

void ParticleSystem::simulate(float seconds) {
  if (!(seconds > 0)) return;
  double remaining = seconds;
  while (remaining > 0) {
    if (!playing_) {
      advance(remaining, false);
      return;
    }
    const double untilCycleEnd = duration() - cycleTime_;
    const bool cycleEnds = remaining >= untilCycleEnd;
    const double slice = cycleEnds ? untilCycleEnd : remaining;
    advance(slice, true);
    remaining -= slice;
    cycleTime_ += slice;
    if (!cycleEnds) continue;
    if (looping_) {
      cycleTime_ = 0;
      emit(burstCount_);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::advance(double seconds, bool emitting) {
  const double sliceStart = clock_;
  clock_ += seconds;
  expire();
  if (emitting) spawnOver(sliceStart, seconds);
}

void ParticleSystem::spawnOver(double sliceStart, double seconds) {
  const double rate = emissionRate();
  if (rate <= 0) return;
  const double carried = spawnCarry_;
  spawnCarry_ += rate * seconds;
  const double due = std::floor(spawnCarry_);
  spawnCarry_ -= due;
  // Spawn k of this slice fell due when the accumulator crossed k. Those
  // already older than a lifetime died within the slice: start after them.
  const double oldestLiving = (clock_ - lifetime() - sliceStart) * rate + carried;
  double k = std::floor(oldestLiving) + 1;
  if (k < 1) k = 1;
  if (k > due + 1) k = due + 1;
  emittedTotal_ += static_cast<uint64_t>(k - 1);  // they existed, however briefly
  for (; k <= due; k += 1)
    if (!addParticle(sliceStart + (k - carried) / rate)) return;
}

void ParticleSystem::expire() {
  const double lifetimeSeconds = lifetime();
  while (!particles_.empty() && clock_ - particles_.front().birth >= lifetimeSeconds) particles_.pop_front();
}

bool ParticleSystem::addParticle(double birth) {
  if (particleCount() >= maxParticles_) return false;
  const uint64_t serial = emittedTotal_++;
  if (clock_ - birth >= lifetime()) return true;  // already over: it never shows, but the rest may
  particles_.push_back({birth, serial});
  return true;
}

}  // namespace ww
