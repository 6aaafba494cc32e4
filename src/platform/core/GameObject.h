// A thing in a scene: name, tag, active flag, a place in the hierarchy, a
// transform and its components. Objects are made and destroyed through the
// Engine; game code holds them through Ref<GameObject>.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace ww {

class Component;
class Engine;
class GameEngine;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  GameEngine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  const std::string& id() const { return id_; }  // the scene-data id, "" when it has none
  void setId(std::string id) { id_ = std::move(id); }

  // Active state. Activating runs the components' created/enabled hooks the
  // first time the object is active in a loaded scene; deactivating runs
  // their disabled hooks and ends the object's timed sequences.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void setParent(GameObject* parent, bool keepWorldPose = true);
  GameObject* findChild(std::string_view name) const;  // direct child by name

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  void attach(std::unique_ptr<Component> component);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
  }
  template <class T>
  T* getComponentInChildren() const {  // self first, then depth-first
    if (T* own = getComponent<T>()) return own;
    for (GameObject* child : children_)
      if (T* found = child->getComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  int sceneId() const { return sceneId_; }
  std::uint64_t creationIndex() const { return creationIndex_; }  // its engine's objects count up from 0 as made
  bool live() const { return live_; }            // part of a loaded scene (not still being built)
  bool destroying() const { return destroying_; }

 private:
  friend class Engine;
  friend class GameEngine;

  GameEngine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;
  bool destroying_ = false;
  int sceneId_ = 0;
  std::uint64_t creationIndex_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ww
