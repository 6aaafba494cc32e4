// The game's window mode end to end: the real binary renders scenes in a
// window (under a virtual X server when there is no display) and saves the
// last frame; the pictures must be real ones, with the 3D scene lit and the
// label's text where the scene puts it.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

extern char** environ;

namespace ww {
namespace {

namespace fs = std::filesystem;

// Mesa's drivers keep a few allocations to the end of the process, made in
// code the leak checker cannot unwind through (and unloaded before it
// reports), so a sanitizer build cannot tell them from the game's own: the
// windowed children run without leak checking. The drawing code's memory
// is leak-checked by the headless tests of the same classes.
constexpr const char* kNoLeakCheck = "detect_leaks=0";

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  int luma(int x, int y) const {
    const unsigned char* p = at(x, y);
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
  }
  size_t distinctColours() const {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) seen.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    return seen.size();
  }
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("ww-shots-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("LSAN_OPTIONS=", 0) != 0) environment.emplace_back(*e);
    const char* lsan = std::getenv("LSAN_OPTIONS");
    environment.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") + kNoLeakCheck);
  }
  void TearDown() override { fs::remove_all(folder); }

  static bool sceneExists(const std::string& name) {
    return fs::exists(fs::path(WW_SOURCE_DIR) / "assets" / "scenes" / (name + ".json"));
  }

  // Runs the game and reads its screenshot; the exit code must be 0.
  Picture shoot(const std::string& scene, int frames) {
    const std::string png = (folder / (scene + ".png")).string();
    std::vector<std::string> args;
    const char* display = std::getenv("DISPLAY");
    // Tests run side by side: each starts its search for a free display number elsewhere.
    if (!display || !*display)
      args = {"xvfb-run", "-a", "-n", std::to_string(100 + getpid() % 400), "-s", "-screen 0 1920x1080x24"};
    args.insert(args.end(), {WW_BINARY, "--scene", scene, "--frames", std::to_string(frames), "--screenshot", png,
                             "--prefs", (folder / "prefs.sqlite3").string(), "--lang", "pt"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
      ADD_FAILURE() << "could not start " << argv[0] << " (xvfb-run comes with the xvfb and xauth packages)";
      return {};
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scene << " exited with status " << status;
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels) {
      ADD_FAILURE() << "no readable PNG at " << png;
      return {};
    }
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
  }

  static void expectRealPicture(const Picture& p) {
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    EXPECT_GT(p.distinctColours(), 200u) << "lit shading, fog and text give many shades";
    std::set<uint32_t> columns;  // the picture changes across its width and height, not just in one corner
    for (int y = 60; y < p.height; y += 120)
      for (int x = 40; x < p.width; x += 200) columns.insert(p.at(x, y)[0] << 16 | p.at(x, y)[1] << 8 | p.at(x, y)[2]);
    EXPECT_GT(columns.size(), 10u);
  }

  fs::path folder;
  std::vector<std::string> environment;  // the children's: ours, without leak checking
};

TEST_F(ScreenshotTest, AnEmptySceneDrawsTheBareBackground) {
  ASSERT_TRUE(fs::exists(WW_BINARY)) << "build the whirlwind target first";
  const Picture p = shoot("Empty", 3);
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  EXPECT_EQ(p.distinctColours(), 1u);
  EXPECT_LT(p.luma(640, 360), 40) << "no camera: a dark, even backdrop";
}

TEST_F(ScreenshotTest, TheCheckSceneShowsLitMeshesAndItsLabel) {
  ASSERT_TRUE(fs::exists(WW_BINARY)) << "build the whirlwind target first";
  const Picture p = shoot("RenderCheck", 30);
  expectRealPicture(p);
  if (HasFatalFailure()) return;

  // The label panel: 560 x 72 at (20, 20), dark, with white text inset 14 px from its left.
  int dark = 0, bright = 0, brightLeft = p.width, brightRight = 0, brightTop = p.height, brightBottom = 0;
  for (int y = 20; y < 92; ++y)
    for (int x = 20; x < 580; ++x) {
      const int l = p.luma(x, y);
      if (l < 60) ++dark;
      if (l > 200) {
        ++bright;
        brightLeft = std::min(brightLeft, x);
        brightRight = std::max(brightRight, x);
        brightTop = std::min(brightTop, y);
        brightBottom = std::max(brightBottom, y);
      }
    }
  EXPECT_GT(dark, 560 * 72 / 2);
  EXPECT_GT(bright, 1500) << "the label's glyphs";
  EXPECT_GE(brightLeft, 30);
  EXPECT_LE(brightLeft, 44);
  EXPECT_GT(brightRight, 300) << "the whole line is drawn";
  EXPECT_LT(brightRight, 560);
  EXPECT_LT(brightTop, 44) << "accents rise above the capitals";
  EXPECT_GT(brightBottom, 68) << "the cedilla and the p reach below the baseline";
  EXPECT_NEAR((brightTop + brightBottom) / 2.0, 56, 8) << "centred in the panel";

  // Sky above the ground, green ground, and the water tank lit from the sun's side (+x, screen right).
  EXPECT_GT(p.luma(893, 293), p.luma(823, 293) + 10) << "the tank's sunlit side";
  const unsigned char* sky = p.at(720, 30);
  EXPECT_GT(sky[2], sky[0]) << "blue sky at the top";
  int groundGreen = 0;
  for (int x = 0; x < 300; x += 10)
    if (p.at(x, 700)[1] > p.at(x, 700)[0] && p.at(x, 700)[1] > p.at(x, 700)[2]) ++groundGreen;
  EXPECT_GT(groundGreen, 20) << "green ground at the bottom left";
}

TEST_F(ScreenshotTest, ShippedScenesRenderWhenTheyExist) {
  ASSERT_TRUE(fs::exists(WW_BINARY)) << "build the whirlwind target first";
  int shot = 0;
  for (const char* scene : {"Main", "City"}) {
    if (!sceneExists(scene)) continue;
    SCOPED_TRACE(scene);
    expectRealPicture(shoot(scene, 20));
    ++shot;
  }
  if (shot == 0) GTEST_SKIP() << "neither Main nor City is in assets/scenes yet";
}

}  // namespace
}  // namespace ww
