// What each graphics quality level costs and shows: the 3D scene's resolution
// as a fraction of the window and how it is stretched onto it, the kind of shadows, and the share of live
// particles that are drawn, with a ceiling on the particles pulled round a
// target (wreckage swept into the tornado) however much is wrecked at once. Levels are the app's indices (0 Low, 1 Medium,
// 2 High); anything out of range draws as the nearest level.
#pragma once

namespace ww {

enum class ShadowMode {
  none,    // no shadows at all
  planar,  // casters flattened onto the ground along the light, one stencilled layer
  mapped,  // a depth map from the light, filtered, on every surface
};

struct QualityProfile {
  int level = 1;
  float resolutionScale = 0.85f;  // 3D scene pixels per window pixel, each axis
  // A smaller scene stretched with linear filtering; false: each window pixel
  // takes its nearest scene pixel (half the stretch's cost on a software
  // rasteriser, and sharper, with uneven steps on thin slanted lines).
  bool smoothStretch = true;
  ShadowMode shadows = ShadowMode::planar;
  float particleBudget = 0.6f;    // fraction of each emitter's live particles drawn
  int attractedParticles = 1500;  // at most this many attracted particles a frame

  static QualityProfile forLevel(int level);
};

}  // namespace ww
