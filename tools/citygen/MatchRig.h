// The objects that run a match on a map: the follow camera, the tornado
// (tagged "Player": trigger, growth, particle funnel, and the solid body
// tagged "tornado" that sets off barrels), the timed-match or time-attack
// managers, start points and pick-up places, the pause handler and the
// one-shot sound emitter.
#pragma once
#include <string>
#include <vector>

#include "CityLayout.h"
#include "JsonBits.h"
#include "MapProfile.h"
#include "ParticleRecipes.h"

namespace citygen {

class MatchRig {
 public:
  static constexpr double kTornadoRadius = 2.0;  // at scale 1; the tornado starts at 0.5
  static constexpr double kTornadoHeight = 7;
  static constexpr double kStartSpeed = 6;

  MatchRig(const MapProfile& profile, const CityLayout& layout) : profile_(profile), layout_(layout) {}

  Json camera() const {
    const CityLayout::Spot start = layout_.startPoints().front();
    Json cam = {{"type", "Camera"}, {"fieldOfView", 55}, {"nearClip", 0.5}, {"farClip", 1600},
                {"clearColor", "#87BFEA"}, {"follow", idRef("tornado")}, {"followDistance", 20}, {"followHeight", 26}};
    return {{"id", "camera"}, {"name", "CameraPrincipal"}, {"position", vec3(start.x, 26, start.z - 20)},
            {"rotation", vec3(50, 0, 0)}, {"components", Json::array({cam})}};
  }

  Json tornado() const {
    const CityLayout::Spot start = layout_.startPoints().front();
    Json trigger = {{"type", "CylinderCollider"}, {"isTrigger", true}, {"center", vec3(0, kTornadoHeight / 2, 0)},
                    {"radius", kTornadoRadius}, {"height", kTornadoHeight}};
    Json funnelMesh = {{"type", "MeshRenderer"}, {"mesh", "cone"}, {"color", "#9E9E9E70"}, {"castsShadows", false},
                       {"meshOffset", vec3(0, kTornadoHeight / 2, 0)}, {"meshRotation", vec3(180, 0, 0)},
                       {"meshScale", vec3(kTornadoRadius * 2, kTornadoHeight, kTornadoRadius * 2)}};
    Json player = {{"type", "PlayerTornado"},       {"playerTF", idRef("tornado")},
                   {"explosaoNuke", idRef("explosaoNuke")}, {"explosaoTimer", idRef("efeitoTempo")},
                   {"somNuke", "pickup_nuke"},        {"somTimer", "pickup_time"},
                   {"velocidadePlayer", kStartSpeed}};
    Json effects = {{"type", "ParticleEffectsTornado"},
                    {"particulas", Json::array({idRef("funilBase"), idRef("funilMeio"), idRef("funilTopo")})},
                    {"playerTF", idRef("tornado")}};
    Json body = {{"id", "corpoTornado"}, {"name", "CorpoTornado"}, {"tag", "tornado"},
                 {"components", Json::array({{{"type", "CylinderCollider"}, {"center", vec3(0, kTornadoHeight / 2, 0)},
                                              {"radius", kTornadoRadius * 0.75}, {"height", kTornadoHeight}},
                                             {{"type", "Rigidbody"}}})}};
    Json children = Json::array({funnelLayer("funilBase", "FunilBase", 0.6, "#8D7B68", 14, 0.9, 10, 3),
                                 funnelLayer("funilMeio", "FunilMeio", 3.2, "#A1887F", 12, 1.5, 20, 4),
                                 funnelLayer("funilTopo", "FunilTopo", 6.0, "#BCAAA4", 10, 2.4, 30, 5), body});
    return {{"id", "tornado"}, {"name", "Tornado"}, {"tag", "Player"}, {"position", vec3(start.x, 0, start.z)},
            {"scale", 0.5},
            {"components", Json::array({trigger, {{"type", "Rigidbody"}}, funnelMesh, player, effects})},
            {"children", children}};
  }

  // The match managers; the screens they drive are built by HudBuilder with
  // the ids used here.
  Json matchManager() const {
    Json score = {{"type", "PontuacaoScript"},
                  {"TelaGamePlay", idRef("telaGamePlay")},
                  {"TelaGameOver", idRef("telaGameOver")},
                  {"imgDoubleCoin", idRef("imgDoubleCoin")},
                  {"imgFillPontuacao", idRef("imgFillPontuacao")},
                  {"txtPontuacao", idRef("txtPontuacao")},
                  {"txtTimer", idRef("txtTimer")},
                  {"txtPontuacaoGameOver", idRef("txtPontuacaoGameOver")},
                  {"txtMoedasGameOver", idRef("txtMoedasGameOver")},
                  {"isTimerGamePlay", !profile_.timed},
                  {"countDownSound", "countdown_beep"}};
    if (!profile_.timed) score["nomeMapa"] = profile_.recordKey;
    Json components = Json::array();
    if (profile_.timed) {
      components.push_back({{"type", "GameManagerScript"},
                            {"TelaGamePlay", idRef("telaGamePlay")},
                            {"TelaGameOver", idRef("telaGameOver")},
                            {"TelaTutorial", idRef("telaTutorial")},
                            {"imgDoubleCoin", idRef("imgDoubleCoin")},
                            {"txtTimer", idRef("txtTimer")},
                            {"txtPontuacaoGameOver", idRef("txtPontuacaoGameOver")},
                            {"txtMoedasGameOver", idRef("txtMoedasGameOver")},
                            {"imgFillPontos", idRef("imgFillPontos")},
                            {"countDownSound", "countdown_beep"},
                            {"tempoPadraoFase", profile_.matchSeconds},
                            {"multiplicadorCoinsFase", profile_.coinFactor},
                            {"faseMomentoGameOver", profile_.recordKey}});
    }
    components.push_back(score);
    return {{"id", "partida"}, {"name", "Partida"}, {"components", components}};
  }

  Json startPoints() const {
    Json points = Json::array(), children = Json::array();
    const auto& starts = layout_.startPoints();
    for (size_t n = 0; n < starts.size(); ++n) {
      const std::string id = "inicio" + std::to_string(n);
      points.push_back(idRef(id));
      children.push_back({{"id", id}, {"name", "Inicio" + std::to_string(n)}, {"position", vec3(starts[n].x, 0, starts[n].z)}});
    }
    Json spawner = {{"type", "SpawnPointsGame"}, {"player", idRef("tornado")},
                    {"rotacoesPossiveis", Json::array({0, 90, 180, 270})}, {"Spawnpoints", points}};
    return {{"id", "pontosDeInicio"}, {"name", "PontosDeInicio"}, {"components", Json::array({spawner})},
            {"children", children}};
  }

  Json pickupSpawner() const {
    Json places = Json::array(), children = Json::array();
    const auto& spots = layout_.pickupPlaces();
    for (size_t n = 0; n < spots.size(); ++n) {
      const std::string id = "localPowerUp" + std::to_string(n);
      places.push_back(idRef(id));
      children.push_back({{"id", id}, {"name", "LocalPowerUp" + std::to_string(n)},
                          {"position", vec3(spots[n].x, 0, spots[n].z)}});
    }
    Json spawner = {{"type", "PowerUpSpawner"}, {"PowerUpTempo", idRef("pickupTempo")},
                    {"PowerUpNuke", idRef("pickupNuke")}, {"spawnLocations", places}};
    return {{"id", "powerUps"}, {"name", "PowerUps"}, {"components", Json::array({spawner})}, {"children", children}};
  }

  static Json pause() { return {{"id", "pausa"}, {"name", "Pausa"}, {"components", Json::array({{{"type", "PauseScript"}}})}}; }

  static Json soundManager() {
    return {{"id", "soundManager"}, {"name", "SoundManager"},
            {"components", Json::array({{{"type", "AudioSource"}, {"volume", 1}, {"playOnAwake", false}},
                                        {{"type", "SoundManager"}, {"SelectSound", "click"}, {"CancelSound", "cancel"}}})}};
  }

 private:
  static Json funnelLayer(const std::string& id, const std::string& name, double height, const std::string& color,
                          double rate, double radius, double angle, double speed) {
    return {{"id", id}, {"name", name}, {"position", vec3(0, height, 0)}, {"rotation", vec3(-90, 0, 0)},
            {"components", Json::array({ParticleRecipes::funnel(color, rate, radius, angle, speed)})}};
  }

  const MapProfile& profile_;
  const CityLayout& layout_;
};

}  // namespace citygen
