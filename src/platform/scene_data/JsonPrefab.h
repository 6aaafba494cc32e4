// A prefab defined in a scene file: spawning builds a fresh copy of its
// object tree from the parsed definition.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Prefab.h"
#include "platform/scene_data/SceneDocument.h"

namespace ww {

class JsonPrefab : public Prefab {
 public:
  JsonPrefab(std::shared_ptr<const SceneDocument> doc, std::string name)
      : Prefab(std::move(name)), doc_(std::move(doc)) {}
  GameObject* build(Engine& engine) const override;  // nullptr (and a logged error) on bad data

 private:
  std::shared_ptr<const SceneDocument> doc_;
};

}  // namespace ww
