// Canvas scaling: a logarithmic blend, so that matching halfway between width
// and height treats a window twice as wide and half as tall as unchanged.
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ww {

Canvas::~Canvas() { Enabled::leave(*this); }

const std::vector<Canvas*>& Canvas::enabledIn(const Engine& engine) { return Enabled::of(engine); }

void Canvas::onEnable() { Enabled::join(*this, Engine::of(engine())); }
void Canvas::onDisable() { Enabled::leave(*this); }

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
