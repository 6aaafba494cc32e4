// The synthesizer's building blocks where a fault would not show in a
// finished clip's level: loop folding, envelope shape, the seeded noise and
// oscillator pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/MusicLoop.h"
#include "platform/audio/synth/NoiseGenerator.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/SampleBuffer.h"

namespace ww {
namespace {

// Samples 7 to 9 hold 8, 9 and 10 and are added to samples 0 to 2, giving 9, 11 and 13; the rest
// stay as they were. Every sample has a different value, so a fold that is off by one place shows
// up.
TEST(SampleBufferTest, FoldingAddsTheOverhangOntoTheStart) {
  SampleBuffer buffer(SampleRate::low, 10.0f / 22050.0f);
  ASSERT_EQ(buffer.size(), 10u);
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(i + 1);
  buffer.foldInto(7);
  ASSERT_EQ(buffer.size(), 7u);
  const std::vector<float> expected{1 + 8, 2 + 9, 3 + 10, 4, 5, 6, 7};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(buffer[i], expected[i]) << i;
}

// The fade covers the last half of the 10 ms, so the first sample keeps 0.5 and stays the peak.
// Normalizing to 0.8 then scales by 0.8 / 0.5 = 1.6. A silent buffer has a peak of 0, and dividing
// by that would fill it with values that are not numbers.
TEST(SampleBufferTest, FadeOutLandsOnZeroAndNormalizeLeavesSilenceAlone) {
  SampleBuffer buffer(SampleRate::high, 0.01f);
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = 0.5f;
  buffer.fadeOut(0.005f);
  EXPECT_FLOAT_EQ(buffer[0], 0.5f);
  EXPECT_FLOAT_EQ(buffer[buffer.size() - 1], 0.0f);
  buffer.normalize(0.8f);
  EXPECT_FLOAT_EQ(buffer[0], 0.8f);

  SampleBuffer silent(SampleRate::high, 0.01f);
  silent.normalize(0.8f);
  EXPECT_FLOAT_EQ(silent[0], 0.0f);
}

// A constant offset is sound at 0 Hz, below the 25 Hz limit, and the 1000 Hz tone lies far above
// it. The offset is read at the very end, since the filter needs time to drain it.
TEST(SampleBufferTest, RemovingTheLowsDropsAnOffsetAndKeepsATone) {
  SampleBuffer offset(SampleRate::low, 1.0f), tone(SampleRate::low, 1.0f);
  for (std::size_t i = 0; i < offset.size(); ++i) {
    offset[i] = 0.5f;
    tone[i] = 0.5f * std::sin(2.0f * 3.14159265f * 1000.0f * static_cast<float>(i) / 22050.0f);
  }
  offset.removeBelow(25.0f);
  tone.removeBelow(25.0f);
  EXPECT_LT(std::fabs(offset[offset.size() - 1]), 0.001f) << "the offset has drained away";
  float loudest = 0.0f;
  // Only the second half is measured, which leaves out the filter's settling at the start.
  for (std::size_t i = tone.size() / 2; i < tone.size(); ++i) loudest = std::max(loudest, std::fabs(tone[i]));
  EXPECT_NEAR(loudest, 0.5f, 0.01f);

  tone.normalizeRms(0.1f);
  double energy = 0.0;
  for (std::size_t i = 0; i < tone.size(); ++i) energy += tone[i] * tone[i];
  EXPECT_NEAR(std::sqrt(energy / static_cast<double>(tone.size())), 0.1, 1e-3);
}

// Start and length are in beats of 0.5 s, so the note runs from 1.25 s to 2.5 s plus its release.
// At the 2 s wrap it has made 0.75 * 441 = 330.75 cycles, three quarters into one, which is the
// trough. Losing the tail there would jump by about 0.9.
TEST(MusicLoopTest, ANoteRingingPastTheEndCarriesOnAtTheStart) {
  // One 2 s bar at 120 bpm; a held 441 Hz tone from 1.25 s rings 0.5 s past
  // the end and is at a trough when the loop wraps.
  MusicLoop loop(SampleRate::low, 120.0f, 1);
  TonePatch tone;
  tone.frequency = 441.0f;
  tone.envelope = Envelope(0.01f, 0.0f, 1.0f, 0.01f);
  loop.tone(2.5f, 2.5f, tone);
  const SampleBuffer music = loop.finish(0.5f, 0.0f, 0.9f);
  ASSERT_EQ(music.size(), 44100u);

  const std::size_t last = music.size() - 1;
  EXPECT_NEAR(music[last], -0.9f, 0.05f);
  // The steepest change of a sine between two samples is its amplitude times 2 pi f / rate, here
  // about 0.11. A step within that, plus a tenth, cannot be told from the wave itself.
  const float sineStep = 0.9f * 2.0f * 3.1416f * 441.0f / 22050.0f;
  EXPECT_LE(std::fabs(music[0] - music[last]), 1.1f * sineStep);
  float loudestEarly = 0.0f;
  for (std::size_t i = 0; i < 4410; ++i) loudestEarly = std::max(loudestEarly, std::fabs(music[i]));
  EXPECT_GT(loudestEarly, 0.85f) << "the tail belongs at the start of the next lap";
  EXPECT_FLOAT_EQ(music[music.indexAt(0.75f)], 0.0f) << "and ends where its release does";
}

// Beat 3.8 is 1.9 s, and the short note with its release is finished by about 1.95 s, before the 2
// s wrap. Whatever sounds at the start can therefore only be the room's tail folded round.
TEST(MusicLoopTest, TheRoomTailOfTheEndIsHeardAtTheStart) {
  MusicLoop loop(SampleRate::low, 120.0f, 1);
  TonePatch blip;
  blip.frequency = 600.0f;
  blip.envelope = Envelope(0.002f, 0.02f, 0.0f, 0.02f);
  loop.tone(3.8f, 0.05f, blip);  // over 0.1 s before the wrap
  const SampleBuffer music = loop.finish(1.0f, 1.0f, 0.9f);
  float startTail = 0.0f;
  for (std::size_t i = 0; i < music.indexAt(0.3f); ++i) startTail = std::max(startTail, std::fabs(music[i]));
  EXPECT_GT(startTail, 0.01f);
}

// The four values are attack, decay, sustain level and release, and the gate is how long the key
// is held. Halfway up the attack the level is 0.5 and at its end 1, before it falls to the sustain
// of 0.5.
TEST(EnvelopeTest, RisesHoldsAndReleasesToZero) {
  const Envelope envelope(0.01f, 0.1f, 0.5f, 0.2f);
  const float gate = 0.5f;
  EXPECT_FLOAT_EQ(envelope.level(0.0f, gate), 0.0f);
  EXPECT_NEAR(envelope.level(0.005f, gate), 0.5f, 1e-4f);
  EXPECT_NEAR(envelope.level(0.01f, gate), 1.0f, 1e-4f);
  EXPECT_NEAR(envelope.level(0.45f, gate), 0.5f, 0.02f);  // settled on sustain
  // No step when the key goes up, and nothing after the release.
  EXPECT_NEAR(envelope.level(gate - 1e-4f, gate), envelope.level(gate, gate), 1e-3f);
  EXPECT_NEAR(envelope.level(envelope.end(gate), gate), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(envelope.level(envelope.end(gate) + 1.0f, gate), 0.0f);
}

// The key goes up halfway through the attack, at level 0.5. The release must fall from there;
// starting from the full level or the sustain of 1 would jump upward and click.
TEST(EnvelopeTest, AGateShorterThanTheAttackReleasesFromWhereItGot) {
  const Envelope envelope(0.1f, 0.1f, 1.0f, 0.1f);
  EXPECT_NEAR(envelope.level(0.05f, 0.05f), 0.5f, 1e-4f);
  EXPECT_LT(envelope.level(0.06f, 0.05f), 0.5f);
}

// Equal seeds are compared exactly, without tolerance, since a clip made from noise is only
// repeatable if every sample is. The range includes -1 but not 1.
TEST(NoiseGeneratorTest, SameSeedSameStreamWithinRange) {
  NoiseGenerator first(42), second(42), other(43);
  bool differs = false;
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const float a = first.next();
    ASSERT_EQ(a, second.next());
    ASSERT_GE(a, -1.0f);
    ASSERT_LT(a, 1.0f);
    // Once a difference is found, the third generator is no longer advanced; the flag stays set,
    // so nothing more is needed from it.
    differs = differs || a != other.next();
    sum += a;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 10000.0, 0.0, 0.05);  // no DC to thump the speaker
}

// Some common generators, xorshift among them, never leave a state of 0, so a seed of 0 needs its
// own check.
TEST(NoiseGeneratorTest, ZeroSeedStillMakesNoise) {
  NoiseGenerator zero(0);
  float loudest = 0.0f;
  for (int i = 0; i < 100; ++i) loudest = std::max(loudest, std::fabs(zero.next()));
  EXPECT_GT(loudest, 0.1f);
}

class OscillatorTest : public testing::TestWithParam<Waveform> {};

// One second at 441 Hz holds 441 cycles, and each waveform should rise through zero once per
// cycle. The tolerance of one allows for a crossing that falls at the start or end of the run.
TEST_P(OscillatorTest, CyclesAtItsFrequencyWithinFullScale) {
  const float rate = 44100.0f;
  const float hz = 441.0f;
  Oscillator oscillator(GetParam(), rate);
  int upwardCrossings = 0;
  float previous = oscillator.next(hz);
  for (int i = 1; i < 44100; ++i) {
    const float sample = oscillator.next(hz);
    ASSERT_LE(std::fabs(sample), 1.1f);  // the step correction may overshoot a little
    if (previous < 0.0f && sample >= 0.0f) ++upwardCrossings;
    previous = sample;
  }
  EXPECT_NEAR(upwardCrossings, 441, 1);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, OscillatorTest,
                         testing::Values(Waveform::sine, Waveform::triangle, Waveform::saw, Waveform::square));

}  // namespace
}  // namespace ww
