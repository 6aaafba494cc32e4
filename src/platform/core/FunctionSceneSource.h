// Scenes made in code: a name and a function that builds the scene's objects
// (dormant; the engine makes them live at the swap). The build is spread over
// a chosen number of steps so asynchronous loads show progress.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/core/SceneSource.h"

namespace ww {

class FunctionSceneSource : public SceneSource {
 public:
  using Builder = std::function<void(Engine&)>;
  void add(std::string name, Builder builder, int steps = 3) {
    scenes_[std::move(name)] = {std::move(builder), steps < 1 ? 1 : steps};
  }
  bool has(std::string_view name) const override { return scenes_.find(std::string(name)) != scenes_.end(); }
  std::unique_ptr<SceneBuild> begin(std::string_view name) const override;

 private:
  struct Entry {
    Builder builder;
    int steps;
  };
  std::map<std::string, Entry> scenes_;
};

}  // namespace ww
