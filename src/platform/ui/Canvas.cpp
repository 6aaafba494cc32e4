// Canvas scaling: a logarithmic blend, so that matching halfway between width
// and height treats a window twice as wide and half as tall as unchanged;
// and the list of canvases that are on.
#include "platform/ui/Canvas.h"

#include <atomic>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ww {

namespace {
std::atomic<unsigned long long> g_canvasesMade{0};
}  // namespace

Canvas::Canvas() : madeAs_(++g_canvasesMade) {}

Canvas::~Canvas() { SwitchedOn::leave(*this); }

const std::vector<Canvas*>& Canvas::onIn(const Engine& engine) { return SwitchedOn::of(engine); }

void Canvas::onEnable() {
  const Engine& owner = Engine::of(engine());
  for (const Canvas* peer : onIn(owner))
    if (peer->hasScreenSize_) {
      setScreenSize(peer->screenSize_.x, peer->screenSize_.y);
      break;
    }
  SwitchedOn::join(*this, owner);
}

void Canvas::onDisable() { SwitchedOn::leave(*this); }

void Canvas::setScreenSize(float width, float height) {
  screenSize_ = {width > 0 ? width : 0, height > 0 ? height : 0};
  hasScreenSize_ = true;
}

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  const float widthLog = std::log2(screen.x / referenceResolution_.x);
  const float heightLog = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight_);
}

Canvas* Canvas::of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (Canvas* canvas = o->getComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace ww
