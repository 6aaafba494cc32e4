// A pitched synthesizer note: detuned oscillators through an optional
// lowpass that opens with the envelope, with glide and vibrato. Recipes and
// the music instruments are built from these notes.
#pragma once
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/SampleBuffer.h"

namespace ww {

struct TonePatch {
  float frequency = 440.0f;
  float glideTo = 0.0f;        // Hz the pitch slides to; 0 holds the pitch
  float glideSeconds = 0.05f;  // how long the slide takes (even in log pitch)
  Waveform wave = Waveform::sine;
  int unison = 1;              // oscillators per note, spread over detuneCents
  float detuneCents = 0.0f;
  Envelope envelope{0.005f, 0.2f, 0.0f, 0.05f};
  float cutoff = 0.0f;          // lowpass Hz; 0 leaves the tone unfiltered
  float cutoffFromEnvelope = 0.0f;  // Hz added at the envelope's peak
  float resonance = 0.707f;
  float vibratoHz = 0.0f;
  float vibratoCents = 0.0f;
  float vibratoDelay = 0.0f;   // seconds before vibrato fades in
  float gain = 1.0f;
};

// Adds one note starting at `startSeconds`, key held for `gateSeconds`. The
// release rings past the gate; whatever falls beyond the buffer is dropped.
void addTone(SampleBuffer& out, float startSeconds, float gateSeconds, const TonePatch& patch);

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
float noteHz(float midiNote);

}  // namespace ww
