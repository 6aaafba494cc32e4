// The two music loops, seamless through MusicLoop's wrap-around.
#include <array>

#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/MusicLoop.h"
#include "platform/audio/synth/NoiseVoice.h"

namespace ww {
namespace {

// Both loops sit at one level, set so that a busy match's wrecks (each at
// the 0.1 the game plays them with) come out a few dB under the music rather
// than buried 7 to 20 dB below it: -18.5 dB RMS, about 5.5 dB under a peak
// level of 0.75.
constexpr float kMusicRms = 0.119f;

// The root is kept apart because the tones need not start on it: the C bars of kGameChords run 55,
// 60, 64, 67, with a G at the bottom. Both bass lines add fixed semitone steps to it, so a wrong
// root shifts the whole line, while pad, arpeggio and stabs follow the tones alone.
struct Chord {
  float bass;                  // MIDI note of the root, low
  std::array<float, 4> tones;  // voiced around middle C
};

// Beats count from the top of the loop, not of the bar, and the length is in beats too. Playback
// shortens it to 0.9 or 0.85, so adjoining notes leave a gap between their gates.
struct Note {
  float beat;
  float length;
  float midi;
};

// ---- menu: C major, unhurried; pad, walking bass, arpeggio and a sung lead ----

constexpr float kMenuTempo = 96.0f;
// Sizes both the loop and kMenuChords. Raising it without adding chords still compiles, but the
// extra bars are filled with zeros instead of notes.
constexpr int kMenuBars = 8;  // 20 s

constexpr std::array<Chord, kMenuBars> kMenuChords{{
    {48, {60, 64, 67, 71}},  // Cmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {43, {55, 59, 62, 67}},  // G
    {48, {60, 64, 67, 71}},  // Cmaj7
    {40, {55, 59, 62, 64}},  // Em7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {43, {55, 59, 62, 65}},  // G7, leaning back to the top
}};

// One row per bar, each note starting where the last one ends, up to beat 32. A start at 32 or
// later would not lengthen the loop: MusicLoop wraps it, so beat 33 would sound on beat 1.
constexpr Note kMenuMelody[] = {
    {0, 1.5f, 76},  {1.5f, 0.5f, 74}, {2, 1, 72},       {3, 1, 67},
    {4, 1.5f, 69},  {5.5f, 0.5f, 72}, {6, 2, 76},
    {8, 1, 77},     {9, 1, 76},       {10, 1, 72},      {11, 1, 69},
    {12, 1.5f, 74}, {13.5f, 0.5f, 71}, {14, 2, 67},
    {16, 1, 76},    {17, 1, 79},      {18, 1, 76},      {19, 1, 72},
    {20, 1.5f, 71}, {21.5f, 0.5f, 74}, {22, 2, 76},
    {24, 1, 81},    {25, 0.5f, 79},   {25.5f, 0.5f, 77}, {26, 1, 76}, {27, 1, 72},
    {28, 2, 74},    {30, 1, 71},      {31, 1, 74},
};

// Four of these sound together in every bar, so a gain of 0.07 adds up to 0.28 across the chord.
// Patch gains only set the balance between parts, since the finished mix is levelled as a whole.
TonePatch menuPad(float midi) {
  TonePatch pad;
  pad.frequency = noteHz(midi);
  pad.wave = Waveform::saw;
  pad.unison = 3;
  pad.detuneCents = 9.0f;
  pad.cutoff = 700.0f;
  pad.cutoffFromEnvelope = 500.0f;
  pad.envelope = Envelope(0.5f, 1.5f, 0.7f, 0.8f);
  pad.gain = 0.07f;
  return pad;
}

TonePatch menuBass(float midi) {
  TonePatch bass;
  bass.frequency = noteHz(midi);
  bass.wave = Waveform::triangle;
  bass.cutoff = 500.0f;
  bass.envelope = Envelope(0.01f, 0.6f, 0.5f, 0.15f);
  bass.gain = 0.35f;
  return bass;
}

TonePatch menuArpeggio(float midi) {
  TonePatch pluck;
  pluck.frequency = noteHz(midi);
  pluck.wave = Waveform::triangle;
  pluck.cutoff = 2500.0f;
  pluck.envelope = Envelope(0.003f, 0.2f, 0.0f, 0.15f);
  pluck.gain = 0.08f;
  return pluck;
}

TonePatch menuLead(float midi) {
  TonePatch lead;
  lead.frequency = noteHz(midi);
  lead.wave = Waveform::triangle;
  lead.unison = 2;
  lead.detuneCents = 4.0f;
  lead.cutoff = 3000.0f;
  lead.envelope = Envelope(0.03f, 0.8f, 0.55f, 0.25f);
  lead.vibratoHz = 5.0f;
  lead.vibratoCents = 14.0f;
  lead.vibratoDelay = 0.25f;
  lead.gain = 0.22f;
  return lead;
}

// The seed picks the noise samples, so hits with different seeds differ slightly while each render
// of the loop stays the same.
NoisePatch shaker(std::uint32_t seed) {
  NoisePatch shake;
  shake.mode = FilterMode::highpass;
  shake.cutoff = 6000.0f;
  shake.envelope = Envelope(0.002f, 0.03f, 0.0f, 0.03f);
  shake.gain = 0.05f;
  shake.seed = seed;
  return shake;
}

// Lays down every note first and calls finish last, because finish returns a separate mixed buffer
// that later notes would not reach.
SampleBuffer musicMenu() {
  MusicLoop loop(SampleRate::low, kMenuTempo, kMenuBars);
  constexpr std::array<int, 8> kArpeggioOrder{0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < kMenuBars; ++bar) {
    const Chord& chord = kMenuChords[static_cast<std::size_t>(bar)];
    const float downbeat = 4.0f * static_cast<float>(bar);
    for (float tone : chord.tones) loop.tone(downbeat, 3.9f, menuPad(tone));
    // Root, root, fifth, octave: over Cmaj7 that is 48, 48, 55, 60. The gates of 1.4 and 0.4 beats
    // each stop 0.1 beat before the next bass note, and the dry bus keeps the low end out of the
    // reverb.
    loop.tone(downbeat, 1.4f, menuBass(chord.bass), MixBus::dry);
    loop.tone(downbeat + 1.5f, 0.4f, menuBass(chord.bass), MixBus::dry);
    loop.tone(downbeat + 2.0f, 1.4f, menuBass(chord.bass + 7.0f), MixBus::dry);
    loop.tone(downbeat + 3.5f, 0.4f, menuBass(chord.bass + 12.0f), MixBus::dry);
    for (std::size_t step = 0; step < kArpeggioOrder.size(); ++step) {
      // An octave above the pad, so the two do not double each other: the first bar plays 72, 76,
      // 79, 83, 79, 76, 79, 76.
      const float tone = chord.tones[static_cast<std::size_t>(kArpeggioOrder[step])] + 12.0f;
      loop.tone(downbeat + 0.5f * static_cast<float>(step), 0.4f, menuArpeggio(tone));
      // Steps stay below 16, so no two hits share a seed: bar 2, step 3 gives 36. The added 1
      // avoids seed 0, which NoiseGenerator replaces with a constant. Only odd steps are used,
      // putting the shaker on the half beats.
      const auto seed = static_cast<std::uint32_t>(bar * 16 + static_cast<int>(step) + 1);
      if (step % 2 == 1) loop.noise(downbeat + 0.5f * static_cast<float>(step), 0.05f, shaker(seed));
    }
  }
  for (const Note& note : kMenuMelody) loop.tone(note.beat, note.length * 0.9f, menuLead(note.midi));
  SampleBuffer mix = loop.finish(1.8f, 0.35f, 0.7f);
  mix.normalizeRms(kMusicRms);
  return mix;
}

// ---- gameplay: A minor at a run; four-on-the-floor drums, driving bass, stabs ----

constexpr float kGameTempo = 128.0f;
// Also the length of kGameChords. At 128 beats a minute a beat lasts 0.46875 s, and 12 bars make
// 48 beats.
constexpr int kGameBars = 12;  // 22.5 s

constexpr std::array<Chord, kGameBars> kGameChords{{
    {45, {57, 60, 64, 69}},  // Am
    {41, {53, 57, 60, 65}},  // F
    {48, {55, 60, 64, 67}},  // C
    {43, {55, 59, 62, 67}},  // G
    {45, {57, 60, 64, 69}},  // Am
    {41, {53, 57, 60, 65}},  // F
    {48, {55, 60, 64, 67}},  // C
    {43, {55, 59, 62, 67}},  // G
    {38, {57, 62, 65, 69}},  // Dm
    {41, {53, 57, 60, 65}},  // F
    {43, {55, 59, 62, 67}},  // G
    {40, {56, 59, 64, 68}},  // E, pulling back to Am
}};

// Again one row per bar, filling beats 0 to 48 without rests. The 80s in the last row are the G
// sharp of the E chord, so they have to change if that chord does.
constexpr Note kGameMelody[] = {
    {0, 0.75f, 76},   {0.75f, 0.25f, 74}, {1, 0.5f, 72},    {1.5f, 0.5f, 74}, {2, 1, 76},     {3, 1, 69},
    {4, 0.75f, 77},   {4.75f, 0.25f, 76}, {5, 0.5f, 74},    {5.5f, 0.5f, 72}, {6, 1.5f, 69},  {7.5f, 0.5f, 72},
    {8, 0.75f, 79},   {8.75f, 0.25f, 76}, {9, 0.5f, 74},    {9.5f, 0.5f, 72}, {10, 1, 76},    {11, 1, 67},
    {12, 0.5f, 74},   {12.5f, 0.5f, 71},  {13, 0.5f, 74},   {13.5f, 0.5f, 79}, {14, 1.5f, 74}, {15.5f, 0.5f, 71},
    {16, 0.75f, 76},  {16.75f, 0.25f, 74}, {17, 0.5f, 72},  {17.5f, 0.5f, 74}, {18, 1, 76},   {19, 1, 69},
    {20, 0.75f, 77},  {20.75f, 0.25f, 76}, {21, 0.5f, 74},  {21.5f, 0.5f, 72}, {22, 1.5f, 69}, {23.5f, 0.5f, 72},
    {24, 0.75f, 79},  {24.75f, 0.25f, 76}, {25, 0.5f, 74},  {25.5f, 0.5f, 72}, {26, 1, 76},   {27, 1, 67},
    {28, 0.5f, 74},   {28.5f, 0.5f, 76},  {29, 1, 79},      {30, 1.5f, 81},   {31.5f, 0.5f, 79},
    {32, 1, 81},      {33, 0.5f, 77},     {33.5f, 0.5f, 74}, {34, 1, 69},     {35, 1, 74},
    {36, 0.5f, 72},   {36.5f, 0.5f, 74},  {37, 1, 77},      {38, 1.5f, 81},   {39.5f, 0.5f, 79},
    {40, 0.5f, 79},   {40.5f, 0.5f, 77},  {41, 1, 74},      {42, 1, 71},      {43, 1, 74},
    {44, 1.5f, 76},   {45.5f, 0.5f, 80},  {46, 1, 83},      {47, 0.5f, 80},   {47.5f, 0.5f, 76},
};

// Two layers on the same beat: a tone falling from 160 to 48 Hz for the weight, and a very short
// noise burst for the attack. The fixed seed makes the click identical on each kick.
void addKick(MusicLoop& loop, float beat) {
  TonePatch body;
  body.frequency = 160.0f;
  body.glideTo = 48.0f;
  body.glideSeconds = 0.07f;
  body.envelope = Envelope(0.001f, 0.18f, 0.0f, 0.1f);
  body.gain = 0.6f;
  loop.tone(beat, 0.3f, body, MixBus::dry);
  NoisePatch click;
  click.mode = FilterMode::lowpass;
  click.cutoff = 3000.0f;
  click.envelope = Envelope(0.0005f, 0.004f, 0.0f, 0.005f);
  click.gain = 0.3f;
  click.seed = 211;
  loop.noise(beat, 0.01f, click);
}

// The rattle keeps NoisePatch's default bandpass, centred on 1900 Hz. It names the room bus
// because noise goes to the dry one by default, which would part it from the skin's reverb.
void addSnare(MusicLoop& loop, float beat, std::uint32_t seed) {
  NoisePatch rattle;
  rattle.cutoff = 1900.0f;
  rattle.resonance = 0.8f;
  rattle.envelope = Envelope(0.001f, 0.09f, 0.0f, 0.08f);
  rattle.gain = 0.5f;
  rattle.seed = seed;
  loop.noise(beat, 0.2f, rattle, MixBus::room);
  TonePatch skin;
  skin.frequency = 200.0f;
  skin.glideTo = 160.0f;
  skin.glideSeconds = 0.05f;
  skin.wave = Waveform::triangle;
  skin.envelope = Envelope(0.001f, 0.05f, 0.0f, 0.04f);
  skin.gain = 0.3f;
  loop.tone(beat, 0.1f, skin, MixBus::room);
}

// Gate lengths are in beats but envelope times in seconds, so a new tempo changes the first and
// not the second. At 128 beats a minute the open hat's 0.3 beat is about 0.14 s.
void addHat(MusicLoop& loop, float beat, bool open, float gain, std::uint32_t seed) {
  NoisePatch hat;
  hat.mode = FilterMode::highpass;
  hat.cutoff = open ? 6500.0f : 7500.0f;
  hat.envelope = open ? Envelope(0.001f, 0.15f, 0.0f, 0.1f) : Envelope(0.0005f, 0.025f, 0.0f, 0.02f);
  hat.gain = gain;
  hat.seed = seed;
  loop.noise(beat, open ? 0.3f : 0.05f, hat);
}

void addCymbal(MusicLoop& loop, float beat) {
  NoisePatch crash;
  crash.mode = FilterMode::highpass;
  crash.cutoff = 5000.0f;
  crash.envelope = Envelope(0.001f, 0.7f, 0.0f, 0.8f);
  crash.gain = 0.18f;
  crash.seed = 223;
  loop.noise(beat, 1.5f, crash, MixBus::room);
}

// Sounds on all eight half-beat steps of a bar, so its envelope is short enough to keep the
// repeats apart.
TonePatch gameBass(float midi) {
  TonePatch bass;
  bass.frequency = noteHz(midi);
  bass.wave = Waveform::saw;
  bass.unison = 2;
  bass.detuneCents = 6.0f;
  bass.cutoff = 350.0f;
  bass.cutoffFromEnvelope = 1200.0f;
  bass.resonance = 1.2f;
  bass.envelope = Envelope(0.002f, 0.12f, 0.35f, 0.05f);
  bass.gain = 0.38f;
  return bass;
}

// Played three at a time, so the gain of 0.065 adds up to 0.195 per stab.
TonePatch gameStab(float midi) {
  TonePatch stab;
  stab.frequency = noteHz(midi);
  stab.wave = Waveform::square;
  stab.unison = 2;
  stab.detuneCents = 8.0f;
  stab.cutoff = 1200.0f;
  stab.cutoffFromEnvelope = 1800.0f;
  stab.envelope = Envelope(0.002f, 0.1f, 0.2f, 0.08f);
  stab.gain = 0.065f;
  return stab;
}

TonePatch gameLead(float midi) {
  TonePatch lead;
  lead.frequency = noteHz(midi);
  lead.wave = Waveform::square;
  lead.unison = 2;
  lead.detuneCents = 6.0f;
  lead.cutoff = 2200.0f;
  lead.cutoffFromEnvelope = 1800.0f;
  lead.envelope = Envelope(0.005f, 0.3f, 0.6f, 0.12f);
  lead.vibratoHz = 6.0f;
  lead.vibratoCents = 12.0f;
  lead.vibratoDelay = 0.2f;
  lead.gain = 0.17f;
  return lead;
}

SampleBuffer musicGameplay() {
  MusicLoop loop(SampleRate::low, kGameTempo, kGameBars);
  constexpr std::array<float, 8> kBassSteps{0, 0, 12, 0, 0, 12, 0, 7};
  // Raised before each snare and hat, so those hits all get their own seed, from 301 up. Adding or
  // moving a call shifts the seeds of all later hits and so changes their noise.
  std::uint32_t seed = 300;
  for (int bar = 0; bar < kGameBars; ++bar) {
    const Chord& chord = kGameChords[static_cast<std::size_t>(bar)];
    const float downbeat = 4.0f * static_cast<float>(bar);
    // Bars 8 to 11 add hats on the quarter beats between the existing ones. The cymbal marks bars
    // 0 and 8, the loop's start and the start of this phrase.
    const bool lastPhrase = bar >= 8;
    if (bar % 8 == 0) addCymbal(loop, downbeat);
    for (int beat = 0; beat < 4; ++beat) {
      const float at = downbeat + static_cast<float>(beat);
      addKick(loop, at);
      if (beat % 2 == 1) addSnare(loop, at, ++seed);
      // The open hat follows the snare beats by half a beat and is quieter than the closed one, as
      // it rings longer.
      addHat(loop, at + 0.5f, beat % 2 == 1, beat % 2 == 1 ? 0.15f : 0.24f, ++seed);
      addHat(loop, at, false, 0.14f, ++seed);
      if (lastPhrase) {
        addHat(loop, at + 0.25f, false, 0.1f, ++seed);
        addHat(loop, at + 0.75f, false, 0.1f, ++seed);
      }
      // Stabs fall between the kicks, an octave above the written tones: Am gives 69, 72, 76.
      for (float tone : {chord.tones[0], chord.tones[1], chord.tones[2]}) {
        loop.tone(at + 0.5f, 0.2f, gameStab(tone + 12.0f));
      }
    }
    // Semitones above the root, one per half beat: over Am the line is 45, 45, 57, 45, 45, 57, 45,
    // 52.
    for (std::size_t step = 0; step < kBassSteps.size(); ++step) {
      loop.tone(downbeat + 0.5f * static_cast<float>(step), 0.4f, gameBass(chord.bass + kBassSteps[step]),
                MixBus::dry);
    }
  }
  for (const Note& note : kGameMelody) loop.tone(note.beat, note.length * 0.85f, gameLead(note.midi));
  // The peak of 1.0 fixes the level going into the saturation, so how hard it bites does not
  // depend on how the notes happen to add up.
  SampleBuffer mix = loop.finish(1.2f, 0.22f, 1.0f);
  // Saturation glues the kick to the rest and lifts the body; it works sample
  // by sample, so the seam stays seamless.
  mix.saturate(1.6f);
  // Has to follow the saturation, which changes the loudness.
  mix.normalizeRms(kMusicRms);
  return mix;
}

// Holds the functions themselves, so building the table renders no audio.
constexpr ClipRecipe kRecipes[] = {
    {"music_menu", musicMenu},
    {"music_gameplay", musicGameplay},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run.
std::span<const ClipRecipe> musicRecipes() { return kRecipes; }

}  // namespace ww
