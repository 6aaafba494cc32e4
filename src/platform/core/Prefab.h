// A template that builds a fresh copy of an object tree on request: scene
// data prefabs, or objects made in code. Spawning goes through the Engine.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ww {

class Engine;
class GameObject;

class Prefab {
 public:
  virtual ~Prefab() = default;
  const std::string& name() const { return name_; }
  // Builds the tree not yet live (no hooks run); the engine makes it live.
  virtual GameObject* build(Engine& engine) const = 0;

 protected:
  explicit Prefab(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

using PrefabRef = std::shared_ptr<const Prefab>;

// A prefab whose tree is made by a function: for code-made templates and tests.
class FunctionPrefab : public Prefab {
 public:
  using Builder = std::function<GameObject*(Engine&)>;
  FunctionPrefab(std::string name, Builder builder) : Prefab(std::move(name)), builder_(std::move(builder)) {}
  GameObject* build(Engine& engine) const override { return builder_(engine); }

 private:
  Builder builder_;
};

}  // namespace ww
