// Scene data files: `<directory>/<Name>.json`, or scene texts handed in
// directly (tests, tools). A load parses and checks the whole file, builds
// its objects in slices (so an asynchronous load shows progress), then binds
// every field. A bad file fails the load with the file, object and field
// named, and nothing of it stays behind. A file's "icons" table goes to the
// engine's SpriteIcons, when it has one.
// Depends on: core (engine, type registry), ui (SpriteIcons), nlohmann-json.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneSource.h"
#include "platform/scene_data/SceneDocument.h"

namespace ww {

class JsonSceneSource : public SceneSource {
 public:
  JsonSceneSource() = default;
  explicit JsonSceneSource(std::string directory) : directory_(std::move(directory)) {}

  void addText(std::string name, std::string json);  // an in-memory scene; wins over a file
  bool has(std::string_view name) const override;
  std::unique_ptr<SceneBuild> begin(std::string_view name) const override;

 private:
  std::string pathOf(std::string_view name) const;
  std::string directory_;
  std::map<std::string, std::string, std::less<>> texts_;
};

struct ReadResult {
  bool ok = false;
  std::string error;  // why not, when !ok
};

// Reads a whole regular file of at most maxBytes (never a FIFO, a device or a
// directory, even through a symbolic link).
ReadResult readSceneFile(const std::string& path, std::string& out, uint64_t maxBytes = kMaxSceneFileBytes);

// Registers the engine-level components scene data knows without a module of
// their own (none today; facilities register their own).
void registerSceneDataComponents();

}  // namespace ww
