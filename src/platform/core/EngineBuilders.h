// Engine-internal: what scene builders (scene data, scenes made in code, tests
// of the engine) use to make objects that are not live yet. A dormant tree
// runs no hook and is found by no lookup until it goes live. Not part of the
// game's door (platform/EngineDoor.h).
// Depends on: core (Engine, GameObject).
#pragma once
#include <string>

#include "platform/core/Engine.h"

namespace ww {

class EngineBuilders {
 public:
  static GameObject& createDormant(Engine& engine, std::string name, GameObject* parent = nullptr);
  static void makeLive(Engine& engine, GameObject& root);        // the tree joins the active scene
  static void discardDormant(Engine& engine, GameObject& root);  // drops a tree that never went live
};

}  // namespace ww
