// GameObject: hierarchy edits and activation, forwarded to the engine's lifecycle.
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace ww {

// Edits an object's active flag, place in the tree and component list, then reports the edit to
// the engine. Parent and child links are plain pointers that setParent keeps matched on both
// sides, while components are owned here. Setting the same flag or parent again returns before any
// report.
GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::of(*engine_).onActiveChanged(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  // Read while the old parent chain is still linked, since both calls walk it. Scale isn't saved,
  // so the world scale may change.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  transform_.markChanged();  // its world placement now hangs off another chain
  if (parent_) {
    parent_->children_.push_back(this);
    sceneId_ = parent_->sceneId_;
  }
  if (keepWorldPose) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  }
  Engine::of(*engine_).onActiveChanged(*this);
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // Taken before the move below empties the pointer; the component itself stays put on the heap.
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  Engine::of(*engine_).onComponentAttached(*this, ref);
}

}  // namespace ww
