// The loudness meter over libebur128, which implements the broadcast
// loudness measure (K-weighting, 400 ms blocks, absolute and relative gates).
#include "platform/audio/LoudnessMeter.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <ebur128.h>

namespace ww {

// Feeds audio to libebur128 and keeps the loudest momentary reading itself, since the library
// reports only the current one. Both add() overloads end in the float version, which counts frames
// in sinceMoment and takes a reading each time the count reaches momentStep. If the library state
// could not be created, adding does nothing and both results stay at minus infinity.
struct LoudnessMeter::State {
  ebur128_state* meter = nullptr;
  double loudestMoment = -std::numeric_limits<double>::infinity();
  std::size_t sinceMoment = 0;
  std::size_t momentStep = 0;
  int channels = 1;
};

LoudnessMeter::LoudnessMeter(int sampleRate, int channels) : state_(std::make_unique<State>()) {
  state_->channels = std::max(channels, 1);
  state_->meter = ebur128_init(static_cast<unsigned>(state_->channels), static_cast<unsigned long>(sampleRate),
                               EBUR128_MODE_I | EBUR128_MODE_M);
  state_->momentStep = static_cast<std::size_t>(sampleRate / 10);  // look every 100 ms
}

LoudnessMeter::~LoudnessMeter() {
  if (state_->meter != nullptr) ebur128_destroy(&state_->meter);
}

void LoudnessMeter::add(std::span<const float> interleaved) {
  if (state_->meter == nullptr) return;
  const std::size_t channels = static_cast<std::size_t>(state_->channels);
  // In pieces of at most one look, so the loudest moment is not missed.
  for (std::size_t at = 0; at < interleaved.size();) {
    // Whole frames only, and no further than the next look. sinceMoment carries over between
    // calls: with a step of 4410 and 4000 frames already counted, adding 1000 splits into 410, a
    // reading, then 590.
    const std::size_t frames = std::min((interleaved.size() - at) / channels, state_->momentStep - state_->sinceMoment);
    if (frames == 0) break;
    ebur128_add_frames_float(state_->meter, interleaved.data() + at, frames);
    at += frames * channels;
    state_->sinceMoment += frames;
    if (state_->sinceMoment < state_->momentStep) continue;
    state_->sinceMoment = 0;
    double moment = 0.0;
    if (ebur128_loudness_momentary(state_->meter, &moment) == EBUR128_SUCCESS)
      state_->loudestMoment = std::max(state_->loudestMoment, moment);
  }
}

void LoudnessMeter::add(std::span<const std::int16_t> interleaved) {
  std::vector<float> floats(interleaved.size());
  // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
  std::transform(interleaved.begin(), interleaved.end(), floats.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  add(std::span<const float>(floats));
}

double LoudnessMeter::integratedLufs() const {
  double loudness = -std::numeric_limits<double>::infinity();
  // The preset minus infinity is the answer when there is no meter.
  if (state_->meter != nullptr) ebur128_loudness_global(state_->meter, &loudness);
  return loudness;
}

double LoudnessMeter::loudestMomentLufs() const { return state_->loudestMoment; }

}  // namespace ww
