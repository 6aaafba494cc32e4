// Fill shapes. Between two neighbouring corner directions the rect's edge
// is straight, so a radial sweep needs one triangle per corner it passes.
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

// Turns a fill amount into a list of triangles. triangles() clamps the amount and settles full and
// empty fills first, so radial() only sees amounts strictly between 0 and 1. radial() splits its
// sweep at the rect's corners and asks edgePoint() where each split meets the outline.
constexpr float kTwoPi = 6.28318530717959f;
constexpr float kPi = 3.14159265358979f;

float startAngle(FillOrigin origin) {  // screen angles: x right, y down, so increasing turns clockwise
  switch (origin) {
    case FillOrigin::right: return 0;
    case FillOrigin::bottom: return kPi / 2;
    case FillOrigin::left: return kPi;
    case FillOrigin::top: return -kPi / 2;
  }
  return -kPi / 2;
}

// Casts a ray from the centre and stops at the nearer of the two sides it faces. In a 200 by 100
// rect at 45 degrees those are 141.4 and 70.7 away, so 70.7 wins and the point lies 50 right of
// and 50 below the centre.
Vec2 edgePoint(const Rect& rect, float angle) {
  const Vec2 direction(std::cos(angle), std::sin(angle));
  const Vec2 half = rect.size() * 0.5f;
  float reach = 1e30f;
  // An axis the ray barely moves along is skipped to avoid dividing by almost zero; a unit vector
  // can't be that small on both, so reach is always set.
  if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(direction.x));
  if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(direction.y));
  return rect.center() + direction * reach;
}

}  // namespace

std::vector<Vec2> FillGeometry::strip(const Rect& r) {
  return {r.min(), {r.right(), r.top()}, r.max(), r.min(), r.max(), {r.left(), r.bottom()}};
}

std::vector<Vec2> FillGeometry::radial(const Rect& rect, FillOrigin origin, bool clockwise, float amount) {
  const float start = startAngle(origin);
  const float sweep = kTwoPi * amount;
  const float direction = clockwise ? 1.0f : -1.0f;
  // Corner directions, measured as turn from the start in the sweep's direction.
  std::vector<float> turns{0.0f, sweep};
  const Vec2 half = rect.size() * 0.5f;
  for (Vec2 corner : {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
    // Clockwise from the top of a square, amount 0.5 sweeps 180 degrees. The corners come out at
    // 135, 225, 315 and 45, so 45 and 135 are kept and three triangles result.
    float turn = (std::atan2(corner.y, corner.x) - start) * direction;
    turn = std::fmod(turn, kTwoPi);
    if (turn < 0) turn += kTwoPi;
    if (turn > 0 && turn < sweep) turns.push_back(turn);
  }
  std::sort(turns.begin(), turns.end());
  std::vector<Vec2> points;
  const Vec2 center = rect.center();
  for (size_t i = 0; i + 1 < turns.size(); ++i) {
    if (turns[i + 1] - turns[i] < 1e-6f) continue;
    points.push_back(center);
    points.push_back(edgePoint(rect, start + turns[i] * direction));
    points.push_back(edgePoint(rect, start + turns[i + 1] * direction));
  }
  return points;
}

std::vector<Vec2> FillGeometry::triangles(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                          float amount) {
  const float fill = std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::none || fill >= 1) return strip(rect);
  // Written as !(fill > 0) so that a NaN amount, which passes through the clamp, shows nothing.
  if (!(fill > 0) || rect.width <= 0 || rect.height <= 0) return {};
  switch (method) {
    case FillMethod::horizontal: {
      const float width = rect.width * fill;
      // Any origin but right fills from the left. With x 10, width 200 and fill 0.25, right gives
      // x = 210 - 50 = 160.
      const float x = origin == FillOrigin::right ? rect.right() - width : rect.x;
      return strip({x, rect.y, width, rect.height});
    }
    case FillMethod::vertical: {
      const float height = rect.height * fill;
      const float y = origin == FillOrigin::top ? rect.y : rect.bottom() - height;
      return strip({rect.x, y, rect.width, height});
    }
    case FillMethod::radial: return radial(rect, origin, clockwise, fill);
    case FillMethod::none: break;
  }
  return strip(rect);
}

}  // namespace ww
