// One frame's UI as a single triangle list over the shared atlas, in draw
// order. Each vertex carries its pixel position (y down), atlas coordinate,
// colour and, for flat shapes, where it lies in its shape so the shader can
// round corners or cut a ring with an anti-aliased edge.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace ww {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  uint8_t color[4];
  Vec2 local;   // pixels from the shape's centre
  Vec4 shape;   // half width, half height, corner radius, ring thickness (0: filled)
  float mode;   // kFlat, kSampled or kSampledWithHalo
};

static_assert(sizeof(UiVertex) == 48, "the UI vertex layout assumes 48 bytes");

// How the points of one shape become vertices: everything but the position
// follows from where a point sits in the shape's full rect, so a partly
// filled shape keeps its corners and texture in place.
struct UiPaint {
  static constexpr float kFlat = 0;
  static constexpr float kSampled = 1;
  static constexpr float kSampledWithHalo = 2;  // a soft dark rim, so light text reads on any backdrop

  Rect rect;
  Rect uv{0, 0, 0, 0};  // normalised atlas rect for sampled shapes
  Color color;
  float cornerRadius = 0;
  float ringThickness = 0;
  float mode = kFlat;

  UiVertex vertexAt(Vec2 point) const;
};

class UiBatch {
 public:
  void clear() { vertices_.clear(); }
  // Triangles given as consecutive triples of points.
  void addTriangles(const std::vector<Vec2>& points, const UiPaint& paint);
  void addRect(const UiPaint& paint);  // the paint's whole rect
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  size_t triangleCount() const { return vertices_.size() / 3; }

 private:
  std::vector<UiVertex> vertices_;
};

}  // namespace ww
