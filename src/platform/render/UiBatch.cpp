// Vertex building for UI shapes: each point gets its atlas coordinate,
// colour bytes and place in its shape from the shape's paint; the runs of
// one mode grow as shapes come.
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FillGeometry.h"

namespace ww {
namespace {

constexpr float kLeastSolidArea = 64 * 64;  // pixels: smaller shapes are not worth a second run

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
  if (!addSplit(points, paint)) addPoints(points, paint);
}

// Inside the rect inset by the corner radius (and half a pixel), the
// shader's distance says full coverage: those pixels need no cut. The rim
// keeps the paint's rect, so every pixel of it shades as before.
bool UiBatch::addSplit(const std::vector<Vec2>& points, const UiPaint& paint) {
  if (paint.mode != UiPaint::kFlat || paint.ringThickness > 0 || points != FillGeometry::strip(paint.rect)) return false;
  const Rect& r = paint.rect;
  const float inset = std::max(paint.cornerRadius, 0.5f);
  const Rect inside{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
  if (!(inside.width * inside.height >= kLeastSolidArea)) return false;
  const Rect rim[4] = {{r.x, r.y, r.width, inset},
                       {r.x, inside.bottom(), r.width, inset},
                       {r.x, inside.y, inset, inside.height},
                       {inside.right(), inside.y, inset, inside.height}};
  for (const Rect& piece : rim) addPoints(FillGeometry::strip(piece), paint);
  UiPaint solid = paint;
  solid.mode = UiPaint::kSolid;
  addPoints(FillGeometry::strip(inside), solid);
  return true;
}

void UiBatch::addPoints(const std::vector<Vec2>& points, const UiPaint& paint) {
  const size_t before = vertices_.size();
  for (size_t i = 0; i + 2 < points.size(); i += 3)
    for (size_t j = 0; j < 3; ++j) vertices_.push_back(paint.vertexAt(points[i + j]));
  const size_t added = vertices_.size() - before;
  if (added == 0) return;
  if (runs_.empty() || runs_.back().mode != paint.mode) runs_.push_back({paint.mode, before, 0});
  runs_.back().count += added;
}

void UiBatch::addRect(const UiPaint& paint) { addTriangles(FillGeometry::strip(paint.rect), paint); }

}  // namespace ww
