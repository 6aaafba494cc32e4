// A whole game for tests: every component type registered, a memory store,
// silent audio, scenes handed in as JSON text (or the shipped files), and the
// program-wide values as a fresh program has them, put back again at the end.
//   TestGame t;
//   t.addScene("S", R"j({"objects": [...]})j");
//   ASSERT_TRUE(t.load("S"));
//   t.seconds(1.0f);           // 60 frames at 60 Hz
#pragma once
#include <cmath>
#include <memory>
#include <string>

#include "common/ClassWide.h"
#include "game/GameSetup.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene_data/JsonSceneSource.h"

namespace ww::test {

class TestGame {
 public:
  explicit TestGame(GameConfig config = {}) : game_((resetClassWide(), store_), config) {
    game_.engine().addSceneSource(scenes_);
    game_.app().setLanguageOverride("en");
  }
  ~TestGame() { resetClassWide(); }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  Engine& engine() { return game_.engine(); }
  Game& game() { return game_; }
  MemoryPreferenceStore& store() { return store_; }

  void addScene(const std::string& name, const std::string& json) { scenes_->addText(name, json); }
  bool load(const std::string& name) { return game_.engine().loadSceneNow(name); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) game_.engine().tick(1.0f / 60.0f);
  }
  void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60.0f - 1e-3f))); }

  template <class T>
  T* find() {
    return game_.engine().findFirst<T>();
  }
  GameObject* object(const std::string& id) { return game_.engine().findById(id); }

 private:
  MemoryPreferenceStore store_;
  std::shared_ptr<JsonSceneSource> scenes_ = std::make_shared<JsonSceneSource>();
  Game game_;
};

}  // namespace ww::test
