// One frame's UI as a single triangle list over the shared atlas, in draw
// order. Each vertex carries its pixel position (y down), atlas coordinate,
// colour and, for flat shapes, where it lies in its shape so the shader can
// round corners or cut a ring with an anti-aliased edge. Consecutive
// shapes of one mode form a run, so each mode's shader holds only its own
// work (on a software rasteriser a shader that chose per pixel paid for
// every mode on every pixel). A large flat shape drawn whole splits into
// its solid inside and the rim round it, where the corners and the
// anti-aliased edge are; only the rim pays for the cut.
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
  static constexpr float kSolid = 3;  // wholly covered: the inside of a large flat shape, no edge to cut

  Rect rect;
  Rect uv{0, 0, 0, 0};  // normalised atlas rect for sampled shapes
  Color color;
  float cornerRadius = 0;
  float ringThickness = 0;
  float mode = kFlat;

  UiVertex vertexAt(Vec2 point) const;
};

// Vertices [first, first + count) all drawn in one mode.
struct UiRun {
  float mode = UiPaint::kFlat;
  size_t first = 0;
  size_t count = 0;
};

class UiBatch {
 public:
  void clear() {
    vertices_.clear();
    runs_.clear();
  }
  // Triangles given as consecutive triples of points.
  void addTriangles(const std::vector<Vec2>& points, const UiPaint& paint);
  void addRect(const UiPaint& paint);  // the paint's whole rect
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiRun>& runs() const { return runs_; }  // in draw order, covering every vertex
  size_t triangleCount() const { return vertices_.size() / 3; }

 private:
  void addPoints(const std::vector<Vec2>& points, const UiPaint& paint);
  bool addSplit(const std::vector<Vec2>& points, const UiPaint& paint);

  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
};

}  // namespace ww
