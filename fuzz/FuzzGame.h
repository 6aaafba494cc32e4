// What the fuzz targets share: a quiet log, and a whole headless game on a
// memory store, made fresh for each input so one input cannot leave state
// behind for the next (class-wide values reset before and after).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/ClassWide.h"
#include "game/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene_data/JsonSceneSource.h"

namespace ww::fuzz {

inline void quietLog() {
  static const bool once = [] {
    log::setSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)once;
}

inline std::string textOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

class FuzzGame {
 public:
  FuzzGame() : game_((resetClassWide(), store_), config()) {
    game_.engine().addSceneSource(scenes_);
  }
  ~FuzzGame() { resetClassWide(); }

  Engine& engine() { return game_.engine(); }
  MemoryPreferenceStore& store() { return store_; }
  void addScene(const std::string& name, std::string text) { scenes_->addText(name, std::move(text)); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) game_.engine().tick(1.0f / 60.0f);
  }

 private:
  static GameConfig config() {
    GameConfig c;
    c.headless = true;
    c.language = "en";
    c.seed = 7;
    return c;
  }

  MemoryPreferenceStore store_;
  std::shared_ptr<JsonSceneSource> scenes_ = std::make_shared<JsonSceneSource>();
  Game game_;
};

}  // namespace ww::fuzz
