// Vertex building for UI shapes: each point gets its atlas coordinate,
// colour bytes and place in its shape from the shape's paint.
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

UiVertex UiPaint::vertexAt(Vec2 point) const {
  UiVertex v;
  v.position = point;
  const Vec2 fraction((rect.width != 0 ? (point.x - rect.x) / rect.width : 0),
                      (rect.height != 0 ? (point.y - rect.y) / rect.height : 0));
  v.uv = Vec2(uv.x + fraction.x * uv.width, uv.y + fraction.y * uv.height);
  v.color[0] = toByte(color.r);
  v.color[1] = toByte(color.g);
  v.color[2] = toByte(color.b);
  v.color[3] = toByte(color.a);
  v.local = point - rect.center();
  v.shape = Vec4(rect.width / 2, rect.height / 2, cornerRadius, ringThickness);
  v.mode = mode;
  return v;
}

void UiBatch::addTriangles(const std::vector<Vec2>& points, const UiPaint& paint) {
  if (!(paint.color.a > 0)) return;
  for (size_t i = 0; i + 2 < points.size(); i += 3)
    for (size_t j = 0; j < 3; ++j) vertices_.push_back(paint.vertexAt(points[i + j]));
}

void UiBatch::addRect(const UiPaint& paint) {
  const Rect& r = paint.rect;
  addTriangles({r.min(), {r.right(), r.top()}, r.max(), r.min(), r.max(), {r.left(), r.bottom()}}, paint);
}

}  // namespace ww
