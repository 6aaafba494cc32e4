// A scene file, parsed and checked: the object entries, prefab definitions and
// compact placements it holds, with component types and field names already
// looked up in the registry. Values stay as JSON until an instance binds them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace ww {

// A load failure; the message names the file, the object and the field.
class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FieldEntry {
  const FieldInfo* field = nullptr;
  const nlohmann::json* value = nullptr;  // points into the document
};

struct ComponentEntry {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<FieldEntry> fields;
};

struct OverrideEntry {  // a field set on a placed prefab's root component
  const ComponentType* type = nullptr;
  FieldEntry field;
};

struct ObjectEntry {
  std::string id, name, tag = "Untagged", prefab, path;
  bool active = true;
  bool hasPosition = false, hasRotation = false, hasScale = false;
  Vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
  std::vector<ComponentEntry> components;
  std::vector<ObjectEntry> children;
  std::vector<OverrideEntry> overrides;
};

struct PlacementEntry {
  std::string prefab, parentId, path;
  std::vector<Vec4> at;        // x, y, z, yaw
  std::vector<float> scales;   // optional uniform scale per entry (1 when absent)
};

// What one scene may hold, far above every shipped scene (the largest makes
// about 16,000 objects from 5,700 placements; no shipped prefab holds another).
inline constexpr uint64_t kMaxObjects = 500'000;
inline constexpr uint64_t kMaxPlacements = 100'000;
inline constexpr int kMaxPrefabNesting = 16;
inline constexpr uint64_t kMaxSceneFileBytes = 16u << 20;

struct SceneDocument {
  std::string file;  // for messages
  uint64_t placementCount = 0;
  uint64_t objectCount = 0;  // what a load makes, every prefab expanded
  nlohmann::json root;
  std::map<std::string, ObjectEntry, std::less<>> prefabs;
  std::vector<ObjectEntry> objects;
  std::vector<PlacementEntry> placements;
  std::map<std::string, std::string> icons;  // sprite name: the icon it draws as

  // Parses and checks structure, types and field names; throws SceneDataError.
  static std::shared_ptr<SceneDocument> parse(std::string file, const std::string& text);
};

}  // namespace ww
