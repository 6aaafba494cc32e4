// Every recipe the game names yields a usable clip: present, in range, not
// clipped, audible, ending on silence (effects) or wrapping without a seam
// (loops), and the same samples on every synthesis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"

namespace ww {
namespace {

// The names the game plays; a missing one would play nothing in a scene.
const std::vector<std::string> kGameClipNames{
    "click",          "cancel",       "whoosh",      "crash_small",  "crash_wood",  "crash_big",
    "glass",          "coin",         "coins_many",  "fanfare",      "countdown_beep", "countdown_go",
    "negative",       "notify",       "mission_complete", "pickup_time", "pickup_nuke", "chest_open",
    "card_pop",       "purchase",     "reward",      "wind_loop",    "music_menu",  "music_gameplay"};

bool isLoop(const std::string& name) { return name == "wind_loop" || name.rfind("music_", 0) == 0; }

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
