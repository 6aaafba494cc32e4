// Loop assembly: wrap-around of note tails and a reverb that runs in a
// circle, so the loop's end flows into its start.
#include "platform/audio/synth/MusicLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Reverb.h"

namespace ww {
namespace {

// Longest a note may ring past the loop end; must stay shorter than the loop.
constexpr float kOverhangSeconds = 4.0f;

}  // namespace

MusicLoop::MusicLoop(SampleRate rate, float beatsPerMinute, int bars, int beatsPerBar)
    : beatSeconds_(60.0f / beatsPerMinute),
      beats_(std::max(bars * beatsPerBar, 1)),
      loopSamples_(static_cast<std::size_t>(std::lround(beats_ * beatSeconds_ * static_cast<float>(rate)))),
      dry_(rate, static_cast<float>(beats_) * beatSeconds_ + kOverhangSeconds),
      room_(rate, static_cast<float>(beats_) * beatSeconds_ + kOverhangSeconds) {}

float MusicLoop::secondsAt(float beat) const {
  const float wrapped = std::fmod(beat, static_cast<float>(beats_));
  return (wrapped < 0.0f ? wrapped + static_cast<float>(beats_) : wrapped) * beatSeconds_;
}

void MusicLoop::tone(float beat, float lengthBeats, const TonePatch& patch, MixBus bus) {
  addTone(bus == MixBus::dry ? dry_ : room_, secondsAt(beat), lengthBeats * beatSeconds_, patch);
}

void MusicLoop::noise(float beat, float lengthBeats, const NoisePatch& patch, MixBus bus) {
  addNoise(bus == MixBus::dry ? dry_ : room_, secondsAt(beat), lengthBeats * beatSeconds_, patch);
}

SampleBuffer MusicLoop::finish(float reverbSeconds, float reverbWet, float peak) {
  dry_.foldInto(loopSamples_);
  room_.foldInto(loopSamples_);
  // Two laps through the room: the first only fills it, so the second starts
  // with the tail the loop's own end leaves behind.
  Reverb room(room_.sampleRate(), reverbSeconds, 0.4f);
  for (std::size_t i = 0; i < loopSamples_; ++i) room.process(room_[i]);
  SampleBuffer mixed = dry_;
  for (std::size_t i = 0; i < loopSamples_; ++i) {
    mixed[i] += room_[i] + reverbWet * room.process(room_[i]);
  }
  mixed.normalize(peak);
  return mixed;
}

}  // namespace ww
