// Scene loads: direct and asynchronous, the swap, the loaded notification,
// and objects kept alive across loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineBuilders.h"
#include "platform/core/Engine.h"
#include "platform/core/FunctionSceneSource.h"

using namespace ww;

namespace {

// Kept single by its tag: a later copy destroys itself.
struct Keeper : Component {
  // Shared by every copy, so it also counts the copies that destroy themselves; a test that reads
  // it sets it to 0 first.
  static int wakes;
  void awake() override {
    ++wakes;
    // The search finds this object too, so one result means it is alone and two mean an earlier
    // one was kept.
    if (engine().findAllWithTag("music").size() > 1) {
      engine().destroy(gameObject());
      // Leaving here keeps the surplus copy from being marked to live on across loads.
      return;
    }
    engine().keepAlive(gameObject());
  }
};
int Keeper::wakes = 0;

struct Marker : Component {};

std::shared_ptr<FunctionSceneSource> makeScenes() {
  auto scenes = std::make_shared<FunctionSceneSource>();
  auto withKeeper = [](Engine& e) {
    // The tag has to be on the object before awake() runs, because Keeper counts itself by it.
    // Creating the object dormant leaves room for that.
    GameObject& music = EngineBuilders::createDormant(e, "music");
    music.setTag("music");
    music.addComponent<Keeper>();
    EngineBuilders::createDormant(e, "menuThing").addComponent<Marker>();
  };
  scenes->add("Main", withKeeper, 4);
  scenes->add("City", [](Engine& e) { EngineBuilders::createDormant(e, "cityThing").addComponent<Marker>(); }, 4);
  return scenes;
}

}  // namespace

TEST(SceneLoad, DirectLoadReplacesTheSceneBeforeTheNextFrame) {
  Engine e;
  e.addSceneSource(makeScenes());
  std::vector<std::string> loaded;
  e.sceneLoaded.subscribe([&](const std::string& name) { loaded.push_back(name); });
  ASSERT_TRUE(e.loadSceneNow("City"));
  // A Ref tests false once its object is gone, which is how the swap is seen further down.
  Ref<GameObject> old(e.findByName("cityThing"));
  ASSERT_TRUE(old);

  // The call only queues the load and says whether the name is known; the tick does the swap.
  EXPECT_TRUE(e.loadScene("Main"));
  EXPECT_EQ(e.activeSceneName(), "City");  // not yet
  e.tick(0.016f);
  EXPECT_EQ(e.activeSceneName(), "Main");
  EXPECT_FALSE(old);
  EXPECT_EQ(loaded, (std::vector<std::string>{"City", "Main"}));
  EXPECT_FALSE(e.loadScene("Nowhere"));
}

TEST(SceneLoad, AsyncProgressRisesToPointNineThenSwaps) {
  Engine e;
  e.addSceneSource(makeScenes());
  ASSERT_TRUE(e.loadSceneNow("City"));
  auto op = e.loadSceneAsync("Main");
  std::vector<float> seen;
  // The limit of ten frames ends the test if the load never completes. Progress is read before
  // each tick, so the first value is from before any work and the last is the one just ahead of
  // the swap.
  for (int frame = 0; frame < 10 && !op->isDone(); ++frame) {
    seen.push_back(op->progress());
    EXPECT_EQ(e.activeSceneName(), "City");
    e.tick(0.016f);
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(e.activeSceneName(), "Main");
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_GE(seen.size(), 4u);  // several frames of progress
  EXPECT_EQ(e.findByName("cityThing"), nullptr);
}

TEST(SceneLoad, KeptAliveObjectStaysSingleAcrossReloads) {
  Keeper::wakes = 0;
  Engine e;
  e.addSceneSource(makeScenes());
  ASSERT_TRUE(e.loadSceneNow("Main"));
  Ref<GameObject> first(e.findWithTag("music"));
  // Main twice in a row covers reloading the scene that is already active, where the kept object
  // meets a new copy of itself.
  for (const char* next : {"City", "Main", "Main", "City", "Main"}) {
    ASSERT_TRUE(e.loadSceneNow(next));
    e.tick(0.016f);
    EXPECT_EQ(e.findAllWithTag("music").size(), 1u) << next;
    EXPECT_EQ(e.findWithTag("music"), first.get());
  }
  // The first load and the three Mains in the list make 4. The kept object is not woken again by a
  // load, or the count would be higher.
  EXPECT_EQ(Keeper::wakes, 4);  // one per load of Main; the copies went
}

namespace {
struct Finder : Component {
  bool sawLater = false;
  // "first" is created before "later", so this lookup succeeds only if awake() is held back until
  // the whole scene has been built.
  void awake() override { sawLater = Engine::of(engine()).findByName("later") != nullptr; }
};
}  // namespace

TEST(SceneLoad, EveryObjectOfTheSceneCanBeFoundFromTheFirstAwake) {
  Engine e;
  auto scenes = std::make_shared<FunctionSceneSource>();
  scenes->add("S", [](Engine& en) {
    EngineBuilders::createDormant(en, "first").addComponent<Finder>();
    EngineBuilders::createDormant(en, "later");
  });
  e.addSceneSource(scenes);
  ASSERT_TRUE(e.loadSceneNow("S"));
  EXPECT_TRUE(e.findByName("first")->getComponent<Finder>()->sawLater);
}
