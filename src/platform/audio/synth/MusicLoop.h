// Lays notes out on a bar-and-beat grid and finishes them into a seamless
// loop: anything ringing past the last beat continues at the first, and the
// reverb runs round the loop so its tail at the end feeds the start.
#pragma once
#include <cstddef>

#include "platform/audio/synth/NoiseVoice.h"
#include "platform/audio/synth/SampleBuffer.h"
#include "platform/audio/synth/ToneVoice.h"

namespace ww {

// Where a note goes: dry (drums, bass) or through the room (pads, leads).
enum class MixBus { dry, room };

class MusicLoop {
 public:
  MusicLoop(SampleRate rate, float beatsPerMinute, int bars, int beatsPerBar = 4);

  float beatSeconds() const { return beatSeconds_; }
  int beats() const { return beats_; }

  // Positions and lengths in beats; a start beyond the loop wraps round.
  void tone(float beat, float lengthBeats, const TonePatch& patch, MixBus bus = MixBus::room);
  void noise(float beat, float lengthBeats, const NoisePatch& patch, MixBus bus = MixBus::dry);

  // Folds the overhang, adds the room to its bus and levels the whole to `peak`.
  SampleBuffer finish(float reverbSeconds, float reverbWet, float peak);

 private:
  float secondsAt(float beat) const;

  float beatSeconds_;
  int beats_;
  std::size_t loopSamples_;
  SampleBuffer dry_;
  SampleBuffer room_;
};

}  // namespace ww
