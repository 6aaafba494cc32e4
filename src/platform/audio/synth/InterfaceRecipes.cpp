// Menu, reward and pickup sounds: short, bright and pitched, voiced so that
// good news rises and refusals fall.
#include <array>

#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/NoiseVoice.h"
#include "platform/audio/synth/RecipeParts.h"
#include "platform/audio/synth/ToneVoice.h"

namespace ww {
namespace {

// A short pitched pluck; the building block of arpeggios and jingles.
void addPluck(SampleBuffer& out, float at, float hz, float decay, float gain) {
  // decay sets three things at once: the time constant, how long the note is held, and the
  // release. The level is therefore near 37% at key-up and zero at twice decay, so a decay of 0.25
  // gives a note of 0.5 s.
  TonePatch body;
  body.frequency = hz;
  body.wave = Waveform::triangle;
  body.envelope = Envelope(0.002f, decay, 0.0f, decay);
  body.gain = gain;
  addTone(out, at, decay, body);
  // Copied from the body and moved up an octave. It lasts only 0.4 times as long, so the pluck
  // starts bright and ends mellow.
  TonePatch shine = body;
  shine.frequency = hz * 2.0f;
  shine.wave = Waveform::sine;
  shine.envelope = Envelope(0.001f, decay * 0.4f, 0.0f, decay * 0.4f);
  shine.gain = gain * 0.3f;
  addTone(out, at, decay * 0.4f, shine);
}

// A held brass-like note: the filter opens on the attack like a player's breath.
void addBrass(SampleBuffer& out, float at, float gate, float hz, float gain) {
  TonePatch brass;
  brass.frequency = hz;
  brass.wave = Waveform::saw;
  brass.unison = 3;
  brass.detuneCents = 7.0f;
  brass.cutoff = 500.0f;
  brass.cutoffFromEnvelope = 2600.0f;
  brass.resonance = 0.9f;
  brass.envelope = Envelope(0.03f, 0.25f, 0.7f, 0.18f);
  brass.vibratoHz = 5.5f;
  brass.vibratoCents = 10.0f;
  // Longer than the 0.12 s the fanfare's leading notes are held, so the wobble is left to the long
  // landing notes.
  brass.vibratoDelay = 0.25f;
  brass.gain = gain;
  addTone(out, at, gate, brass);
}

void addSparkle(SampleBuffer& out, float at, float length, float gain, std::uint32_t seed) {
  NoisePatch air;
  air.mode = FilterMode::highpass;
  air.cutoff = 7000.0f;
  air.envelope = Envelope(length * 0.3f, length * 0.4f, 0.0f, length * 0.5f);
  air.gain = gain;
  air.seed = seed;
  addNoise(out, at, length * 0.3f, air);
}

// Select: a bright tick on a short wooden knock, with enough body to stand
// level with the cancel sound it alternates with.
SampleBuffer click() {
  SampleBuffer out(SampleRate::high, 0.16f);
  TonePatch tick;
  tick.frequency = 2200.0f;
  tick.glideTo = 1400.0f;
  tick.glideSeconds = 0.02f;
  tick.envelope = Envelope(0.001f, 0.025f, 0.0f, 0.03f);
  tick.gain = 0.8f;
  addTone(out, 0.0f, 0.03f, tick);
  TonePatch body;
  body.frequency = 1100.0f;
  body.wave = Waveform::triangle;
  body.envelope = Envelope(0.001f, 0.06f, 0.0f, 0.06f);
  body.gain = 0.7f;
  // The body outlasts the rest: it ends at 0.12 s, the tick at 0.06 s and the snap at 0.01 s.
  addTone(out, 0.0f, 0.06f, body);
  NoisePatch snap;
  snap.mode = FilterMode::highpass;
  snap.cutoff = 3500.0f;
  snap.envelope = Envelope(0.0005f, 0.004f, 0.0f, 0.005f);
  snap.gain = 0.5f;
  snap.seed = 11;
  addNoise(out, 0.0f, 0.005f, snap);
  out.normalize(0.85f);
  out.fadeOut(0.01f);
  return out;
}

// Two blips, G5 and then C5 sliding down to B4. The first is released until 0.10 s and the second
// enters at 0.08 s, so they join without a gap.
SampleBuffer cancel() {
  SampleBuffer out(SampleRate::high, 0.32f);
  TonePatch blip;
  blip.wave = Waveform::triangle;
  blip.cutoff = 3000.0f;
  blip.gain = 0.6f;
  blip.frequency = noteHz(79);
  blip.envelope = Envelope(0.003f, 0.06f, 0.3f, 0.05f);
  addTone(out, 0.0f, 0.05f, blip);
  // The patch is reused, but the glide is set only from here on, so the first blip holds its
  // pitch.
  blip.frequency = noteHz(72);
  blip.glideTo = noteHz(71);
  blip.glideSeconds = 0.1f;
  blip.envelope = Envelope(0.003f, 0.08f, 0.3f, 0.08f);
  addTone(out, 0.08f, 0.08f, blip);
  out.addReverb(0.4f, 0.5f, 0.15f);
  out.normalize(0.4f);
  out.fadeOut(0.03f);
  return out;
}

SampleBuffer coin() {
  SampleBuffer out(SampleRate::high, 0.55f);
  const std::array<float, 2> notes{noteHz(83), noteHz(88)};  // B5 then E6
  TonePatch edge;
  edge.wave = Waveform::square;
  edge.cutoff = 4500.0f;
  edge.gain = 0.3f;
  TonePatch body;
  body.gain = 0.45f;
  // The filtered square and the plain body share pitch and envelope on both notes, so they are
  // heard as one tone with a hard edge. Change one and the other has to follow.
  edge.frequency = body.frequency = notes[0];
  edge.envelope = body.envelope = Envelope(0.001f, 0.08f, 0.5f, 0.02f);
  addTone(out, 0.0f, 0.07f, edge);
  addTone(out, 0.0f, 0.07f, body);
  edge.frequency = body.frequency = notes[1];
  // Sustain 0 lets the second note ring away instead of holding. It starts at 0.07 s, is held 0.3
  // s and released over 0.15 s, so it ends at 0.52 s, just where the closing fade of the 0.55 s
  // buffer begins.
  edge.envelope = body.envelope = Envelope(0.001f, 0.18f, 0.0f, 0.15f);
  addTone(out, 0.07f, 0.3f, edge);
  addTone(out, 0.07f, 0.3f, body);
  out.addReverb(0.3f, 0.4f, 0.12f);
  out.normalize(0.45f);
  out.fadeOut(0.03f);
  return out;
}

SampleBuffer fanfare() {
  SampleBuffer out(SampleRate::high, 2.3f);
  // These are note numbers, not frequencies; noteHz() converts them at the call.
  const std::array<float, 3> pickup{72, 76, 79};  // C5 E5 G5 leading up to C6
  for (std::size_t i = 0; i < pickup.size(); ++i) {
    addBrass(out, 0.15f * static_cast<float>(i), 0.12f, noteHz(pickup[i]), 0.5f);
  }
  // The beat after the three leading notes at 0, 0.15 and 0.30 s. It is written out, so a change
  // to their number or spacing has to be carried over here.
  const float landing = 0.45f;
  addBrass(out, landing, 1.0f, noteHz(84), 0.55f);
  // The leading notes return as a chord under the C6, each at less than half its gain, so the top
  // note keeps the tune.
  for (float note : {72.0f, 76.0f, 79.0f}) addBrass(out, landing, 1.0f, noteHz(note), 0.25f);
  addThump(out, landing, 110.0f, 92.0f, 0.4f, 0.6f);
  addSparkle(out, landing, 1.0f, 0.12f, 31);
  out.addReverb(1.2f, 0.4f, 0.3f);
  out.normalize(0.85f);
  out.fadeOut(0.1f);
  return out;
}

SampleBuffer countdownBeep() {
  SampleBuffer out(SampleRate::high, 0.25f);
  TonePatch tone;
  tone.frequency = 880.0f;
  // The decay is much longer than the 0.13 s hold, so the level has only slipped to about 0.95 at
  // key-up and the beep sounds flat, with a short release to avoid a click.
  tone.envelope = Envelope(0.002f, 0.5f, 0.8f, 0.05f);
  tone.gain = 0.7f;
  addTone(out, 0.0f, 0.13f, tone);
  // Same pitch and envelope as the sine before it; only the wave, filter and gain change, which
  // adds a quiet buzz to the beep.
  tone.wave = Waveform::square;
  tone.cutoff = 2500.0f;
  tone.gain = 0.15f;
  addTone(out, 0.0f, 0.13f, tone);
  out.normalize(0.6f);
  out.fadeOut(0.02f);
  return out;
}

SampleBuffer negative() {
  SampleBuffer out(SampleRate::high, 0.36f);
  TonePatch buzz;
  buzz.frequency = 196.0f;
  buzz.glideTo = 175.0f;
  buzz.glideSeconds = 0.1f;
  buzz.wave = Waveform::square;
  buzz.unison = 2;
  buzz.detuneCents = 15.0f;
  buzz.cutoff = 1200.0f;
  buzz.envelope = Envelope(0.003f, 0.1f, 0.6f, 0.04f);
  buzz.gain = 0.5f;
  addTone(out, 0.0f, 0.09f, buzz);
  // The second buzz starts at the pitch where the first one stopped and falls further, so the two
  // read as one descending refusal. The first is silent by 0.13 s and this one starts at 0.14 s,
  // which keeps them apart as two pulses.
  buzz.frequency = 175.0f;
  buzz.glideTo = 156.0f;
  addTone(out, 0.14f, 0.11f, buzz);
  out.normalize(0.6f);
  out.fadeOut(0.03f);
  return out;
}

SampleBuffer notify() {
  SampleBuffer out(SampleRate::high, 1.5f);
  // The second bell is a fifth higher and enters while the first still rings, so the pair rises.
  addBell(out, 0.0f, noteHz(79), 0.35f, 0.6f);   // G5
  addBell(out, 0.12f, noteHz(86), 0.6f, 0.6f);   // D6
  out.addReverb(0.7f, 0.4f, 0.25f);
  out.normalize(0.65f);
  out.fadeOut(0.15f);
  return out;
}

SampleBuffer missionComplete() {
  SampleBuffer out(SampleRate::high, 1.8f);
  const std::array<float, 4> arpeggio{72, 76, 79, 84};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    addPluck(out, 0.09f * static_cast<float>(i), noteHz(arpeggio[i]), 0.25f, 0.5f);
  }
  // Four plucks 0.09 s apart put the next beat at 0.36 s. The chord there holds the same four
  // notes, so it has to move if the arpeggio gets longer or slower.
  const float chordAt = 0.36f;
  TonePatch chord;
  chord.wave = Waveform::saw;
  chord.unison = 2;
  chord.detuneCents = 6.0f;
  chord.cutoff = 1500.0f;
  chord.cutoffFromEnvelope = 1500.0f;
  chord.envelope = Envelope(0.01f, 0.5f, 0.35f, 0.4f);
  chord.gain = 0.2f;
  for (float note : arpeggio) {
    chord.frequency = noteHz(note);
    // Held 0.7 s and released over 0.4 s, each chord note ends at 1.46 s, which leaves the rest of
    // the 1.8 s buffer to the reverb.
    addTone(out, chordAt, 0.7f, chord);
  }
  addBell(out, chordAt, noteHz(96), 0.5f, 0.3f);
  out.addReverb(1.0f, 0.4f, 0.3f);
  out.normalize(0.85f);
  out.fadeOut(0.1f);
  return out;
}

SampleBuffer pickupTime() {
  SampleBuffer out(SampleRate::high, 0.5f);
  NoisePatch tick;
  tick.cutoff = 3000.0f;
  tick.resonance = 4.0f;
  tick.envelope = Envelope(0.0005f, 0.01f, 0.0f, 0.01f);
  tick.gain = 0.6f;
  tick.seed = 41;
  addNoise(out, 0.0f, 0.01f, tick);
  // The second tick is lower and has its own seed, which turns the pair into a tick and a tock.
  tick.cutoff = 2400.0f;
  tick.seed = 43;
  addNoise(out, 0.07f, 0.01f, tick);
  TonePatch rise;
  rise.frequency = 520.0f;
  rise.glideTo = 1560.0f;
  // As long as the note is held, so the pitch arrives at three times its start just as the key
  // goes up.
  rise.glideSeconds = 0.22f;
  rise.envelope = Envelope(0.005f, 0.25f, 0.6f, 0.12f);
  rise.gain = 0.6f;
  addTone(out, 0.05f, 0.22f, rise);
  // Both ends of the glide are doubled, 1040 Hz to 3120 Hz, which keeps this layer an octave above
  // the first all the way up.
  rise.frequency *= 2.0f;
  rise.glideTo *= 2.0f;
  rise.wave = Waveform::triangle;
  rise.gain = 0.15f;
  addTone(out, 0.05f, 0.22f, rise);
  out.addReverb(0.3f, 0.4f, 0.15f);
  out.normalize(0.7f);
  out.fadeOut(0.03f);
  return out;
}

SampleBuffer chestOpen() {
  SampleBuffer out(SampleRate::high, 1.4f);
  TonePatch creak;
  creak.frequency = 110.0f;
  creak.glideTo = 80.0f;
  creak.glideSeconds = 0.35f;
  creak.wave = Waveform::saw;
  creak.cutoff = 900.0f;
  creak.resonance = 3.0f;
  creak.vibratoHz = 11.0f;
  creak.vibratoCents = 60.0f;
  creak.envelope = Envelope(0.03f, 0.2f, 0.6f, 0.08f);
  creak.gain = 0.35f;
  addTone(out, 0.0f, 0.3f, creak);
  // The moment the lid lands; the knock, bells and sparkle are timed from it. The creak is held to
  // 0.30 s and released until 0.38 s, so it runs on under the knock, and a later lid would need a
  // longer creak to avoid a hole.
  const float lid = 0.32f;
  addThump(out, lid, 160.0f, 90.0f, 0.07f, 0.6f);
  NoisePatch knock;
  knock.mode = FilterMode::lowpass;
  knock.cutoff = 800.0f;
  knock.envelope = Envelope(0.001f, 0.03f, 0.0f, 0.03f);
  knock.gain = 0.4f;
  knock.seed = 47;
  addNoise(out, lid, 0.03f, knock);
  const std::array<float, 5> shimmer{79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
  for (std::size_t i = 0; i < shimmer.size(); ++i) {
    // The bells start at 0.38 s and follow every 0.06 s, the last at 0.62 s.
    addBell(out, lid + 0.06f + 0.06f * static_cast<float>(i), noteHz(shimmer[i]), 0.4f, 0.3f);
  }
  addSparkle(out, lid + 0.06f, 0.6f, 0.08f, 53);
  out.addReverb(0.9f, 0.4f, 0.28f);
  out.normalize(0.8f);
  out.fadeOut(0.08f);
  return out;
}

SampleBuffer cardPop() {
  SampleBuffer out(SampleRate::high, 0.25f);
  TonePatch pop;
  pop.frequency = 350.0f;
  pop.glideTo = 1100.0f;
  // The upward sweep is over before the key goes up at 0.04 s, so the release holds the top pitch.
  pop.glideSeconds = 0.035f;
  pop.envelope = Envelope(0.001f, 0.09f, 0.0f, 0.05f);
  pop.gain = 0.9f;
  addTone(out, 0.0f, 0.04f, pop);
  NoisePatch air;
  air.cutoff = 1500.0f;
  air.resonance = 1.0f;
  air.envelope = Envelope(0.0005f, 0.008f, 0.0f, 0.01f);
  air.gain = 0.5f;
  air.seed = 59;
  addNoise(out, 0.0f, 0.01f, air);
  TonePatch flick;
  flick.frequency = 2200.0f;
  flick.wave = Waveform::triangle;
  flick.envelope = Envelope(0.001f, 0.02f, 0.0f, 0.02f);
  flick.gain = 0.2f;
  // Enters at 0.03 s, as the pop nears the top of its sweep, and is gone by 0.07 s.
  addTone(out, 0.03f, 0.02f, flick);
  out.normalize(0.8f);
  out.fadeOut(0.02f);
  return out;
}

SampleBuffer purchase() {
  SampleBuffer out(SampleRate::high, 1.4f);
  addMetalRing(out, 0.0f, 1800.0f, 0.08f, 0.3f, 61);
  NoisePatch clank;
  clank.cutoff = 3000.0f;
  clank.resonance = 2.0f;
  clank.envelope = Envelope(0.0005f, 0.03f, 0.0f, 0.03f);
  clank.gain = 0.5f;
  clank.seed = 67;
  addNoise(out, 0.0f, 0.03f, clank);
  addBell(out, 0.08f, noteHz(88), 0.35f, 0.5f);  // "cha-
  addBell(out, 0.18f, noteHz(93), 0.6f, 0.55f);  // -ching"
  TickScatter jingle;
  // The ticks begin just after the second bell at 0.18 s and spread to 0.52 s, like loose change
  // settling behind it.
  jingle.startSeconds = 0.22f;
  jingle.spanSeconds = 0.3f;
  jingle.count = 6;
  jingle.lowHz = 4000.0f;
  jingle.highHz = 7000.0f;
  jingle.resonance = 8.0f;
  jingle.decaySeconds = 0.03f;
  jingle.gain = 0.25f;
  jingle.seed = 71;
  addTicks(out, jingle);
  out.addReverb(0.6f, 0.4f, 0.2f);
  out.normalize(0.8f);
  out.fadeOut(0.15f);
  return out;
}

SampleBuffer reward() {
  SampleBuffer out(SampleRate::high, 1.9f);
  const std::array<float, 8> rising{72, 74, 76, 79, 81, 84, 86, 88};  // C major pentatonic
  for (std::size_t i = 0; i < rising.size(); ++i) {
    // Eight bells 0.07 s apart, the last at 0.49 s, each still ringing as the next ones join. Any
    // overlap stays consonant because the scale has no semitones.
    addBell(out, 0.07f * static_cast<float>(i), noteHz(rising[i]), 0.5f, 0.35f);
  }
  TonePatch pad;
  pad.wave = Waveform::saw;
  pad.unison = 3;
  pad.detuneCents = 8.0f;
  pad.cutoff = 1800.0f;
  // The slow attack lets the pad swell in beneath the bells rather than compete with the first
  // one. Held 0.9 s and released over 0.6 s, it ends at 1.5 s of the 1.9 s buffer.
  pad.envelope = Envelope(0.15f, 0.6f, 0.5f, 0.6f);
  pad.gain = 0.12f;
  for (float note : {72.0f, 76.0f, 79.0f}) {
    pad.frequency = noteHz(note);
    addTone(out, 0.0f, 0.9f, pad);
  }
  addSparkle(out, 0.2f, 1.0f, 0.08f, 73);
  out.addReverb(1.2f, 0.4f, 0.35f);
  out.normalize(0.85f);
  out.fadeOut(0.1f);
  return out;
}

// No entry names a role, so all of them are cues. The string is what the game asks for, so
// renaming one breaks its callers without a compile error.
constexpr ClipRecipe kRecipes[] = {
    {"click", click},
    {"cancel", cancel},
    {"coin", coin},
    {"fanfare", fanfare},
    {"countdown_beep", countdownBeep},
    {"negative", negative},
    {"notify", notify},
    {"mission_complete", missionComplete},
    {"pickup_time", pickupTime},
    {"chest_open", chestOpen},
    {"card_pop", cardPop},
    {"purchase", purchase},
    {"reward", reward},
};

}  // namespace

// The span refers to the static table above and stays valid for the whole run.
std::span<const ClipRecipe> interfaceRecipes() { return kRecipes; }

}  // namespace ww
