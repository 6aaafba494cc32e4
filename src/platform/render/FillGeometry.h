// The part of a rect an image's fill amount shows, as triangles: a strip
// from one edge for horizontal and vertical fills, and for radial fills a
// sweep from the centre that starts pointing at the fill origin and turns
// clockwise (as seen on screen) or anticlockwise, exact at the corners.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Rect.h"

namespace ww {

class FillGeometry {
 public:
  // Triples of points; empty when nothing shows.
  static std::vector<Vec2> triangles(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                     float amount);
  // The whole rect as two triangles, the way a full fill gives it.
  static std::vector<Vec2> strip(const Rect& rect);

 private:
  static std::vector<Vec2> radial(const Rect& rect, FillOrigin origin, bool clockwise, float amount);
};

}  // namespace ww
