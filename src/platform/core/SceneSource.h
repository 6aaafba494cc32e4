// Where scenes come from. The engine asks a SceneSource to build a scene by
// name, step by step so that an asynchronous load spreads the work over
// frames. Scene data files are one source; tests add scenes made in code.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace ww {

class Engine;

class SceneBuild {
 public:
  virtual ~SceneBuild() = default;
  // Does the next slice of work, making objects not yet live. Returns the
  // fraction done (0..1]; 1 means the scene is complete.
  virtual float step(Engine& engine) = 0;
  virtual bool failed() const = 0;
  virtual std::string error() const = 0;
};

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool has(std::string_view name) const = 0;
  virtual std::unique_ptr<SceneBuild> begin(std::string_view name) const = 0;
};

}  // namespace ww
