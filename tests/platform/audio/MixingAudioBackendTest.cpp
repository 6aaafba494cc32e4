// The game's own mix, rendered and inspected sample by sample: every way a
// voice can be silenced (stop, steal, the copy cap, a destroyed source, the
// master going to 0) fades instead of stepping; gains glide; positions pan;
// and whatever is summed, nothing leaves above the limiter's ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/MixingAudioBackend.h"
#include "platform/audio/SoftLimiter.h"

namespace ww {
namespace {

constexpr float kLevel = 0.1f;

// A level held for a second after a 10 ms rise: any later jump in the output
// can only come from the mix, never from the clip.
ClipPtr heldClip(const std::string& name, ClipRole role = ClipRole::debris, float level = kLevel) {
  std::vector<float> samples(44100, level);
  for (std::size_t i = 0; i < 441; ++i) samples[i] = level * static_cast<float>(i) / 441.0f;
  return AudioClip::fromFloats(name, SampleRate::high, samples, role);
}

class TestMix final : public MixingAudioBackend {
 public:
  explicit TestMix(std::size_t voices) : MixingAudioBackend(voices) {}
  bool audible() const override { return false; }

  // Renders and advances the voice books by the same time, as a frame would.
  std::vector<float> run(float seconds) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kSampleRate) * kChannels);
    render(pcm);
    update(seconds);
    std::vector<float> left;
    for (std::size_t i = 0; i < pcm.size(); i += 2) left.push_back(pcm[i] / 32767.0f);
    return left;
  }
};

float largestStep(const std::vector<float>& samples) {
  float largest = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
  return largest;
}

float meanOfTail(const std::vector<float>& samples) {
  double sum = 0.0;
  const std::size_t from = samples.size() / 2;
  for (std::size_t i = from; i < samples.size(); ++i) sum += samples[i];
  return static_cast<float>(sum / static_cast<double>(samples.size() - from));
}

// What fading three voices at kLevel together over at least 2 ms may move
// the output per sample; a cut moves it by kLevel at least.
constexpr float kFadeStep = 3.0f * kLevel / (0.002f * 44100.0f);

TEST(MixingBackendTest, EveryWayOfSilencingAVoiceFadesInsteadOfStepping) {
  struct Case {
    const char* what;
    std::size_t poolSize;
    bool copiesOfOneClip;
    std::function<void(TestMix&, SourceId, const ClipPtr&)> silence;
    float voicesAfter;
  };
  const Case cases[] = {
      {"stop the source", 3, false, [](TestMix& mix, SourceId s, const ClipPtr&) { mix.stop(s); }, 0.0f},
      {"destroy the source", 3, false, [](TestMix& mix, SourceId s, const ClipPtr&) { mix.destroySource(s); }, 0.0f},
      {"steal from a full pool", 3, false,
       [](TestMix& mix, SourceId s, const ClipPtr&) { mix.playOneShot(s, heldClip("new")); }, 2.0f},
      {"a copy over the cap", 8, true, [](TestMix& mix, SourceId s, const ClipPtr& same) { mix.playOneShot(s, same); },
       3.0f},
      {"master to 0", 3, false, [](TestMix& mix, SourceId, const ClipPtr&) { mix.setMasterVolume(0.0f); }, 0.0f},
  };
  for (const Case& c : cases) {
    TestMix mix(c.poolSize);
    const SourceId source = mix.createSource();
    const ClipPtr same = heldClip("same");
    const int playing = c.copiesOfOneClip ? static_cast<int>(PooledAudioBackend::kCopiesPerClip) : 3;
    for (int i = 0; i < playing; ++i) mix.playOneShot(source, c.copiesOfOneClip ? same : heldClip("v" + std::to_string(i)));
    EXPECT_NEAR(meanOfTail(mix.run(0.1f)), static_cast<float>(playing) * kLevel, 0.01f) << c.what;
    c.silence(mix, source, same);
    // The new voice rises over its own 10 ms, so only the fade may step.
    const std::vector<float> after = mix.run(0.1f);
    EXPECT_LE(largestStep(after), kFadeStep) << c.what;
    EXPECT_NEAR(meanOfTail(after), c.voicesAfter * kLevel + (c.voicesAfter > 0 ? kLevel : 0.0f), 0.01f) << c.what;
    EXPECT_LT(mix.report().largestEndStep, kFadeStep) << c.what;
  }
}

TEST(MixingBackendTest, TheMusicGlidesToANewSourceVolumeAndOneShotsKeepTheirs) {
  TestMix mix(4);
  const SourceId source = mix.createSource();
  mix.playMain(source, heldClip("music", ClipRole::cue), MainPlay::looping());
  mix.playOneShot(source, heldClip("effect", ClipRole::cue));
  mix.run(0.1f);
  mix.setSourceVolume(source, 0.0f);
  const std::vector<float> after = mix.run(0.1f);
  EXPECT_LE(largestStep(after), kFadeStep);
  EXPECT_NEAR(meanOfTail(after), kLevel, 0.005f) << "the one-shot sounds on; the music is down";
}

TEST(MixingBackendTest, APlacedVoiceFallsOffWithDistanceAndPansToItsSide) {
  TestMix mix(2);
  const SourceId source = mix.createSource();
  mix.setSourceRange(source, SpatialRange{5.0f, 100.0f});
  ListenerPose pose;  // at the origin, facing -z: +x is to the right
  mix.setListener(pose);
  mix.playOneShot(source, heldClip("right", ClipRole::cue, 0.4f), 1.0f, Vec3{20.0f, 0.0f, 0.0f});
  std::vector<std::int16_t> pcm(2 * 4410);
  mix.render(pcm);
  const float left = pcm[pcm.size() - 2] / 32767.0f, right = pcm[pcm.size() - 1] / 32767.0f;
  EXPECT_NEAR(right, 0.4f * 5.0f / 20.0f, 0.003f);
  EXPECT_NEAR(left, 0.0f, 0.003f);
}

TEST(MixingBackendTest, NoPileOfLoudVoicesLeavesAboveTheCeiling) {
  TestMix mix(24);
  const SourceId source = mix.createSource();
  for (int i = 0; i < 24; ++i) mix.playOneShot(source, heldClip("loud" + std::to_string(i), ClipRole::cue, 0.9f));
  const std::vector<float> out = mix.run(0.5f);
  const float peak = *std::max_element(out.begin(), out.end());
  EXPECT_LE(peak, SoftLimiter::kCeiling + 1e-4f);
  EXPECT_GT(peak, SoftLimiter::kKnee) << "limited, not silenced";
  EXPECT_LE(mix.report().peak, SoftLimiter::kCeiling + 1e-4f);
}

TEST(SoftLimiterTest, HoldsTheCeilingOnAnyBurstAndPassesQuietSoundUntouched) {
  SoftLimiter limiter(44100);
  std::vector<float> bursts(2 * 44100);
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    const float envelope = (i / 2000) % 3 == 0 ? 20.0f : 0.3f;  // bursts 26 dB over full scale
    bursts[i] = noise * envelope;
  }
  limiter.process(bursts);
  for (float sample : bursts) ASSERT_LE(std::fabs(sample), SoftLimiter::kCeiling + 1e-5f);

  SoftLimiter fresh(44100);
  std::vector<float> quiet(2 * 4410);
  for (std::size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.6f * std::sin(0.01f * static_cast<float>(i));
  const std::vector<float> in = quiet;
  fresh.process(quiet);
  const std::size_t delay = 2 * fresh.latencyFrames();
  for (std::size_t i = delay; i < quiet.size(); ++i) ASSERT_FLOAT_EQ(quiet[i], in[i - delay]) << i;
  EXPECT_FLOAT_EQ(fresh.lowestGain(), 1.0f);
}

}  // namespace
}  // namespace ww
