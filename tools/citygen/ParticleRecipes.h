// The particle systems the map uses, as scene-data components: bursts of
// dust, wreckage swept up into the tornado, lingering smoke, blasts, sparkles and the tornado's
// funnels. Sizes scale with the thing that emits them.
#pragma once
#include <algorithm>
#include <string>

#include "JsonBits.h"

namespace citygen {

class ParticleRecipes {
 public:
  // A one-off puff when something is wrecked; `extent` is its size in metres.
  static Json dust(const std::string& color, double extent) {
    const int burst = std::clamp(static_cast<int>(6 + extent * 3), 6, 80);
    return {{"type", "ParticleSystem"}, {"emissionRate", 0}, {"burstCount", burst}, {"looping", false},
            {"duration", 1}, {"lifetime", 1.2}, {"startSize", num(0.3 + extent * 0.12)},
            {"speed", num(2 + extent * 0.25)}, {"shape", "sphere"}, {"shapeRadius", num(0.3 + extent * 0.3)},
            {"color", color + "FF"}, {"endColor", color + "00"}};
  }

  // Pieces of a wrecked thing in its own colours, hard-edged chunks thrown
  // out and then drawn up and round the tornado (the camera's follow target),
  // tumbling, until they crumble away. Bigger things throw more and bigger pieces; the orbit is in
  // units of the tornado's size, so it hugs the funnel at every size.
  static Json wreckage(const std::string& color, const std::string& secondColor, const std::string& dustColor,
                       double extent) {
    const int pieces = std::clamp(static_cast<int>(4 + extent * 1.5), 4, 48);
    Json system = {{"type", "ParticleSystem"}, {"emissionRate", 0}, {"burstCount", pieces}, {"maxParticles", pieces},
                   {"looping", false}, {"duration", 1}, {"lifetime", 3.4},
                   {"startSize", num(std::clamp(0.14 + extent * 0.05, 0.14, 1.6))},
                   {"speed", num(2.5 + extent * 0.2)}, {"shape", "sphere"}, {"shapeRadius", num(0.2 + extent * 0.25)},
                   {"look", "chunk"}, {"color", color + "FF"}, {"endColor", dustColor + "00"},
                   {"attractToFollowTarget", true}, {"pullSeconds", 0.9}, {"orbitRadius", 2.4},
                   {"orbitTurnsPerSecond", 0.9}, {"orbitRise", 8}};
    if (!secondColor.empty()) system["secondaryColor"] = secondColor + "FF";
    return system;
  }

  // The cloud a building crumbles into as it sinks: dust rolling out low
  // from its whole footprint.
  static Json collapseDust(const std::string& color, double footprint) {
    const int burst = std::clamp(static_cast<int>(20 + footprint * 2), 20, 90);
    return {{"type", "ParticleSystem"}, {"emissionRate", num(burst * 0.8)}, {"burstCount", burst},
            {"maxParticles", burst * 3}, {"looping", false}, {"duration", 1.4}, {"lifetime", 2.0},
            {"startSize", num(1.0 + footprint * 0.12)}, {"speed", num(1.5 + footprint * 0.08)}, {"shape", "cone"},
            {"shapeAngle", 75}, {"shapeRadius", num(footprint * 0.5)},
            {"color", color + "E0"}, {"endColor", color + "00"}};
  }

  // Smoke rising from rubble for as long as the rubble lasts.
  static Json smoke(double extent) {
    return {{"type", "ParticleSystem"}, {"emissionRate", num(3 + extent * 0.5)}, {"looping", true},
            {"duration", 8}, {"lifetime", 2.5}, {"startSize", num(0.6 + extent * 0.1)}, {"speed", 1.5},
            {"shape", "cone"}, {"shapeAngle", 15}, {"shapeRadius", num(0.4 + extent * 0.25)},
            {"color", "#5A5A5AC0"}, {"endColor", "#8A8A8A00"}};
  }

  // A flash of fire and sparks.
  static Json blast(const std::string& color, int burst, double radius, double size) {
    return {{"type", "ParticleSystem"}, {"emissionRate", 0}, {"burstCount", burst}, {"maxParticles", burst + 10},
            {"looping", false}, {"duration", 1.5}, {"lifetime", 1.4}, {"startSize", num(size)},
            {"speed", num(radius * 1.2)}, {"shape", "sphere"}, {"shapeRadius", num(radius * 0.2)},
            {"color", color + "FF"}, {"endColor", "#40302000"}};
  }

  // A soft glow around a pick-up.
  static Json sparkle(const std::string& color) {
    return {{"type", "ParticleSystem"}, {"emissionRate", 6}, {"looping", true}, {"lifetime", 1.0},
            {"startSize", 0.25}, {"speed", 0.8}, {"shape", "sphere"}, {"shapeRadius", 0.8},
            {"color", color + "FF"}, {"endColor", color + "00"}};
  }

  // One layer of the tornado: a funnel of whirling dust.
  static Json funnel(const std::string& color, double rate, double radius, double angle, double speed) {
    return {{"type", "ParticleSystem"}, {"emissionRate", num(rate)}, {"maxParticles", 400}, {"looping", true},
            {"lifetime", 1.6}, {"startSize", 0.8}, {"speed", num(speed)}, {"shape", "funnel"},
            {"shapeAngle", num(angle)}, {"shapeRadius", num(radius)},
            {"color", color + "E0"}, {"endColor", color + "00"}};
  }
};

}  // namespace citygen
