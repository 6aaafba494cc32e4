// Start-up and map loaders (progress texts and fills, the pauses, a load that
// is over at once, presses during a load), the silenced debug log, the
// direct scene switch and the menu's view switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineBuilders.h"
#include "platform/core/FunctionSceneSource.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render_model/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/LoadProgressDisplay.h"
#include "shell/MudadordeScene.h"
#include "shell/ScreenLoader.h"
#include "shell/TimeLineManager.h"
#include "shell/ShellTestGame.h"

using namespace ww;
using ww::test::TestGame;

namespace {

// What a loader's label and bar show at the end of each frame's work (after
// sequences, before the frame's scene swap), noted whenever it changes.
struct Shown {
  std::string text;
  float fill = 0;
  double time = 0;  // scaled game time when it first showed
  // Leaves the time out on purpose: the recorder adds an entry only when text or fill changes, and
  // expected lists can be written without times.
  bool operator==(const Shown& o) const { return text == o.text && fill == o.fill; }
};

// Placed in a scene next to the loader it watches. The records are static because the loader's
// scene, and this component with it, is gone by the time a test reads them. They must therefore be
// cleared before each run.
struct ProgressRecorder : Component {
  static std::vector<Shown> seen;
  static double startedAt;  // the frame in which the scene's components started
  Ref<Text> label;
  Ref<Image> bar;

  void start() override { startedAt = engine().time().time(); }
  void lateUpdate() override {
    if (!label || !bar) return;
    // A repeated state is dropped, so the stored time is that of the first frame in which the
    // state showed. The pause tests measure from it.
    Shown now{label->text(), bar->fillAmount(), engine().time().time()};
    if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
  }
};
std::vector<Shown> ProgressRecorder::seen;
double ProgressRecorder::startedAt = 0;

// Must run before a scene that names ProgressRecorder is loaded, since scenes create components by
// their registered name.
void registerRecorder() {
  TypeRegistry::global()
      .add<ProgressRecorder>("ProgressRecorder")
      .field("label", &ProgressRecorder::label)
      .field("bar", &ProgressRecorder::bar);
}

// Builds in two slices: raw progress 0, then 0.45, then 0.9, then the swap.
std::shared_ptr<FunctionSceneSource> twoSliceScenes(int* builds) {
  auto scenes = std::make_shared<FunctionSceneSource>();
  for (const char* name : {"Main", "Mapa"})
    scenes->add(name, [builds](Engine& e) {
      // Counts runs of the build function, so a test can tell one load from two even when both
      // would end in the same scene.
      ++*builds;
      EngineBuilders::createDormant(e, "content");
    }, 2);
  return scenes;
}

// The label "-" and the full bar are values that a loader does not show at its first step ("0.00%
// " and 0). The first record is therefore the untouched widgets and the second marks the start of
// the load.
const char* kProgressWidgets = R"j(
    {"id": "bar", "components": [{"type": "Image", "fillAmount": 1}]},
    {"id": "percent", "components": [{"type": "Text", "text": "-"}]},
    {"id": "recorder", "components": [{"type": "ProgressRecorder", "label": "@percent#Text", "bar": "@bar#Image"}]})j";

// The settings are pasted in after the loader's last field, so a non-empty string must begin with
// a comma. An empty one leaves the loader's defaults.
std::string startUpScene(const std::string& loaderSettings) {
  return std::string(R"j({"objects": [)j") + kProgressWidgets + R"j(,
    {"id": "loader", "components": [{"type": "CarregamentosInicial", "sl": "@bar#Image", "txt": "@percent#Text")j" +
         loaderSettings + "}]}]}";
}

const char* kMenuScene = R"j({"objects": [
    {"id": "card", "active": false},
    {"id": "bar", "components": [{"type": "Image", "fillAmount": 1}]},
    {"id": "percent", "components": [{"type": "Text", "text": "-"}]},
    {"id": "recorder", "components": [{"type": "ProgressRecorder", "label": "@percent#Text", "bar": "@bar#Image"}]},
    {"id": "loader", "components": [{"type": "ScreenLoader", "crdCarregamento": "@card", "sl": "@bar#Image",
                                     "txt": "@percent#Text", "cena": "Mapa"}]},
    {"id": "switch", "components": [{"type": "MudadordeScene", "cena": "Mapa"}]}
  ]})j";

class SceneFlowTest : public ::testing::Test {
 protected:
  // The recorder's list and the log switch are shared by the whole process, and the start-up
  // loader turns the log off, so both are reset before each test.
  void SetUp() override {
    registerRecorder();
    ProgressRecorder::seen.clear();
    log::setEnabled(true);
    t.engine().addSceneSource(twoSliceScenes(&builds));
    t.engine().sceneLoaded.subscribe([this](const std::string& name) { loaded.push_back(name); });
  }
  void TearDown() override {
    log::setEnabled(true);
    // One test's sink writes to a local vector, which is gone once the test body returns. The sink
    // must not stay set after that.
    log::setSink(nullptr);
  }

  // Frames until the named scene is the active one (bounded).
  void runUntilScene(const std::string& name, int maxFrames = 600) {
    // Gives up quietly after maxFrames, ten seconds of game time by default. The checks after the
    // call have to notice a scene that never arrived.
    for (int i = 0; i < maxFrames && t.engine().activeSceneName() != name; ++i) t.frames(1);
  }

  TestGame t{ww::test::handedInScenesOnly()};
  int builds = 0;
  std::vector<std::string> loaded;
};

// Raw progress 0, 0.45 and 0.9 is shown as 0, 0.5 and 1. With the mark ',' the middle text is
// "50,00% ", trailing space included. The first entry is the widgets before the loader writes to
// them.
std::vector<Shown> expectedProgress(char mark) {
  const std::string decimals = std::string(1, mark) + "00% ";
  return {{"-", 1}, {"0" + decimals, 0}, {"50" + decimals, 0.5f}, {"100" + decimals, 1}};
}

}  // namespace

TEST(LoadProgressDisplay, RawProgressCountsAsCompleteAtPointNine) {
  struct Case {
    float raw;
    char mark;
    const char* text;
    float fill;
  };
  // The fraction is the raw value divided by 0.9 and held at 1: 0.45 gives 0.5, 0.3 gives a third
  // and so "33,33% ", and 1.0 would be 1.11 but stays at 1.
  const Case cases[] = {
      {0.0f, '.', "0.00% ", 0.0f},   {0.45f, '.', "50.00% ", 0.5f}, {0.9f, '.', "100.00% ", 1.0f},
      {1.0f, '.', "100.00% ", 1.0f}, {0.45f, ',', "50,00% ", 0.5f}, {0.3f, ',', "33,33% ", 1.0f / 3.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(loadFraction(c.raw), c.fill) << c.raw;
    EXPECT_EQ(loadPercentText(loadFraction(c.raw), c.mark), c.text) << c.raw;
  }
}

TEST_F(SceneFlowTest, StartUpLoaderShowsEveryFrameOfProgressInTheDeviceFormatThenSwaps) {
  for (char mark : {'.', ','}) {
    // Both rounds share one game and one static list. Without the clearing, the second round would
    // begin with the four records of the first.
    ProgressRecorder::seen.clear();
    ASSERT_TRUE(t.game().app().setDecimalSeparator(mark));
    t.addScene("Boot", startUpScene(""));  // TelaParaIr left at its default
    ASSERT_TRUE(t.load("Boot"));
    runUntilScene("Main");
    ASSERT_EQ(t.engine().activeSceneName(), "Main") << mark;
    // The fourth record is the full bar: 100% has to be on show at the end of a frame before the
    // new scene replaces the loader.
    ASSERT_EQ(ProgressRecorder::seen.size(), 4u) << mark;
    EXPECT_EQ(ProgressRecorder::seen, expectedProgress(mark)) << mark;
  }
}

TEST_F(SceneFlowTest, StartUpLoadBeginsAfterItsPauseAndSilencesTheLog) {
  std::vector<std::string> lines;
  log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  log::info("before");
  // Shows that the sink works, so that the silence checked below comes from the log being off.
  ASSERT_EQ(lines.size(), 1u);

  t.addScene("Boot", startUpScene(""));
  ASSERT_TRUE(t.load("Boot"));
  // No frame has been stepped since the load, so the log has to be off as soon as the loader
  // exists, and for errors as well.
  log::info("after the loader was created");
  log::error("nor errors");
  EXPECT_EQ(lines.size(), 1u);

  runUntilScene("Main");
  ASSERT_GE(ProgressRecorder::seen.size(), 2u);
  // Record 0 is the untouched "-" and record 1 the first "0.00% ", so the difference is the pause.
  // It may run over by less than one frame; the 1e-4 allows for rounding in the summed frame
  // times.
  const double loadBegan = ProgressRecorder::seen[1].time - ProgressRecorder::startedAt;
  EXPECT_GE(loadBegan, 1.25 - 1e-4);
  EXPECT_LT(loadBegan, 1.25 + 1.0 / 60.0);
  EXPECT_EQ(builds, 1);
  // The swap to the next scene does not turn the log back on.
  EXPECT_FALSE(log::enabled());
}

TEST_F(SceneFlowTest, LoadThatIsOverWhenFirstPolledShowsNoProgress) {
  // A scene nobody has: the engine hands back a finished (failed) load.
  t.addScene("Boot", startUpScene(R"j(, "TelaParaIr": "Nowhere")j"));
  ASSERT_TRUE(t.load("Boot"));
  // Longer than the 1.25 s pause, so the load has been asked for and has failed. The widgets must
  // be as they were, and the loader's sequence must have ended and not be waiting for a scene that
  // cannot come.
  t.seconds(2.0f);
  EXPECT_EQ(t.engine().activeSceneName(), "Boot");
  EXPECT_EQ(ProgressRecorder::seen, (std::vector<Shown>{{"-", 1}}));
  EXPECT_EQ(t.engine().runningSequenceCount(), 0u);
}

TEST_F(SceneFlowTest, MapLoaderShowsTheCardThenLoadsAfterItsPause) {
  t.addScene("Menu", kMenuScene);
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  ScreenLoader* loader = t.object("loader")->getComponent<ScreenLoader>();
  Ref<GameObject> card = loader->crdCarregamento;  // inactive: not found by id
  ASSERT_TRUE(card);
  ASSERT_FALSE(card->activeSelf());

  // The pause counts from the press, not from the start of the scene as with the start-up loader.
  // It is 0.25 s, or 15 frames.
  const double pressedAt = t.engine().time().time();
  loader->IrParaJogo();
  // The card shows within the call itself, before any frame is stepped.
  EXPECT_TRUE(card->activeSelf());
  runUntilScene("Mapa");

  EXPECT_EQ(t.engine().activeSceneName(), "Mapa");
  // The separator is not set in this test, so the point is the default mark.
  EXPECT_EQ(ProgressRecorder::seen, expectedProgress('.'));
  ASSERT_GE(ProgressRecorder::seen.size(), 2u);
  const double loadBegan = ProgressRecorder::seen[1].time - pressedAt;
  EXPECT_GE(loadBegan, 0.25 - 1e-4);
  EXPECT_LT(loadBegan, 0.25 + 1.0 / 60.0);
}

TEST_F(SceneFlowTest, MapLoaderIgnoresPressesWhileItWaitsOrLoads) {
  auto slow = std::make_shared<FunctionSceneSource>();
  slow->add("MapaLongo", [this](Engine& e) { ++builds, EngineBuilders::createDormant(e, "content"); }, 60);  // a second of loading
  t.engine().addSceneSource(slow);
  t.addScene("Menu", kMenuScene);
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  ScreenLoader* loader = t.object("loader")->getComponent<ScreenLoader>();
  // Replaces the target written in the scene, so the press loads the slow scene.
  loader->cena = "MapaLongo";

  loader->IrParaJogo();
  t.seconds(0.1f);
  loader->IrParaJogo();  // while the card waits
  // Now 0.5 s after the first press: the pause ended at 0.25 s and the 60 slices run until about
  // 1.25 s, so the third press falls in the middle of the load.
  t.seconds(0.4f);
  ASSERT_EQ(t.engine().activeSceneName(), "Menu");
  ASSERT_GE(ProgressRecorder::seen.size(), 2u);  // loading
  loader->IrParaJogo();
  runUntilScene("MapaLongo");
  // A load begun by an extra press would need about 0.25 s of pause and 1 s of building. After
  // this wait it would show up in the build count or in the list of loaded scenes.
  t.seconds(1.5f);

  EXPECT_EQ(builds, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "MapaLongo"}));
}

TEST_F(SceneFlowTest, DirectSwitchReplacesTheSceneBeforeTheNextFrame) {
  t.addScene("Menu", kMenuScene);
  ASSERT_TRUE(t.load("Menu"));
  t.object("switch")->getComponent<MudadordeScene>()->MudarCena();
  // The call only asks for the switch, and the old scene stays active until the next frame. That
  // one frame must then finish the whole build, although the source offers it in two slices.
  EXPECT_EQ(t.engine().activeSceneName(), "Menu");
  t.frames(1);
  EXPECT_EQ(t.engine().activeSceneName(), "Mapa");
  EXPECT_EQ(builds, 1);
}

TEST_F(SceneFlowTest, MenuViewSwitchShowsOnePanelAndItsCamera) {
  // camMenu is switched off in the scene although the main panel is showing, so the check at the
  // start passes only if the manager sets the view itself.
  t.addScene("Menu", R"j({"objects": [
    {"id": "main"}, {"id": "loja", "active": false},
    {"id": "camLoja", "components": [{"type": "Camera"}]},
    {"id": "camMenu", "components": [{"type": "Camera", "enabled": false}]},
    {"id": "views", "components": [{"type": "TimeLineManager", "TelaMain": "@main", "TelaLoja": "@loja",
                                    "cameraLoja": "@camLoja#Camera", "cameraMenu": "@camMenu#Camera"}]}
  ]})j");
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  TimeLineManager* views = t.object("views")->getComponent<TimeLineManager>();
  Ref<GameObject> main = views->TelaMain;
  Ref<GameObject> loja = views->TelaLoja;  // inactive objects cannot be looked up by id
  Camera* camLoja = t.object("camLoja")->getComponent<Camera>();
  Camera* camMenu = t.object("camMenu")->getComponent<Camera>();
  // One flag decides all four states, so a panel shown with the other view's camera, or two panels
  // at once, fails.
  auto expectView = [&](bool shop, const char* when) {
    EXPECT_EQ(main->activeSelf(), !shop) << when;
    EXPECT_EQ(loja->activeSelf(), shop) << when;
    EXPECT_EQ(camMenu->enabled(), !shop) << when;
    EXPECT_EQ(camLoja->enabled(), shop) << when;
  };
  expectView(false, "at start");

  views->IrParaLoja();
  expectView(true, "shop");
  // Repeating a call must change nothing: each call names a view and does not toggle.
  views->IrParaLoja();
  expectView(true, "shop again");
  views->IrParaMenu();
  expectView(false, "back to the menu");
  views->IrParaMenu();
  expectView(false, "menu again");
}
