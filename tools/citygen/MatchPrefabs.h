// The templates the match spawns: the two pick-ups (a spinning clock and a
// spinning bomb, each with a trigger), the time pick-up's sparkle, the
// nuke's blast (a trigger sphere tagged "bombaAtomica" that swells to full
// size and wrecks whatever it meets in the 3 s the tornado lets it live),
// and the exploding barrel with its blast and the scraps it leaves.
#pragma once
#include "JsonBits.h"
#include "ParticleRecipes.h"

namespace citygen {

class MatchPrefabs {
 public:
  static constexpr double kNukeRadius = 22;
  static constexpr double kNukeGrowSeconds = 0.8;

  static Json timePickup() {
    Json icon = {{"id", "icone"}, {"name", "Relogio"}, {"position", vec3(0, 1.2, 0)},
                 {"components", Json::array({mesh("cylinder", "#29B6F6", {1.4, 0.3, 1.4}, {90, 0, 0}),
                                             spinner(false, true, false, 140)})},
                 {"children", Json::array({{{"name", "Ponteiro"}, {"position", vec3(0, 0.2, -0.2)},
                                            {"components", Json::array({mesh("box", "#FFFFFF", {0.12, 0.5, 0.08})})}}})}};
    return pickup("PowerUpTempo", "time", icon, "#81D4FA");
  }

  static Json nukePickup() {
    Json icon = {{"id", "icone"}, {"name", "Bomba"}, {"position", vec3(0, 1.2, 0)},
                 {"components", Json::array({mesh("sphere", "#FDD835", {1.2, 1.2, 1.2}), spinner(false, true, false, 140)})},
                 {"children", Json::array({{{"name", "Faixa"},
                                            {"components", Json::array({mesh("cylinder", "#212121", {1.3, 0.3, 1.3})})}}})}};
    return pickup("PowerUpNuke", "atomica", icon, "#FFEE58");
  }

  static Json timeBurst() {
    return {{"name", "EfeitoTempo"},
            {"components", Json::array({ParticleRecipes::blast("#4FC3F7", 40, 3, 0.35)})}};
  }

  static Json nukeBlast() {
    Json sphere = {{"type", "SphereCollider"}, {"isTrigger", true}, {"moves", true}, {"radius", kNukeRadius}};
    Json fireball = mesh("sphere", "#FF704366", {kNukeRadius * 2, kNukeRadius * 2, kNukeRadius * 2});
    // The blast swells from nothing to full size, so the wreckage spreads outwards.
    Json grow = {{"type", "TweenerAnimation"}, {"tipoAnim", "easeOutCubic"}, {"delayOfAnim", 0},
                 {"durationOfAnim", kNukeGrowSeconds}, {"growAnimation", true}};
    return {{"name", "ExplosaoNuke"}, {"tag", "bombaAtomica"},
            {"components", Json::array({sphere, grow, fireball,
                                        ParticleRecipes::blast("#FF7043", 160, kNukeRadius, 2.5), nukeJolt()})},
            {"children", Json::array({{{"name", "Cogumelo"}, {"position", vec3(0, kNukeRadius * 0.6, 0)},
                                       {"components", Json::array({ParticleRecipes::smoke(kNukeRadius)})}}})}};
  }

  // The nuke's jolt: the heaviest shake in the game, and a buzz.
  static Json nukeJolt() {
    return {{"type", "ImpactShake"}, {"strength", 2.2}, {"duration", 1.2}, {"vibrate", true}};
  }

  // A barrel that blows up when the tornado's body hits it.
  static Json barrel() {
    Json solid = {{"type", "BoxCollider"}, {"center", vec3(0, 0.65, 0)}, {"size", vec3(1.0, 1.3, 1.0)}};
    Json body = mesh("cylinder", "#C62828", {0.9, 1.3, 0.9});
    body["meshOffset"] = vec3(0, 0.65, 0);
    body["secondaryColor"] = "#FFEB3B";
    body["detail"] = "stripes";
    Json script = {{"type", "DestroyObjectScript"},
                   {"EfeitosExplosao", Json::array({idRef("explosaoBarril")})},
                   {"PosExplosao", Json::array({idRef("destrocoBarril"), idRef("destrocoBarril"), idRef("destrocoBarril")})}};
    return {{"name", "Barril"}, {"components", Json::array({solid, body, script})}};
  }

  static Json barrelBlast() {
    return {{"name", "ExplosaoBarril"},
            {"components", Json::array({ParticleRecipes::blast("#FF9800", 70, 4, 0.8)})},
            {"children", Json::array({{{"name", "Fumaca"}, {"components", Json::array({ParticleRecipes::smoke(3)})}}})}};
  }

  static Json barrelScrap() {
    Json scrap = mesh("box", "#5D4037", {0.6, 0.25, 0.4});
    scrap["meshOffset"] = vec3(0, 0.12, 0);
    return {{"name", "DestrocoBarril"}, {"components", Json::array({scrap})}};
  }

  static Json mesh(const std::string& kind, const std::string& color, V3 scale, V3 rotation = {}) {
    Json m = {{"type", "MeshRenderer"}, {"mesh", kind}, {"color", color}};
    if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) m["meshRotation"] = vec3(rotation);
    m["meshScale"] = vec3(scale);
    return m;
  }

  static Json spinner(bool x, bool y, bool z, double degreesPerSecond) {
    return {{"type", "ObjectRotator"}, {"rotateX", x}, {"rotateY", y}, {"rotateZ", z}, {"veloRotacao", degreesPerSecond}};
  }

 private:
  static Json pickup(const std::string& name, const std::string& tag, Json icon, const std::string& glow) {
    Json trigger = {{"type", "SphereCollider"}, {"isTrigger", true}, {"center", vec3(0, 0.7, 0)}, {"radius", 1.5}};
    Json sparkle = {{"name", "Brilho"}, {"position", vec3(0, 1.2, 0)},
                    {"components", Json::array({ParticleRecipes::sparkle(glow)})}};
    return {{"name", name}, {"tag", tag}, {"components", Json::array({trigger})},
            {"children", Json::array({std::move(icon), sparkle})}};
  }
};

}  // namespace citygen
