// The root of a widget tree: it maps the layout's reference resolution onto
// the window. Widgets lay out in canvas units; the scale factor turns those
// into pixels, blending between matching the window's width (0) and its
// height (1) so one layout holds on wide, 4:3 and tall screens. The canvas
// rect always covers the whole window, whatever RectLayout its object has.
// Enabled canvases keep themselves on a list per engine, so the window sizes
// them each frame without searching the scene.
// Depends on: core (components).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveList.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UnitInterval.h"

namespace ww {

class Engine;

class Canvas : public Component {
 public:
  ~Canvas() override;
  // The enabled canvases on active objects, in the order they came on.
  static const std::vector<Canvas*>& enabledIn(const Engine& engine);
  void onEnable() override;
  void onDisable() override;

  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void setMatchWidthOrHeight(float match) { matchWidthOrHeight_ = UnitInterval(match); }
  int sortOrder() const { return sortOrder_; }  // higher canvases draw later, on top
  void setSortOrder(int order) { sortOrder_ = order; }

  // The window in pixels. Until told, the canvas assumes the reference resolution.
  void setScreenSize(float width, float height);
  Vec2 screenSize() const { return hasScreenSize_ ? screenSize_ : referenceResolution_; }

  float scaleFactor() const;  // pixels per canvas unit
  Rect rect() const { return {0, 0, screenSize().x, screenSize().y}; }

  // The canvas a widget belongs to: the nearest one at or above the object.
  static Canvas* of(const GameObject& object);

 private:
  friend void registerUiComponents();
  Vec2 referenceResolution_{1280, 720};
  UnitInterval matchWidthOrHeight_{0.5f};
  int sortOrder_ = 0;
  Vec2 screenSize_{0, 0};
  bool hasScreenSize_ = false;
  LiveSlot on_;
  using Enabled = LiveList<Canvas, &Canvas::on_>;
};

}  // namespace ww
