// Every recipe the game names yields a usable clip: present, in range, not
// clipped, audible, free of sub-audible rumble, ending on silence (effects)
// or wrapping without a seam (loops), and the same samples on every
// synthesis. Then the balance between clips: sounds that alternate match in
// loudness, the two music loops match, and the big crash dies away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/StateVariableFilter.h"

namespace ww {
namespace {

// The names the game plays; a missing one would play nothing in a scene.
const std::vector<std::string> kGameClipNames{
    "click",          "cancel",       "crash_small",  "crash_wood",     "crash_big",   "glass",
    "coin",           "fanfare",      "countdown_beep", "negative",     "notify",      "mission_complete",
    "pickup_time",    "pickup_nuke",  "chest_open",   "card_pop",       "purchase",    "reward",
    "music_menu",     "music_gameplay"};

bool isLoop(const std::string& name) { return name.rfind("music_", 0) == 0; }

float rms(const AudioClip& clip) {
  double sum = 0.0;
  for (std::size_t i = 0; i < clip.sampleCount(); ++i) sum += clip.sample(i) * clip.sample(i);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.sampleCount())));
}

// Made once for the whole suite: synthesis is the slow part under sanitizers.
class RecipeTest : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { library_ = std::make_unique<ClipLibrary>(); }
  static void TearDownTestSuite() { library_.reset(); }
  ClipPtr made() const { return library_->clip(GetParam()); }

  static std::unique_ptr<ClipLibrary> library_;
};
std::unique_ptr<ClipLibrary> RecipeTest::library_;

TEST_P(RecipeTest, IsNamedNonEmptyAndAtAGameRate) {
  const ClipPtr clip = made();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), GetParam());
  EXPECT_GT(clip->sampleCount(), 0u);
  EXPECT_TRUE(clip->sampleRate() == 22050 || clip->sampleRate() == 44100) << clip->sampleRate();
}

TEST_P(RecipeTest, StaysInRangeWithoutClippingAndIsAudible) {
  const ClipPtr clip = made();
  ASSERT_NE(clip, nullptr);
  std::size_t pinned = 0;
  for (std::size_t i = 0; i < clip->sampleCount(); ++i) {
    const float sample = clip->sample(i);
    ASSERT_GE(sample, -1.0f);
    ASSERT_LE(sample, 1.0f);
    if (std::fabs(sample) >= 0.999f) ++pinned;
  }
  // A mix that overshot would sit flat against full scale.
  EXPECT_LE(pinned, clip->sampleCount() / 1000) << "samples at full scale";
  EXPECT_GT(rms(*clip), 0.03f);
}

// Content below 20 Hz no speaker plays, yet it takes headroom, and in
// identical overlapping copies it adds up in step.
TEST_P(RecipeTest, CarriesNoRumbleBelowHearing) {
  const ClipPtr clip = made();
  ASSERT_NE(clip, nullptr);
  StateVariableFilter first(FilterMode::lowpass, static_cast<float>(clip->sampleRate()));
  StateVariableFilter second(FilterMode::lowpass, static_cast<float>(clip->sampleRate()));
  first.tune(20.0f, 0.707f);
  second.tune(20.0f, 0.707f);
  float deepest = 0.0f;
  for (std::size_t i = 0; i < clip->sampleCount() + static_cast<std::size_t>(clip->sampleRate()); ++i)
    deepest = std::max(deepest, std::fabs(second.process(first.process(clip->sample(i)))));
  EXPECT_LT(20.0f * std::log10(deepest + 1e-9f), -20.0f) << "dBFS below 20 Hz";
}

TEST_P(RecipeTest, EffectsEndOnSilenceAndLoopsWrapWithoutAJump) {
  const ClipPtr clip = made();
  ASSERT_NE(clip, nullptr);
  const std::size_t last = clip->sampleCount() - 1;
  if (!isLoop(GetParam())) {
    EXPECT_NEAR(clip->sample(last), 0.0f, 0.01f) << "a one-shot cut off mid-sound clicks";
    return;
  }
  // Across the wrap the signal must move no more than it does between
  // neighbouring samples on either side of it.
  float largestNearbyStep = 0.0f;
  for (std::size_t i = 0; i < 64; ++i) {
    largestNearbyStep = std::max(largestNearbyStep, std::fabs(clip->sample(last - i) - clip->sample(last - i - 1)));
    largestNearbyStep = std::max(largestNearbyStep, std::fabs(clip->sample(i + 1) - clip->sample(i)));
  }
  const float wrapStep = std::fabs(clip->sample(0) - clip->sample(last));
  EXPECT_LE(wrapStep, 0.05f);
  EXPECT_LE(wrapStep, 1.5f * largestNearbyStep);
}

TEST_P(RecipeTest, SynthesizesTheSameSamplesEveryTime) {
  const ClipPtr first = made();
  ClipLibrary another;
  const ClipPtr second = another.clip(GetParam());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(first->sampleRate(), second->sampleRate());
  EXPECT_TRUE(std::equal(first->pcm().begin(), first->pcm().end(), second->pcm().begin(), second->pcm().end()));
}

std::vector<std::string> everyRecipe() {
  const std::vector<std::string_view> names = ClipLibrary::recipeNames();
  return {names.begin(), names.end()};
}

INSTANTIATE_TEST_SUITE_P(AllRecipes, RecipeTest, testing::ValuesIn(everyRecipe()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Loudness as a listener rates it (K-weighted); a short sound is followed by
// silence so its whole energy falls in one 400 ms window.
double loudestMoment(const AudioClip& clip) {
  std::vector<float> samples(clip.sampleCount() + static_cast<std::size_t>(clip.sampleRate()), 0.0f);
  for (std::size_t i = 0; i < clip.sampleCount(); ++i) samples[i] = clip.sample(i);
  LoudnessMeter meter(clip.sampleRate(), 1);
  meter.add(std::span<const float>(samples));
  return meter.loudestMomentLufs();
}

TEST(ClipBalanceTest, SoundsThatAlternateMatchInLoudness) {
  ClipLibrary library;
  const std::pair<const char*, const char*> pairs[] = {
      {"click", "cancel"},   // select and cancel on the same screens
      {"card_pop", "coin"},  // the two sounds a box opening draws from for each card
  };
  for (const auto& [one, other] : pairs) {
    const double a = loudestMoment(*library.clip(one)), b = loudestMoment(*library.clip(other));
    EXPECT_LE(std::fabs(a - b), 2.0) << one << " " << a << " LUFS, " << other << " " << b << " LUFS";
  }
}

TEST(ClipBalanceTest, TheMusicLoopsShareOneLoudness) {
  ClipLibrary library;
  std::vector<double> loudness;
  for (const char* name : {"music_menu", "music_gameplay"}) {
    const ClipPtr music = library.clip(name);
    std::vector<float> samples(music->sampleCount());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = music->sample(i);
    LoudnessMeter meter(music->sampleRate(), 1);
    meter.add(std::span<const float>(samples));
    loudness.push_back(meter.integratedLufs());
  }
  EXPECT_NEAR(loudness[0], loudness[1], 1.0);
}

TEST(ClipBalanceTest, TheBigCrashDiesAwayInAboutASecondAndAHalf) {
  ClipLibrary library;
  const ClipPtr crash = library.clip("crash_big");
  EXPECT_GE(crash->seconds(), 1.3f);
  EXPECT_LE(crash->seconds(), 1.8f);
  auto levelOver = [&](float from, float to) {
    float loudest = 0.0f;
    for (float t = from; t < to; t += 0.01f) loudest = std::max(loudest, crash->levelAt(t));
    return 20.0f * std::log10(loudest + 1e-9f);
  };
  // The rumble falls away steadily rather than holding and being cut.
  EXPECT_GT(levelOver(0.0f, 0.3f), levelOver(0.4f, 0.7f) + 3.0f);
  EXPECT_GT(levelOver(0.4f, 0.7f), levelOver(0.8f, 1.1f) + 3.0f);
  EXPECT_GT(levelOver(0.0f, 0.3f), levelOver(1.2f, crash->seconds()) + 20.0f);
}

// A clip no scene names is dead weight; each recipe is played somewhere.
TEST(ClipLibraryTest, EveryRecipeIsNamedByAShippedScene) {
  std::string scenes;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(WW_SOURCE_DIR) + "/assets/scenes")) {
    std::ifstream in(entry.path());
    scenes.append(std::istreambuf_iterator<char>(in), {});
  }
  for (std::string_view name : ClipLibrary::recipeNames())
    EXPECT_NE(scenes.find("\"" + std::string(name) + "\""), std::string::npos) << name;
}

TEST(ClipLibraryTest, MusicLoopsRunLongEnoughNotToNag) {
  ClipLibrary library;
  for (const char* name : {"music_menu", "music_gameplay"}) {
    const ClipPtr music = library.clip(name);
    ASSERT_NE(music, nullptr) << name;
    EXPECT_GE(music->seconds(), 10.0f) << name;
    EXPECT_LE(music->seconds(), 30.0f) << name;
  }
}

TEST(ClipLibraryTest, ListsEveryGameClipOnceAndKnowsThemWithoutMakingThem) {
  const std::vector<std::string_view> names = ClipLibrary::recipeNames();
  ClipLibrary library;
  for (const std::string& wanted : kGameClipNames) {
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  }
  for (std::string_view name : names) {
    EXPECT_TRUE(library.hasClip(name)) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << "listed twice: " << name;
  }
  EXPECT_EQ(library.preparedCount(), 0u) << "asking whether a clip exists must not synthesize it";
}

TEST(ClipLibraryTest, UnknownNamesGiveNothingAndCacheNothing) {
  ClipLibrary library;
  for (const char* name : {"", "Click", "click ", "no_such_sound"}) {
    EXPECT_FALSE(library.hasClip(name)) << '"' << name << '"';
    EXPECT_EQ(library.clip(name), nullptr) << '"' << name << '"';
  }
  EXPECT_EQ(library.preparedCount(), 0u);
}

// A scene names its sounds as it loads; each is synthesized only when it
// first plays (its samples asked for), and then as the recipe makes it.
TEST(ClipLibraryTest, MakesAClipsSamplesOnlyWhenFirstAskedForThem) {
  ClipLibrary library;
  const ClipPtr music = library.clip("music_menu");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->name(), "music_menu");
  EXPECT_EQ(music->role(), ClipRole::cue);
  EXPECT_FALSE(music->made());
  EXPECT_EQ(library.madeCount(), 0u);
  const auto recipe = std::find_if(musicRecipes().begin(), musicRecipes().end(),
                                   [](const ClipRecipe& r) { return r.name == "music_menu"; });
  ASSERT_NE(recipe, musicRecipes().end());
  const ClipPtr atOnce = recipe->render().toClip("music_menu", recipe->role);
  EXPECT_EQ(music->sampleRate(), atOnce->sampleRate());
  EXPECT_TRUE(std::equal(music->pcm().begin(), music->pcm().end(), atOnce->pcm().begin(), atOnce->pcm().end()));
  EXPECT_FLOAT_EQ(music->levelAt(1.0f), atOnce->levelAt(1.0f));
  EXPECT_TRUE(music->made());
  EXPECT_EQ(library.madeCount(), 1u);
  library.prepareAll();
  EXPECT_EQ(library.madeCount(), ClipLibrary::recipeNames().size());
}

TEST(ClipLibraryTest, SharesOneClipPerName) {
  ClipLibrary library;
  const ClipPtr first = library.clip("coin");
  const ClipPtr again = library.clip(std::string("co") + "in");
  EXPECT_EQ(first.get(), again.get());
  EXPECT_NE(library.clip("click").get(), first.get());
  EXPECT_EQ(library.preparedCount(), 2u);
}

}  // namespace
}  // namespace ww
