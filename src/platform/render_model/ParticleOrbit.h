// How attracted particles ride round their target: the seconds it takes to
// pull one in from its own path, the orbit's radius at the top and how high
// it climbs (both in units of the target's scale, so the orbit grows with
// the target), and its turning speed.
#pragma once

namespace ww {

struct ParticleOrbit {
  float pullSeconds = 0.8f;     // from leaving its own path to riding the orbit
  float radius = 1.0f;          // at the top of the climb; the foot is narrower
  float turnsPerSecond = 0.7f;  // round the target's vertical axis
  float rise = 6.0f;            // the height reached by the end of a life
};

}  // namespace ww
