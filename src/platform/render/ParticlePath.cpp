// The particle paths. The fractions come from a 64-bit mix of the serial
// and a channel, so neighbouring serials land far apart.
#include "platform/render/ParticlePath.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kPi = 3.14159265358979f;
// Keeps the whirl finite near the axis: at speed 2 it turns at most 8 radians a second.
constexpr float kMinimumWhirlRadius = 0.25f;

// Each step can be undone, so two different inputs never mix to the same value.
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

Vec3 onUnitSphere(float u, float v) {
  // Drawing z evenly spreads directions evenly over the sphere; drawing the polar angle evenly
  // would crowd the poles.
  const float z = 1 - 2 * u;
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  const float azimuth = 2 * kPi * v;
  return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

Vec3 conePosition(const ParticleShapeSettings& s, uint64_t serial, float age) {
  // The square root spreads starts evenly by area: a quarter of them fall within half the radius,
  // which holds a quarter of the disc.
  const float discRadius = s.radius * std::sqrt(ParticlePath::fraction(serial, 0));
  const float discAngle = 2 * kPi * ParticlePath::fraction(serial, 1);
  const Vec3 start(discRadius * std::cos(discAngle), discRadius * std::sin(discAngle), 0);
  const float cosLimit = std::cos(s.angleDegrees * kPi / 180.0f);
  // The cosine is drawn evenly, not the angle, so directions do not bunch round the axis. With a
  // half-angle of 60 degrees, a fraction of 0.5 gives a cosine of 0.75, a tilt of about 41
  // degrees.
  const float cosTilt = 1 - ParticlePath::fraction(serial, 2) * (1 - cosLimit);
  const float sinTilt = std::sqrt(std::max(0.0f, 1 - cosTilt * cosTilt));
  const float azimuth = 2 * kPi * ParticlePath::fraction(serial, 3);
  const Vec3 direction(sinTilt * std::cos(azimuth), sinTilt * std::sin(azimuth), cosTilt);
  return start + direction * (s.speed * age);
}

Vec3 spherePosition(const ParticleShapeSettings& s, uint64_t serial, float age) {
  const Vec3 direction = onUnitSphere(ParticlePath::fraction(serial, 0), ParticlePath::fraction(serial, 1));
  // The cube root does the same by volume: a fraction of 0.125 starts at half the radius.
  const float startRadius = s.radius * std::cbrt(ParticlePath::fraction(serial, 2));
  return direction * (startRadius + s.speed * age);
}

Vec3 funnelPosition(const ParticleShapeSettings& s, uint64_t serial, float age) {
  const float height = s.speed * age;
  // Held to 80 degrees because the tangent grows without bound towards 90.
  const float spread = std::tan(std::min(std::abs(s.angleDegrees), 80.0f) * kPi / 180.0f);
  const float jitter = 0.8f + 0.4f * ParticlePath::fraction(serial, 1);
  const float radius = (s.radius + height * spread) * jitter;
  const float whirl = s.speed / std::max(radius, kMinimumWhirlRadius);  // radians per second, same rim speed
  const float azimuth = 2 * kPi * ParticlePath::fraction(serial, 0) + whirl * age;
  return {radius * std::cos(azimuth), radius * std::sin(azimuth), height};
}

}  // namespace

float ParticlePath::pullShare(float pullSeconds, float age) {
  // No pull time means the particle rides the orbit from birth; this also keeps zero out of the
  // division.
  if (!(pullSeconds > 0)) return 1;
  const float t = std::clamp(age / pullSeconds, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Vec3 ParticlePath::orbitOffset(const ParticleOrbit& orbit, uint64_t serial, float age, float lifeShare,
                               float targetScale) {
  const float scale = std::abs(targetScale);
  // Each serial starts at its own height, from 0.1 to 0.4 of the rise, and climbs 0.6 over its
  // life, so the orbit is filled at several levels at once.
  const float climb = std::clamp(0.1f + 0.3f * fraction(serial, 8) + 0.6f * lifeShare, 0.0f, 1.0f);
  const float height = orbit.rise * scale * climb;
  const float taper = 0.35f + 0.65f * climb;
  const float radius = orbit.radius * scale * taper * (0.8f + 0.4f * fraction(serial, 9));
  const float azimuth = 2 * kPi * (fraction(serial, 10) + orbit.turnsPerSecond * age);
  return {radius * std::cos(azimuth), height, radius * std::sin(azimuth)};
}

Vec4 ParticlePath::tumble(uint64_t serial, float age) {
  const Vec3 axis = onUnitSphere(fraction(serial, 12), fraction(serial, 13));
  const float turnsPerSecond = 0.6f + 1.4f * fraction(serial, 14);
  const float angle = 2 * kPi * (fraction(serial, 11) + turnsPerSecond * age);
  return {axis, angle};
}

Vec3 ParticlePath::chunkProportions(uint64_t serial) {
  // The second side stays below 0.75 and the third below 1, so x remains the longest, as the
  // chunk's sizing expects.
  return {1.0f, 0.3f + 0.45f * fraction(serial, 15), 0.5f + 0.5f * fraction(serial, 16)};
}

float ParticlePath::fraction(uint64_t serial, uint32_t channel) {
  // The added 1 keeps serial 0 on channel 0 from feeding zero to mix(), which would return zero.
  const uint64_t bits = mix(serial * 0x9e3779b97f4a7c15ull + channel + 1);
  // Only the top 24 bits are kept because a float holds them exactly; with more, the largest
  // values could round up to 1 and break the half-open range.
  return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

Vec3 ParticlePath::localPosition(const ParticleShapeSettings& settings, uint64_t serial, float age) {
  switch (settings.shape) {
    case ParticleShape::cone: return conePosition(settings, serial, age);
    case ParticleShape::sphere: return spherePosition(settings, serial, age);
    case ParticleShape::funnel: return funnelPosition(settings, serial, age);
  }
  // Reached only by a shape value outside the three cases, which then moves as a cone.
  return conePosition(settings, serial, age);
}

}  // namespace ww
