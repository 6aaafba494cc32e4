// A small room tail for synthesized clips: parallel damped feedback delays
// that smear the sound into a decay, then two diffusers that thin out their
// repeats. Far from a hall, but enough to put a chime or a boom in a space.
#pragma once
#include <cstddef>
#include <vector>

namespace ww {

class Reverb {
 public:
  // decaySeconds: time for the tail to fall by 60 dB. damping 0..1: how much
  // faster the highs die than the lows.
  Reverb(float sampleRate, float decaySeconds, float damping);

  float process(float input);  // the wet tail only; the caller mixes it in

 private:
  struct Delay {
    std::vector<float> line;
    std::size_t cursor = 0;
    float feedback = 0.0f;
    float lowpassState = 0.0f;
  };

  float comb(Delay& delay, float input);
  static float diffuse(Delay& delay, float input);

  float damping_;
  std::vector<Delay> combs_;
  std::vector<Delay> diffusers_;
};

}  // namespace ww
