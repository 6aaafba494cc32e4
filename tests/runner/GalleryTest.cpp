// The gallery script from outside, under a virtual display: every screen in
// both languages comes out as a real picture of the window's size, with
// more than a few colours, and each language's picture differs from the other's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "support/GameProcess.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using test::GameProcess;

constexpr int kWidth = 320, kHeight = 180;
const char* const kScreens[] = {"daily-reward", "menu", "missions", "loot-boxes", "loot-box-opening", "skins-shop",
                                "perks", "settings", "achievements", "leaderboard", "promotion", "interstitial-ad",
                                "loading", "match", "pause", "results-timed", "results-time-attack", "rewarded-video"};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Picture load(const fs::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}

size_t colours(const Picture& p) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i + 2 < p.rgb.size() && seen.size() < 1000; i += 3)
    seen.insert(p.rgb[i] << 16 | p.rgb[i + 1] << 8 | p.rgb[i + 2]);
  return seen.size();
}

TEST(Gallery, EveryScreenInBothLanguagesIsARealPicture) {
#if defined(__SANITIZE_ADDRESS__)
  // Thirty-six windowed runs cost minutes under the sanitizers and reach no
  // code the other window tests leave out; the normal build runs the gallery.
  GTEST_SKIP() << "the gallery runs in the normal build";
#endif
  const fs::path folder = fs::path(::testing::TempDir()) / ("ww-gallery-" + std::to_string(getpid()));
  fs::remove_all(folder);
  const std::string command = "WW_GAME=" + GameProcess::quote(WW_BINARY) + " xvfb-run -a -n " + std::to_string(100 + getpid() % 400) +
                              " -s '-screen 0 800x600x24' env ASAN_OPTIONS=detect_leaks=0 " +
                              GameProcess::quote(std::string(WW_SOURCE_DIR) + "/scripts/gallery.sh") + " " +
                              GameProcess::quote(folder.string()) + " " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                              " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the gallery script failed";
  for (const char* screen : kScreens) {
    const Picture pt = load(folder / (std::string(screen) + "-pt.png"));
    const Picture en = load(folder / (std::string(screen) + "-en.png"));
    ASSERT_EQ(pt.width, kWidth) << screen;
    ASSERT_EQ(pt.height, kHeight) << screen;
    ASSERT_EQ(en.width, kWidth) << screen;
    EXPECT_GT(colours(pt), 50u) << screen << ": not a picture of a screen";
    EXPECT_GT(colours(en), 50u) << screen;
    EXPECT_NE(pt.rgb, en.rgb) << screen << ": the two languages look the same";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace ww
