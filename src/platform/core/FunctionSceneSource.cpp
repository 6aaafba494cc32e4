// Code-made scenes: the builder runs on the last step; earlier steps only
// report progress, like a loader reading a file in parts.
#include "platform/core/FunctionSceneSource.h"

namespace ww {
namespace {

class FunctionSceneBuild : public SceneBuild {
 public:
  FunctionSceneBuild(FunctionSceneSource::Builder builder, int steps) : builder_(std::move(builder)), steps_(steps) {}
  float step(Engine& engine) override {
    if (++done_ >= steps_) {
      builder_(engine);
      return 1.0f;
    }
    return static_cast<float>(done_) / static_cast<float>(steps_);
  }
  bool failed() const override { return false; }
  std::string error() const override { return {}; }

 private:
  FunctionSceneSource::Builder builder_;
  int steps_;
  int done_ = 0;
};

}  // namespace

std::unique_ptr<SceneBuild> FunctionSceneSource::begin(std::string_view name) const {
  auto it = scenes_.find(std::string(name));
  if (it == scenes_.end()) return nullptr;
  return std::make_unique<FunctionSceneBuild>(it->second.builder, it->second.steps);
}

}  // namespace ww
