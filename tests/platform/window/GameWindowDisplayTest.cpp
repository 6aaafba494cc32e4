// The window and renderer on a real display (under xvfb-run, run again by
// the test itself, on a machine without one): quality levels change the
// scene's resolution (the smaller scene still fills the window), the shadows
// and the particle share; instanced draw calls stay flat as objects
// multiply; canvases take the framebuffer size.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/render/Renderer.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/window/GameWindow.h"

extern char** environ;

namespace ww {
namespace {

constexpr const char* kChildMark = "WW_WINDOW_TEST_UNDER_XVFB";
// Mesa's drivers keep a few allocations to the end of the process, made in
// code the leak checker cannot unwind through, so a sanitizer build cannot
// tell them from ours: the windowed run goes without leak checking (the
// headless tests check the drawing code's memory).
constexpr const char* kNoLeakCheck = "detect_leaks=0";

bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// Runs this test binary again, for the current test only, under a virtual display.
int rerunUnderVirtualDisplay() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) return -1;
  self.resize(static_cast<size_t>(length));
  // Tests run side by side: each starts its search for a free display number elsewhere.
  std::vector<std::string> args = {"xvfb-run", "-a", "-n", std::to_string(500 + getpid() % 400),
                                   "-s", "-screen 0 1920x1080x24", self, filter};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("LSAN_OPTIONS=", 0) != 0) settings.emplace_back(*e);
  const char* lsan = std::getenv("LSAN_OPTIONS");
  settings.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") + kNoLeakCheck);
  settings.push_back(std::string(kChildMark) + "=1");
  std::vector<char*> environment;
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "xvfb-run", nullptr, nullptr, argv.data(), environment.data()) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GameWindowDisplay : public ::testing::Test {
 protected:
  GameWindowDisplay() : app(nullptr), window(engine, joystick, app) {}

  // Ground, rows of tall boxes the sun throws shadows from, and a dust cloud
  // out of sight behind the camera (so it does not brighten the picture).
  void buildScene(int boxes) {
    GameObject& camera = engine.createObject("camera");
    camera.transform().setPosition({0, 70, -12});  // looking almost straight down, so shadows show
    camera.transform().setEulerAngles({80, 0, 0});
    camera.addComponent<Camera>();
    MeshRenderer& ground = engine.createObject("ground").addComponent<MeshRenderer>();
    ground.setMesh(MeshKind::plane);
    ground.setMeshScale({200, 1, 200});
    ground.setColor({0.8f, 0.8f, 0.8f, 1});
    ground.setCastsShadows(false);
    addBoxes(boxes);
    GameObject& dust = engine.createObject("dust");
    dust.transform().setPosition({0, 30, -80});
    ParticleSystem& particles = dust.addComponent<ParticleSystem>();
    particles.setEmissionRate(0);
    particles.setMaxParticles(1000);
    particles.setLifetime(100);
    particles.emit(1000);
    canvas = &engine.createObject("canvas").addComponent<Canvas>();
  }
  void addBoxes(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& object = engine.createObject("box");
      object.transform().setPosition({static_cast<float>(i % 10) * 8 - 40, 0, static_cast<float>(i / 10 % 6) * 8 - 20});
      MeshRenderer& box = object.addComponent<MeshRenderer>();
      box.setMesh(i % 3 == 0 ? MeshKind::cylinder : MeshKind::box);
      box.setMeshOffset({0, 4, 0});
      box.setMeshScale({1.5f, 8, 1.5f});
    }
  }

  // Draws a few frames at a level; the mean green of the last one's four
  // quarters (top left, top right, bottom left, bottom right).
  std::array<double, 4> quartersAt(int level, int frames = 2) {
    app.setQualityLevel(level);
    GameWindowRun run;
    run.frames = frames;
    run.fixedStep = true;
    EXPECT_EQ(window.run(run), 0);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(window.renderer()->readPixels(rgba, width, height));
    std::array<double, 4> sums{};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        sums[(y * 2 / height) * 2 + x * 2 / width] += rgba[(static_cast<size_t>(y) * width + x) * 4 + 1];
    const double perQuarter = std::max(1.0, width * height / 4.0);
    for (double& sum : sums) sum /= perQuarter;
    return sums;
  }
  // The picture's mean brightness.
  double drawAt(int level, int frames = 2) {
    const std::array<double, 4> quarters = quartersAt(level, frames);
    return (quarters[0] + quarters[1] + quarters[2] + quarters[3]) / 4;
  }

  void SetUp() override {
    if (!haveDisplay()) {
      if (std::getenv(kChildMark)) FAIL() << "xvfb-run started no display";
      return;
    }
    std::string error;
    ASSERT_TRUE(window.open(WindowConfig{}, error)) << error;
  }

  Engine engine;
  Joystick joystick;
  AppServices app;
  GameWindow window;
  Canvas* canvas = nullptr;
};

TEST_F(GameWindowDisplay, QualityLevelsChangeWhatIsDrawn) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(60);
  const double low = drawAt(AppServices::kQualityLow);
  const FrameStats lowStats = window.renderer()->stats();
  const double medium = drawAt(AppServices::kQualityMedium);
  const FrameStats mediumStats = window.renderer()->stats();
  const double high = drawAt(AppServices::kQualityHigh);
  const FrameStats highStats = window.renderer()->stats();

  const int width = window.window()->framebufferWidth(), height = window.window()->framebufferHeight();
  EXPECT_EQ(lowStats.sceneWidth, static_cast<int>(std::lround(width * 0.6)));
  EXPECT_EQ(mediumStats.sceneHeight, static_cast<int>(std::lround(height * 0.85)));
  EXPECT_EQ(highStats.sceneWidth, width);
  EXPECT_GT(low, medium + 2) << "ground shadows darken the picture";
  EXPECT_GT(low, high + 2) << "mapped shadows darken the picture";
  EXPECT_LT(lowStats.particles, mediumStats.particles);
  EXPECT_LT(mediumStats.particles, highStats.particles);
  EXPECT_EQ(highStats.particles, 1000u);
  EXPECT_LT(lowStats.drawCalls, mediumStats.drawCalls) << "the ground shadow pass";
  EXPECT_EQ(canvas->screenSize(), Vec2(width, height));
}

// A frame that builds the cached ground shadows again draws them as well:
// when one box of many moves, the frame that caches the rest once more
// looks as the one after it.
TEST_F(GameWindowDisplay, TheFrameThatBuildsTheGroundShadowsAgainDrawsThem) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(60);
  const double unshaded = drawAt(AppServices::kQualityLow);
  auto drawUntilCached = [this] {
    double brightness = 0;
    for (int frame = 0; frame < 40 && !window.renderer()->stats().shadowCacheDrawn; ++frame)
      brightness = drawAt(AppServices::kQualityMedium, 1);
    return brightness;
  };
  drawUntilCached();
  ASSERT_TRUE(window.renderer()->stats().shadowCacheDrawn);
  drawAt(AppServices::kQualityMedium, 1);
  engine.findAll<MeshRenderer>().back()->gameObject().transform().setPosition({30, 0, 30});
  const double rebuilding = drawUntilCached();
  ASSERT_TRUE(window.renderer()->stats().shadowCacheDrawn);
  const double later = drawAt(AppServices::kQualityMedium, 1);
  EXPECT_FALSE(window.renderer()->stats().shadowCacheDrawn);
  EXPECT_GT(unshaded, later + 2) << "ground shadows darken the picture";
  EXPECT_NEAR(rebuilding, later, 0.2);
}

// On a software rasteriser the view is drawn a frame ahead of the window.
// Still, a run ends on its own last view (a moved camera's picture is the
// one drawn in order), and a view drawn for another camera never stands in
// for this frame's: the first frame after a camera change shows its own.
TEST_F(GameWindowDisplay, AViewDrawnAheadNeverStandsInForAnotherFrames) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(60);
  if (!window.renderer()->drawsSceneAhead()) GTEST_SKIP() << "the driver draws without making the stretch wait";
  drawAt(AppServices::kQualityMedium);
  Camera* first = engine.findAll<Camera>().front();
  first->transform().setPosition({25, 70, -12});
  const std::array<double, 4> ahead = quartersAt(AppServices::kQualityMedium, 1);
  window.renderer()->setSceneAhead(false);
  const std::array<double, 4> inOrder = quartersAt(AppServices::kQualityMedium, 1);
  window.renderer()->setSceneAhead(true);
  for (int quarter = 0; quarter < 4; ++quarter) EXPECT_NEAR(ahead[quarter], inOrder[quarter], 0.01) << "quarter " << quarter;

  GameObject& skyward = engine.createObject("skyward camera");
  skyward.transform().setEulerAngles({-80, 0, 0});  // sees nothing but its clear colour
  skyward.addComponent<Camera>().setClearColor({0, 1, 0, 1});
  first->setEnabled(false);
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  const int w = window.window()->framebufferWidth(), h = window.window()->framebufferHeight();
  window.renderer()->prepare(engine, {w, h, 0.0f, nullptr, nullptr});
  window.renderer()->draw();
  ASSERT_TRUE(window.renderer()->readPixels(rgba, width, height));
  const size_t middle = (static_cast<size_t>(height / 2) * width + width / 2) * 4;
  EXPECT_EQ(rgba[middle + 1], 255) << "the new camera's sky, not the old camera's ground";
  EXPECT_EQ(rgba[middle], 0);
}

// On a software rasteriser each scene is drawn on a thread and context of
// its own, into targets the window's context stretches: the picture is the
// one a renderer drawing everything on the window's thread makes, pixel for
// pixel, shadow cache and all (both draw long enough for it to settle).
TEST_F(GameWindowDisplay, ASceneDrawnOnItsOwnThreadIsTheOneDrawnOnTheWindowsThread) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(60);
  if (!window.renderer()->drawsOnCpu()) GTEST_SKIP() << "the driver draws on its own: no scene thread";
  const int w = window.window()->framebufferWidth(), h = window.window()->framebufferHeight();
  auto picture = [this, w, h](Renderer& renderer) {
    renderer.setQualityLevel(AppServices::kQualityMedium);
    for (int frame = 0; frame < 16; ++frame) {
      renderer.prepare(engine, {w, h, 0.0f, nullptr, nullptr});
      renderer.draw();
    }
    renderer.showLatest();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(renderer.readPixels(rgba, width, height));
    return rgba;
  };
  const std::vector<uint8_t> threaded = picture(*window.renderer());
  EXPECT_GT(window.renderer()->stats().sceneThreadCpuMs, 0.0) << "the scene was drawn on the window's thread";
  Renderer oneThread;  // no context to draw the scene in: everything on this thread
  const std::vector<uint8_t> inOrder = picture(oneThread);
  EXPECT_EQ(oneThread.stats().sceneThreadCpuMs, 0.0);
  ASSERT_EQ(threaded.size(), inOrder.size());
  size_t differing = 0;
  for (size_t i = 0; i < threaded.size(); ++i) differing += threaded[i] != inOrder[i];
  EXPECT_EQ(differing, 0u);
}

// The scene drawn smaller is stretched over the whole window: with nothing on
// the ground to shade it, each quarter of the Low picture matches High's.
// Low goes first, so no earlier frame is left in the window to stand in.
TEST_F(GameWindowDisplay, TheSmallerSceneIsStretchedOverTheWholeWindow) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(0);
  const std::array<double, 4> low = quartersAt(AppServices::kQualityLow);
  const std::array<double, 4> high = quartersAt(AppServices::kQualityHigh);
  for (int quarter = 0; quarter < 4; ++quarter) EXPECT_NEAR(low[quarter], high[quarter], 3.0) << "quarter " << quarter;
}

// Small spheres are drawn as halves turned to face the eye (and the sun, for
// their shadows): however a sphere is placed (mirrored, squashed, turned),
// it shows the width of the whole. Five red spheres in a row, each counted
// as its own run of columns of the picture: a small plain one against a
// large one drawn whole (the areas go as the squares of the sizes), a mirrored one
// against the plain, and one squashed to half, across the view or along it,
// at the area an ellipsoid that shape shows. A half turned the wrong way is
// culled away; one not turned at all shows only its top from low down.
TEST_F(GameWindowDisplay, SmallSpheresShowTheirWholeWidthHoweverTheyArePlaced) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  buildScene(0);
  // Seen from low down the row, so a half left pole up would show only its top.
  Transform& eye = engine.findAll<Camera>().front()->gameObject().transform();
  eye.setPosition({0, 25, -45});
  eye.setEulerAngles({30, 0, 0});
  struct Ball {
    Vec3 scale;
    float yaw;
  };
  // The small ones about 13 pixels across at High: the largest its coarse cut is drawn.
  const Ball balls[] = {{Vec3(1.1f), 0}, {{-1.1f, 1.1f, 1.1f}, 0}, {{0.55f, 1.1f, 1.1f}, 0}, {{0.55f, 1.1f, 1.1f}, 90}, {Vec3(3.0f), 0}};
  constexpr int kBalls = 5;
  // The area an ellipsoid shows, from far off along the view, as a share of
  // its sphere's: a b c |(v / axes)| over r squared, its axes the sphere's
  // radius times `squash`, yawed.
  const Vec3 view = glm::normalize(Vec3(0, 1.5f, 0) - eye.position());
  const auto seenShare = [&](Vec3 squash, float yaw) {
    const Vec3 v = glm::inverse(Transform::fromEuler({0, yaw, 0})) * view;
    return squash.x * squash.y * squash.z * glm::length(v / squash);
  };
  for (int i = 0; i < kBalls; ++i) {
    GameObject& object = engine.createObject("ball");
    object.transform().setPosition({static_cast<float>(i - 2) * 10, 0, 0});
    object.transform().setEulerAngles({0, balls[i].yaw, 0});
    MeshRenderer& ball = object.addComponent<MeshRenderer>();
    ball.setMesh(MeshKind::sphere);
    ball.setMeshOffset({0, 1.5f, 0});
    ball.setMeshScale(balls[i].scale);
    ball.setColor({1, 0, 0, 1});
  }
  {  // High: the picture at the window's own pixels, no stretch to blur the edges
    drawAt(AppServices::kQualityHigh);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(window.renderer()->readPixels(rgba, width, height));
    // Red pixels per column, then each run of columns holding any is a sphere, left to right.
    std::vector<int> column(static_cast<size_t>(width), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        if (p[0] > 2 * p[1] + 30 && p[0] > 2 * p[2] + 30) ++column[static_cast<size_t>(x)];
      }
    std::vector<double> red;
    for (int x = 0; x < width; ++x) {
      if (column[static_cast<size_t>(x)] == 0) continue;
      if (x == 0 || column[static_cast<size_t>(x) - 1] == 0) red.push_back(0);
      red.back() += column[static_cast<size_t>(x)];
    }
    ASSERT_EQ(red.size(), static_cast<size_t>(kBalls)) << "one run of red columns a sphere";
    ASSERT_GT(red[4], 100) << "the large sphere is in view";
    ASSERT_EQ(window.renderer()->stats().meshInstances, 6u) << "the ground and the five";
    EXPECT_NEAR(red[0] / red[4] / (1.1 * 1.1 / (3.0 * 3.0)), 1.0, 0.12) << "small plain against large";
    EXPECT_NEAR(red[1] / red[0], 1.0, 0.15) << "mirrored";
    EXPECT_NEAR(red[2] / red[0], seenShare({0.5f, 1, 1}, 0), 0.1) << "squashed across the view";
    EXPECT_NEAR(red[3] / red[0], seenShare({0.5f, 1, 1}, 90), 0.12) << "squashed along it";
  }
}

TEST_F(GameWindowDisplay, InstancedDrawCallsStayFlatAsObjectsMultiply) {
  if (!haveDisplay()) {
    EXPECT_EQ(rerunUnderVirtualDisplay(), 0) << "the run under xvfb-run failed (xvfb and xauth are needed)";
    return;
  }
  // The boxes stand on a grid of 60 places: 60 fill it, so the thousands
  // after them add no place, and no mesh kind (a far cylinder takes a
  // coarser cut of its own), only copies.
  buildScene(60);
  drawAt(AppServices::kQualityMedium);
  const size_t fewObjects = window.renderer()->stats().drawCalls;
  addBoxes(2000);
  drawAt(AppServices::kQualityMedium);
  EXPECT_EQ(window.renderer()->stats().drawCalls, fewObjects);
  EXPECT_EQ(window.renderer()->stats().meshInstances, 2061u);
  window.renderer()->setInstancing(false);
  drawAt(AppServices::kQualityMedium);
  EXPECT_GT(window.renderer()->stats().drawCalls, 4000u) << "one call per object in the colour pass and the shadow pass";
}

}  // namespace
}  // namespace ww
