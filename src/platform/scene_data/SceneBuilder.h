// Turns parsed entries into objects: makes the object trees (not yet live),
// attaches components, and binds field values once every object of the build
// exists, so references can point anywhere in the scene. Used by scene loads
// and by prefab spawns alike.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene_data/SceneDocument.h"

namespace ww {

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::shared_ptr<const SceneDocument> doc) : engine_(engine), doc_(std::move(doc)) {}

  // A top-level object of the scene (or of a prefab build).
  GameObject* buildRoot(const ObjectEntry& entry) { return build(entry, nullptr, sceneScope(), 0); }
  // One compact placement entry.
  GameObject* buildPlacement(const PlacementEntry& placement, size_t index);
  // Binds every pending field; throws SceneDataError on the first bad value.
  void bindFields();
  // Every object this builder made (to discard a failed build).
  const std::vector<GameObject*>& made() const { return made_; }

 private:
  using Scope = std::map<std::string, GameObject*, std::less<>>;
  struct PendingField {
    Component* component;
    const ComponentType* type;
    FieldEntry field;
    Scope* scope;
    uint32_t place;  // index into places_: the object and component, for messages
  };

  Scope& sceneScope() { return *scopes_.front(); }
  Scope& newScope() { return *scopes_.emplace_back(std::make_unique<Scope>()); }
  GameObject* build(const ObjectEntry& entry, GameObject* parent, Scope& scope, int depth);
  GameObject* buildPrefabInstance(const ObjectEntry& placing, GameObject* parent, Scope& outer, int depth);
  void applyTransform(GameObject& object, const ObjectEntry& entry);
  void attachComponents(GameObject& object, const ObjectEntry& entry, Scope& scope);
  FieldValue convert(const nlohmann::json& value, Scope& scope, const std::string& where);
  FieldValue resolveReference(const std::string& text, Scope& scope, const std::string& where);
  Component* componentOf(GameObject& object, const std::string& typeName, const std::string& where);
  uint32_t placeOf(std::string where);
  void bindFrom(size_t first);  // binds pending fields from index `first` on, then drops them
  [[noreturn]] void fail(const std::string& where, const std::string& what) const;

  Engine& engine_;
  std::shared_ptr<const SceneDocument> doc_;
  std::deque<std::unique_ptr<Scope>> scopes_ = [] {
    std::deque<std::unique_ptr<Scope>> d;
    d.push_back(std::make_unique<Scope>());
    return d;
  }();
  std::vector<PendingField> pending_;
  std::vector<std::string> places_;
  std::vector<GameObject*> made_;
};

}  // namespace ww
