// Icon names and the icon shapes, built from a few distance
// primitives combined with min (union) and max (intersection, cut-outs).
#include "platform/render/IconKind.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

namespace ww {
namespace {

// Maps icon names to kinds and back, gives each kind a default colour, and computes the pictures
// as signed distances. iconDistance picks a formula by kind; the larger shapes have helpers of
// their own, all built on the primitives below. Coordinates run from -1 to 1 with y up, and a
// value below zero means inside. The functions keep no state and can be called in any order.
// IconAtlas samples iconDistance once per texel and scales the result to texels, so the values
// near the edge decide how an icon looks.
constexpr float kPi = 3.14159265358979f;

// Indexed by the numeric value of IconKind, so the order must match the enum exactly. A name put
// in the wrong place would silently give its scene sprites another picture.
constexpr std::string_view kIconNames[kIconKindCount] = {
    "coin",  "gem",   "star",   "lock",   "chest",   "play",      "pause",      "close", "check", "gear",
    "music", "sound", "clock",  "bolt",   "nuke",    "heart",     "tornado",    "arrowLeft",     "arrowRight",
    "plus",  "trophy", "home",  "shop",   "disc",    "ring",      "list",       "gift",  "drag",  "grow",
};

// ---- distance primitives ----

float circle(Vec2 p, Vec2 center, float radius) { return glm::length(p - center) - radius; }

// `half` already includes the rounding: the corners are rounded without the box growing. With half
// (0.2, 0.8) and rounding 0.06, a point 0.3 to the side of the centre gives q = (0.16, -0.74), and
// 0.16 - 0.06 = 0.1, just its distance past the 0.2 side.
float box(Vec2 p, Vec2 center, Vec2 half, float rounding = 0) {
  const Vec2 q = glm::abs(p - center) - half + Vec2(rounding);
  // The first term is non-zero only outside the inner box, the second only inside it, so together
  // they cover both cases.
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
}

float capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 pa = p - a, ba = b - a;
  // The clamp keeps the nearest point on the segment, which makes the ends round. The two ends
  // must differ, or this divides zero by zero.
  const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * t) - radius;
}

// Any simple polygon: distance to the nearest edge, negative inside (even-odd rule).
float polygon(Vec2 p, const std::vector<Vec2>& v) {
  float nearest = 1e9f;
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the closing edge is included. Either
  // winding order works.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vec2 e = v[i] - v[j], w = p - v[j];
    const float t = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(w - e * t));
    // Toggles for each edge that a ray towards +x crosses. Comparing both ends with the same
    // strict test counts a shared vertex once and skips horizontal edges, so the division never
    // meets equal heights.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < v[j].x + (p.y - v[j].y) / (v[i].y - v[j].y) * e.x) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float unite(float a, float b) { return std::min(a, b); }
// Inside only where a is inside and b is outside. Parts united after a cut are not pierced by it,
// so the nesting order matters.
float cut(float a, float b) { return std::max(a, -b); }

// Turns the sample point counter-clockwise, so a shape measured at the result appears turned
// clockwise by the same angle.
Vec2 rotated(Vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Outer and inner vertices alternate, starting with an outer one straight up. Five points give ten
// vertices, 36 degrees apart.
std::vector<Vec2> starPoints(int points, float outer, float inner, Vec2 center = Vec2(0.0f)) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = kPi / 2 + kPi * static_cast<float>(i) / points;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return v;
}

float gear(Vec2 p) {
  float d = circle(p, {0, 0}, 0.62f);
  // Each tooth spans 0.52 to 0.92 from the centre and so overlaps the 0.62 body, leaving no seam.
  for (int i = 0; i < 8; ++i) d = unite(d, box(rotated(p, kPi * static_cast<float>(i) / 4), {0, 0.72f}, {0.14f, 0.2f}, 0.04f));
  return cut(d, circle(p, {0, 0}, 0.26f));
}

float heart(Vec2 p) {
  const float lobes = unite(circle(p, {-0.36f, 0.28f}, 0.42f), circle(p, {0.36f, 0.28f}, 0.42f));
  return unite(lobes, polygon(p, {{-0.76f, 0.16f}, {0.76f, 0.16f}, {0, -0.86f}}));
}

float nuke(Vec2 p) {
  const float radius = glm::length(p);
  float blades = 1e9f;
  for (int i = 0; i < 3; ++i) {
    const float mid = kPi / 2 + 2 * kPi * static_cast<float>(i) / 3;
    const Vec2 a = Vec2(std::cos(mid - 0.52f), std::sin(mid - 0.52f)), b = Vec2(std::cos(mid + 0.52f), std::sin(mid + 0.52f));
    // Each blade spans about 60 degrees and overshoots both radii of the band below, which then
    // trims its straight ends to arcs at 0.3 and 0.9.
    blades = unite(blades, polygon(p, {a * 0.3f, a * 0.95f, Vec2(std::cos(mid), std::sin(mid)) * 1.05f, b * 0.95f, b * 0.3f}));
  }
  const float band = std::max(radius - 0.9f, 0.3f - radius);
  return unite(std::max(blades, band), circle(p, {0, 0}, 0.18f));
}

float tornado(Vec2 p) {
  float d = 1e9f;
  // One half-width per bar: the loop's count must match this list. The top bar reaches 0.9 plus
  // the 0.1 radius, the full width of the square.
  const float widths[] = {0.9f, 0.72f, 0.52f, 0.34f, 0.18f};
  for (int i = 0; i < 5; ++i) {
    const float y = 0.72f - 0.36f * static_cast<float>(i);
    const float shift = 0.12f * std::sin(static_cast<float>(i) * 1.3f);
    d = unite(d, capsule(p, {-widths[i] + shift, y}, {widths[i] + shift, y}, 0.1f));
  }
  return d;
}

// Four arrows round a dot: "move this way or that".
float drag(Vec2 p) {
  float d = circle(p, {0, 0}, 0.2f);
  for (int i = 0; i < 4; ++i) {
    const Vec2 q = rotated(p, kPi / 2 * static_cast<float>(i));
    d = unite(d, polygon(q, {{0, 0.95f}, {-0.3f, 0.6f}, {0.3f, 0.6f}}));
    // The shaft ends at 0.65, inside the arrowhead that starts at 0.6, while its round inner end
    // at 0.27 stays clear of the 0.2 dot.
    d = unite(d, capsule(q, {0, 0.35f}, {0, 0.65f}, 0.08f));
  }
  return d;
}

// A diagonal double arrow: "bigger".
float grow(Vec2 p) {
  // Turning the point by -45 degrees turns the picture the other way: the arrow runs from upper
  // left to lower right.
  const Vec2 q = rotated(p, -kPi / 4);
  float d = capsule(q, {0, -0.55f}, {0, 0.55f}, 0.11f);
  d = unite(d, polygon(q, {{0, 1.05f}, {-0.36f, 0.58f}, {0.36f, 0.58f}}));
  return unite(d, polygon(q, {{0, -1.05f}, {0.36f, -0.58f}, {-0.36f, -0.58f}}));
}

}  // namespace

// Compares in enum order, case included; an unknown name gives nullopt, which IconAtlas::forIcon
// turns into null.
std::optional<IconKind> iconNamed(std::string_view name) {
  for (int i = 0; i < kIconKindCount; ++i)
    if (kIconNames[i] == name) return static_cast<IconKind>(i);
  return std::nullopt;
}

// No range check: the kind must be one of the enumerators. The view points at a string literal, so
// it stays valid.
std::string_view iconName(IconKind kind) { return kIconNames[static_cast<int>(kind)]; }

Color iconNaturalColor(IconKind kind) {
  switch (kind) {
    case IconKind::coin: return {1.0f, 0.8f, 0.2f, 1};
    case IconKind::gem: return {0.35f, 0.85f, 1.0f, 1};
    case IconKind::star: return {1.0f, 0.85f, 0.25f, 1};
    case IconKind::chest: return {0.72f, 0.45f, 0.2f, 1};
    case IconKind::check: return {0.35f, 0.85f, 0.4f, 1};
    case IconKind::close: return {0.95f, 0.35f, 0.3f, 1};
    case IconKind::heart: return {0.95f, 0.3f, 0.4f, 1};
    case IconKind::nuke: return {1.0f, 0.85f, 0.1f, 1};
    case IconKind::bolt: return {1.0f, 0.9f, 0.3f, 1};
    case IconKind::trophy: return {1.0f, 0.78f, 0.25f, 1};
    case IconKind::gift: return {0.9f, 0.35f, 0.55f, 1};
    case IconKind::tornado: return {0.75f, 0.8f, 0.9f, 1};
    // Kinds without a colour of their own, such as the arrows and the lock, are white; a newly
    // added kind lands here too.
    default: return Color::white();
  }
}

// Runs for every texel of a cell, 64 x 64 = 4096 times per icon, and the polygon shapes build
// their vertex lists anew on each call.
float iconDistance(IconKind kind, Vec2 p) {
  switch (kind) {
    // The absolute value of a circle's distance, less t, is a ring of half-width t. Here it spans
    // 0.60 to 0.72 and is cut out as a groove: at radius 0.66 the result is max(-0.26, 0.06),
    // outside.
    case IconKind::coin: return cut(circle(p, {0, 0}, 0.92f), std::abs(circle(p, {0, 0}, 0.66f)) - 0.06f);
    case IconKind::gem: return polygon(p, {{-0.9f, 0.3f}, {-0.5f, 0.75f}, {0.5f, 0.75f}, {0.9f, 0.3f}, {0, -0.9f}});
    case IconKind::star: return polygon(p, starPoints(5, 0.95f, 0.42f, {0, -0.04f}));
    case IconKind::lock: {
      // 0.2 - p.y is negative only above y = 0.2, so max keeps just the upper part of the ring.
      const float shackle = std::max(std::abs(circle(p, {0, 0.22f}, 0.42f)) - 0.12f, 0.2f - p.y);
      return unite(shackle, box(p, {0, -0.35f}, {0.68f, 0.5f}, 0.12f));
    }
    case IconKind::chest: {
      const float body = box(p, {0, -0.05f}, {0.9f, 0.68f}, 0.16f);
      // The seam's box is wider than the body (0.92 against 0.9), so the cut runs out through both
      // sides.
      return cut(cut(body, box(p, {0, 0.12f}, {0.92f, 0.05f})), box(p, {0, -0.02f}, {0.12f, 0.16f}, 0.04f));
    }
    // Subtracting a constant moves the edge outwards by that much and rounds the corners.
    case IconKind::play: return polygon(p, {{-0.55f, -0.8f}, {0.85f, 0}, {-0.55f, 0.8f}}) - 0.04f;
    case IconKind::pause: return unite(box(p, {-0.36f, 0}, {0.2f, 0.8f}, 0.06f), box(p, {0.36f, 0}, {0.2f, 0.8f}, 0.06f));
    case IconKind::close: return unite(capsule(p, {-0.7f, -0.7f}, {0.7f, 0.7f}, 0.16f), capsule(p, {-0.7f, 0.7f}, {0.7f, -0.7f}, 0.16f));
    case IconKind::check: return unite(capsule(p, {-0.75f, 0.02f}, {-0.25f, -0.5f}, 0.16f), capsule(p, {-0.25f, -0.5f}, {0.78f, 0.62f}, 0.16f));
    case IconKind::gear: return gear(p);
    case IconKind::music:
      return unite(unite(circle(p, {-0.32f, -0.56f}, 0.3f), box(p, {-0.06f, 0.12f}, {0.07f, 0.7f})),
                   capsule(p, {-0.06f, 0.78f}, {0.55f, 0.38f}, 0.1f));
    case IconKind::sound: {
      const float speaker = polygon(p, {{-0.9f, -0.3f}, {-0.5f, -0.3f}, {0.05f, -0.8f}, {0.05f, 0.8f}, {-0.5f, 0.3f}, {-0.9f, 0.3f}});
      const float wave = std::max(std::abs(circle(p, {0.0f, 0}, 0.62f)) - 0.08f, 0.28f - p.x);
      const float wave2 = std::max(std::abs(circle(p, {0.0f, 0}, 0.9f)) - 0.08f, 0.4f - p.x);
      // The height limit applies to the waves alone; the speaker, which reaches 0.8, is joined
      // afterwards and keeps its full height.
      return unite(speaker, std::max(unite(wave, wave2), std::abs(p.y) - 0.62f));
    }
    case IconKind::clock:
      return unite(std::abs(circle(p, {0, 0}, 0.8f)) - 0.1f,
                   unite(capsule(p, {0, 0}, {0, 0.55f}, 0.08f), capsule(p, {0, 0}, {0.38f, -0.12f}, 0.08f)));
    case IconKind::bolt:
      return polygon(p, {{0.15f, 0.95f}, {-0.6f, -0.1f}, {-0.05f, -0.1f}, {-0.2f, -0.95f}, {0.6f, 0.15f}, {0.05f, 0.15f}});
    case IconKind::nuke: return nuke(p);
    case IconKind::heart: return heart(p);
    case IconKind::tornado: return tornado(p);
    case IconKind::arrowLeft: return polygon(p, {{-0.85f, 0}, {-0.05f, 0.75f}, {-0.05f, 0.3f}, {0.8f, 0.3f}, {0.8f, -0.3f}, {-0.05f, -0.3f}, {-0.05f, -0.75f}});
    case IconKind::arrowRight: return polygon(p, {{0.85f, 0}, {0.05f, 0.75f}, {0.05f, 0.3f}, {-0.8f, 0.3f}, {-0.8f, -0.3f}, {0.05f, -0.3f}, {0.05f, -0.75f}});
    case IconKind::plus: return unite(box(p, {0, 0}, {0.8f, 0.2f}, 0.06f), box(p, {0, 0}, {0.2f, 0.8f}, 0.06f));
    case IconKind::trophy: {
      const float cup = unite(box(p, {0, 0.45f}, {0.55f, 0.4f}, 0.1f), circle(p, {0, 0.12f}, 0.55f));
      const float handles = std::abs(circle(p, {0, 0.45f}, 0.72f)) - 0.08f;
      const float stem = unite(box(p, {0, -0.5f}, {0.12f, 0.2f}), box(p, {0, -0.8f}, {0.45f, 0.1f}, 0.04f));
      return unite(unite(cup, std::max(handles, -p.y + 0.25f)), stem);
    }
    case IconKind::home:
      // The door reaches down to -0.9, past the wall's bottom at -0.88, so it opens through the
      // floor line. The roof is united after that cut.
      return unite(polygon(p, {{-0.95f, 0.05f}, {0, 0.9f}, {0.95f, 0.05f}}), cut(box(p, {0, -0.4f}, {0.62f, 0.48f}), box(p, {0, -0.58f}, {0.18f, 0.32f})));
    case IconKind::shop:
      return unite(box(p, {0, -0.25f}, {0.75f, 0.6f}, 0.1f), std::max(std::abs(circle(p, {0, 0.35f}, 0.38f)) - 0.09f, 0.3f - p.y));
    case IconKind::disc: return circle(p, {0, 0}, 0.9f);
    case IconKind::ring: return std::abs(circle(p, {0, 0}, 0.78f)) - 0.14f;
    case IconKind::list: {
      float d = 1e9f;
      for (float y : {0.55f, 0.0f, -0.55f}) {
        d = unite(d, circle(p, {-0.72f, y}, 0.14f));
        d = unite(d, capsule(p, {-0.35f, y}, {0.8f, y}, 0.11f));
      }
      return d;
    }
    case IconKind::gift: {
      const float body = unite(box(p, {0, -0.3f}, {0.72f, 0.55f}, 0.06f), box(p, {0, 0.35f}, {0.85f, 0.16f}, 0.04f));
      const float bows = unite(circle(p, {-0.25f, 0.68f}, 0.2f), circle(p, {0.25f, 0.68f}, 0.2f));
      // Cut last, so the ribbon's upright strip crosses the box, the lid and the inner edges of
      // both bows.
      return cut(unite(body, bows), unite(box(p, {0, -0.1f}, {0.09f, 0.9f}), box(p, {0, 0.18f}, {0.9f, 0.03f})));
    }
    case IconKind::drag: return drag(p);
    case IconKind::grow: return grow(p);
  }
  // Reached only by a value outside the enumerators, since each has a case above; it draws the
  // same disc as IconKind::disc.
  return circle(p, {0, 0}, 0.9f);
}

}  // namespace ww
