// Where a widget sits (a RectLayout): anchored to a point of its parent with
// the pivot on the same point, so at(1, 0, ...) hangs from the top-right
// corner and offsets count inward with their sign; or stretched over the
// parent with an inset. Sizes and offsets are canvas units (1280 x 720).
#pragma once
#include "SceneJson.h"

namespace menugen {

class Place {
 public:
  static Place at(double ax, double ay, double width, double height, double x = 0, double y = 0) {
    return Place(ax, ay, ax, ay, ax, ay, width, height, x, y);
  }
  // Anchored on (ax, ay) but held by its own pivot (px, py).
  static Place pinned(double ax, double ay, double px, double py, double width, double height, double x = 0,
                      double y = 0) {
    return Place(ax, ay, ax, ay, px, py, width, height, x, y);
  }
  static Place fill(double inset = 0) { return Place(0, 0, 1, 1, 0.5, 0.5, -2 * inset, -2 * inset, 0, 0); }
  // Stretched between two anchor points of the parent, grown by (width, height).
  static Place span(double x0, double y0, double x1, double y1, double width = 0, double height = 0, double x = 0,
                    double y = 0) {
    return Place(x0, y0, x1, y1, 0.5, 0.5, width, height, x, y);
  }

  double height() const { return height_; }

  // The pivot and offset are left out at their defaults (centre, none).
  Json json() const {
    Json layout = {{"type", "RectLayout"}, {"anchorMin", SceneJson::vec2(minX_, minY_)},
                   {"anchorMax", SceneJson::vec2(maxX_, maxY_)}};
    if (pivotX_ != 0.5 || pivotY_ != 0.5) layout["pivot"] = SceneJson::vec2(pivotX_, pivotY_);
    layout["size"] = SceneJson::vec2(width_, height_);
    if (x_ != 0 || y_ != 0) layout["offset"] = SceneJson::vec2(x_, y_);
    return layout;
  }

 private:
  Place(double minX, double minY, double maxX, double maxY, double pivotX, double pivotY, double width, double height,
        double x, double y)
      : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY), pivotX_(pivotX), pivotY_(pivotY), width_(width),
        height_(height), x_(x), y_(y) {}

  double minX_, minY_, maxX_, maxY_, pivotX_, pivotY_, width_, height_, x_, y_;
};

}  // namespace menugen
