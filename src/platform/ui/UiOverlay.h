// Shapes drawn over every canvas that belong to no scene: the platform's own
// screens (ads, game-services panels). Plain boxes and labels in screen
// pixels, painted in list order after the widgets; whoever fills the list
// also answers the pointer over it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAlignment.h"

namespace ww {

struct UiOverlayShape {
  Rect rect;
  Color color = Color::white();
  float cornerRadius = 0;   // boxes only
  std::string text;         // empty: a box; else a label laid out in rect
  float pixelSize = 0;      // labels: the em size
  bool bold = false;
  TextAlignment alignment;
};

class UiOverlay {
 public:
  void clear() { shapes_.clear(); }
  bool empty() const { return shapes_.empty(); }
  void box(Rect rect, Color color, float cornerRadius = 0) { shapes_.push_back({rect, color, cornerRadius, {}, 0, false, {}}); }
  void label(Rect rect, std::string text, float pixelSize, Color color, bool bold = false, TextAlignment alignment = {}) {
    shapes_.push_back({rect, color, 0, std::move(text), pixelSize, bold, alignment});
  }
  const std::vector<UiOverlayShape>& shapes() const { return shapes_; }

 private:
  std::vector<UiOverlayShape> shapes_;
};

}  // namespace ww
