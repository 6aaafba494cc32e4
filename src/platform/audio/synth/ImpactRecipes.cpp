// Wrecks, shatters and blasts: noise bodies over low thumps, with debris that
// keeps falling after the hit. Bigger things ring lower and longer.
#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/NoiseGenerator.h"
#include "platform/audio/synth/NoiseVoice.h"
#include "platform/audio/synth/RecipeParts.h"
#include "platform/audio/synth/ToneVoice.h"

namespace ww {
namespace {

// Builds each destruction sound by layering thumps, filtered noise and scattered fragments into
// one buffer, then finishing the sum. The finish runs in a fixed order: reverb first, so its tail
// is part of what gets levelled, and the fade last, so nothing after it can lift the ending. The
// recipes that saturate set the level before it, so the drive meets a known input, and again after
// it. Random choices come from fixed seeds, and the table at the end ties each function to its
// name and role.
SampleBuffer crashSmall() {
  SampleBuffer out(SampleRate::high, 0.9f);
  addThump(out, 0.0f, 140.0f, 55.0f, 0.1f, 0.9f);
  NoisePatch hit;
  hit.mode = FilterMode::lowpass;
  hit.cutoff = 5000.0f;
  hit.sweepTo = 800.0f;
  hit.sweepSeconds = 0.2f;
  hit.envelope = Envelope(0.0005f, 0.07f, 0.0f, 0.1f);
  hit.seed = 107;
  addNoise(out, 0.0f, 0.08f, hit);
  addMetalRing(out, 0.0f, 410.0f, 0.3f, 0.25f, 109);
  addMetalRing(out, 0.004f, 1083.0f, 0.18f, 0.15f, 113);
  TickScatter rattle;
  rattle.startSeconds = 0.05f;
  rattle.spanSeconds = 0.45f;
  rattle.count = 10;
  rattle.lowHz = 2000.0f;
  rattle.highHz = 5000.0f;
  rattle.gain = 0.45f;
  rattle.seed = 127;
  addTicks(out, rattle);
  out.addReverb(0.5f, 0.4f, 0.2f);
  out.normalize(1.0f);
  out.saturate(1.5f);
  out.removeBelow(25.0f);
  out.normalize(0.9f);
  out.fadeOut(0.05f);
  return out;
}

SampleBuffer crashWood() {
  SampleBuffer out(SampleRate::high, 1.1f);
  addThump(out, 0.0f, 110.0f, 50.0f, 0.18f, 1.0f);
  // Resonant bands in the low mids are what make a knock sound like wood.
  NoisePatch body;
  body.cutoff = 420.0f;
  body.resonance = 4.0f;
  body.envelope = Envelope(0.001f, 0.12f, 0.0f, 0.1f);
  body.gain = 1.4f;
  body.seed = 131;
  addNoise(out, 0.0f, 0.12f, body);
  // The patch is reused: the envelope carries over, while a new band and seed make a second
  // resonance with noise of its own.
  body.cutoff = 780.0f;
  body.resonance = 5.0f;
  body.gain = 0.8f;
  body.seed = 137;
  addNoise(out, 0.0f, 0.1f, body);
  TickScatter cracks;
  cracks.spanSeconds = 0.35f;
  cracks.count = 6;
  cracks.lowHz = 1200.0f;
  cracks.highHz = 2600.0f;
  cracks.resonance = 2.0f;
  cracks.decaySeconds = 0.02f;
  cracks.gain = 0.7f;
  cracks.seed = 139;
  addTicks(out, cracks);
  TickScatter splinters;
  splinters.startSeconds = 0.15f;
  // Splinters spread from 0.15 s to 0.7 s, higher, shorter and at half the gain of the cracks, so
  // the wood seems to go on breaking after the hit.
  splinters.spanSeconds = 0.55f;
  splinters.count = 12;
  splinters.lowHz = 2500.0f;
  splinters.highHz = 5000.0f;
  splinters.decaySeconds = 0.008f;
  splinters.gain = 0.35f;
  splinters.seed = 149;
  addTicks(out, splinters);
  out.addReverb(0.6f, 0.5f, 0.2f);
  out.normalize(1.0f);
  out.saturate(1.2f);
  out.removeBelow(25.0f);
  out.normalize(0.9f);
  out.fadeOut(0.05f);
  return out;
}

// A building coming down: a deep hit, a rumble that dies away over about a
// second and a half, and chunks landing thick at first, then sparse.
SampleBuffer crashBig() {
  // The one recipe here at the low rate; its highest filter cutoff is 1800 Hz. A brighter layer
  // would have to be checked against what that rate can carry.
  SampleBuffer out(SampleRate::low, 1.6f);
  addThump(out, 0.0f, 72.0f, 38.0f, 0.45f, 1.0f);
  NoisePatch rumble;
  rumble.color = NoiseColor::brown;
  rumble.mode = FilterMode::lowpass;
  rumble.cutoff = 320.0f;
  rumble.sweepTo = 100.0f;
  rumble.sweepSeconds = 1.2f;
  rumble.envelope = Envelope(0.03f, 0.45f, 0.0f, 0.35f);
  rumble.gain = 2.0f;
  rumble.seed = 151;
  // Held 1.05 s, by when the level is down to about a tenth, then released over 0.35 s: the rumble
  // ends at 1.4 s, inside the 1.6 s buffer.
  addNoise(out, 0.0f, 1.05f, rumble);
  NoisePatch collapse;
  collapse.cutoff = 900.0f;
  collapse.sweepTo = 250.0f;
  collapse.sweepSeconds = 0.8f;
  collapse.envelope = Envelope(0.002f, 0.3f, 0.0f, 0.4f);
  collapse.gain = 0.6f;
  collapse.seed = 157;
  addNoise(out, 0.0f, 0.45f, collapse);
  // One generator feeds every draw in the loop, so adding, removing or reordering a draw changes
  // the chunks that follow.
  NoiseGenerator chance(163);
  for (int i = 0; i < 18; ++i) {
    const float when = chance.unit();
    // Squaring crowds the chunks towards the start: a draw of 0.5 lands at about 0.28 s, while a
    // draw of 1 would land at 0.99 s.
    const float at = 0.04f + 0.95f * when * when;
    NoisePatch chunk;
    chunk.cutoff = chance.range(300.0f, 1800.0f);
    chunk.resonance = 1.5f;
    const float decay = chance.range(0.04f, 0.12f);
    chunk.envelope = Envelope(0.002f, decay, 0.0f, 0.08f);
    // Later chunks are quieter: the first factor is 1 for a draw of 0, 0.65 for 0.5 and 0.3 for 1.
    chunk.gain = (1.0f - 0.7f * when) * chance.range(0.3f, 0.7f);
    chunk.seed = 167u + static_cast<std::uint32_t>(i);
    addNoise(out, at, decay, chunk);
  }
  out.addReverb(0.8f, 0.5f, 0.3f);
  out.normalize(1.0f);
  out.saturate(1.8f);
  out.removeBelow(25.0f);
  out.normalize(0.9f);
  out.fadeOut(0.25f);
  return out;
}

SampleBuffer glass() {
  SampleBuffer out(SampleRate::high, 1.1f);
  NoisePatch smash;
  smash.mode = FilterMode::highpass;
  smash.cutoff = 2500.0f;
  smash.envelope = Envelope(0.0005f, 0.05f, 0.0f, 0.08f);
  smash.gain = 0.8f;
  smash.seed = 173;
  addNoise(out, 0.0f, 0.05f, smash);
  NoiseGenerator chance(179);
  for (int i = 0; i < 28; ++i) {
    const float when = chance.unit();
    // The same squared spacing as in crashBig: a draw of 0.5 falls at 0.15 s of a possible 0.6 s.
    const float at = 0.6f * when * when;
    const float hz = chance.range(2500.0f, 7500.0f);
    const float decay = chance.range(0.04f, 0.12f);
    const float gain = chance.range(0.15f, 0.4f) * (1.0f - 0.6f * when);
    TonePatch shard;
    shard.frequency = hz;
    shard.envelope = Envelope(0.0005f, decay, 0.0f, 0.05f);
    shard.gain = gain;
    addTone(out, at, decay, shard);
    // The highest shard, 7500 Hz, puts this overtone at 17400 Hz, so raising the range above soon
    // runs into the limit of the sample rate.
    shard.frequency = hz * 2.32f;  // glass rings with a stretched overtone
    shard.gain = gain * 0.4f;
    addTone(out, at, decay * 0.6f, shard);
  }
  out.addReverb(0.8f, 0.3f, 0.25f);
  out.normalize(0.85f);
  out.fadeOut(0.05f);
  return out;
}

SampleBuffer pickupNuke() {
  SampleBuffer out(SampleRate::high, 2.4f);
  NoisePatch crack;
  crack.mode = FilterMode::highpass;
  crack.cutoff = 1500.0f;
  crack.envelope = Envelope(0.0005f, 0.03f, 0.0f, 0.04f);
  crack.gain = 0.9f;
  crack.seed = 181;
  addNoise(out, 0.0f, 0.03f, crack);
  addThump(out, 0.0f, 90.0f, 38.0f, 0.7f, 1.0f);
  NoisePatch blast;
  blast.mode = FilterMode::lowpass;
  blast.cutoff = 4000.0f;
  blast.sweepTo = 150.0f;
  blast.sweepSeconds = 1.2f;
  blast.envelope = Envelope(0.002f, 0.45f, 0.0f, 0.8f);
  blast.gain = 1.2f;
  blast.seed = 191;
  addNoise(out, 0.0f, 1.0f, blast);
  NoisePatch rumble;
  rumble.color = NoiseColor::brown;
  rumble.mode = FilterMode::lowpass;
  rumble.cutoff = 200.0f;
  // A decay of zero makes the envelope jump straight to its sustain, here 1, so the rumble rises
  // for 0.05 s and stays at full level until 0.6 s. The squared release then takes 1.4 s: a
  // quarter of the level is left at 1.3 s and none at 2.0 s.
  rumble.envelope = Envelope(0.05f, 0.0f, 1.0f, 1.4f);
  rumble.gain = 1.5f;
  rumble.seed = 193;
  addNoise(out, 0.0f, 0.6f, rumble);
  out.addReverb(1.6f, 0.5f, 0.3f);
  out.normalize(1.0f);
  out.saturate(2.0f);
  out.removeBelow(25.0f);
  out.normalize(0.92f);
  out.fadeOut(0.2f);
  return out;
}

// An entry without a role takes the default, cue, so pickup_nuke is not treated as debris.
constexpr ClipRecipe kRecipes[] = {
    {"crash_small", crashSmall, ClipRole::debris},
    {"crash_wood", crashWood, ClipRole::debris},
    {"crash_big", crashBig, ClipRole::debris},
    {"glass", glass, ClipRole::debris},
    {"pickup_nuke", pickupNuke},
};

}  // namespace

// The span points into a table that lives as long as the program.
std::span<const ClipRecipe> impactRecipes() { return kRecipes; }

}  // namespace ww
