// The builder side of the engine, forwarded to its private operations.
#include "platform/core/EngineBuilders.h"

namespace ww {

GameObject& EngineBuilders::createDormant(Engine& engine, std::string name, GameObject* parent) {
  return engine.createDormant(std::move(name), parent);
}

void EngineBuilders::makeLive(Engine& engine, GameObject& root) { engine.makeLive(root); }

void EngineBuilders::discardDormant(Engine& engine, GameObject& root) { engine.discardDormant(root); }

}  // namespace ww
