// The objects that run a match on a map: the follow camera, the tornado
// (tagged "Player": trigger, growth, a spinning funnel of stacked cones with
// particle layers and dust round its foot, and the solid body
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
    Json children = Json::array({funnelShell(),
                                 funnelLayer("funilBase", "FunilBase", 0.5, "#5D6670", 40, 0.7, 12, 2.5),
                                 funnelLayer("funilMeio", "FunilMeio", 2.8, "#6E7A86", 34, 1.2, 18, 2.5),
                                 funnelLayer("funilTopo", "FunilTopo", 5.0, "#8894A0", 28, 1.8, 20, 2),
                                 debrisRing(), body});
    return {{"id", "tornado"}, {"name", "Tornado"}, {"tag", "Player"}, {"position", vec3(start.x, 0, start.z)},
            {"scale", 0.5},
            {"components", Json::array({trigger, {{"type", "Rigidbody"}}, player, effects})},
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
  // The funnel's solid look: inverted cones stacked from a narrow dark foot
  // to a wide pale top, each a little off the axis so the spin makes the
  // column wobble. A child of the tornado, so it grows with it.
  static Json funnelShell() {
    struct Shell {
      const char* name;
      double bottom, top, width, offsetX;
      const char* color;
    };
    static constexpr Shell kShells[] = {{"Pe", 0, 2.4, 1.3, 0.1, "#3E4752E0"},
                                        {"Corpo", 1.3, 4.6, 2.5, -0.15, "#4B5561D0"},
                                        {"Ombro", 3.2, 6.6, 3.6, 0.15, "#5A6571C0"},
                                        {"Copa", 5.0, 8.0, 4.6, 0, "#6B7682A8"}};
    Json shells = Json::array();
    for (const Shell& shell : kShells) {
      const double height = shell.top - shell.bottom;
      Json cone = {{"type", "MeshRenderer"}, {"mesh", "cone"}, {"color", shell.color}, {"castsShadows", false},
                   {"meshOffset", vec3(shell.offsetX, shell.bottom + height / 2, 0)}, {"meshRotation", vec3(180, 0, 0)},
                   {"meshScale", vec3(shell.width, height, shell.width)}};
      shells.push_back({{"name", std::string("Funil") + shell.name}, {"components", Json::array({cone})}});
    }
    // A dark core so the column reads as solid through the paler shells.
    Json core = {{"type", "MeshRenderer"}, {"mesh", "cylinder"}, {"color", "#2E363FD0"}, {"castsShadows", false},
                 {"meshOffset", vec3(0, kTornadoHeight / 2, 0)}, {"meshScale", vec3(0.5, kTornadoHeight, 0.5)}};
    shells.push_back({{"name", "FunilNucleo"}, {"components", Json::array({core})}});
    Json spin = {{"type", "ObjectRotator"}, {"rotateX", false}, {"rotateY", true}, {"rotateZ", false},
                 {"veloRotacao", 400}};
    return {{"id", "funilMalha"}, {"name", "FunilMalha"}, {"components", Json::array({spin})}, {"children", shells}};
  }

  // Dirt and scraps thrown round the foot of the funnel.
  static Json debrisRing() {
    Json debris = ParticleRecipes::funnel("#6D5A48", 30, 1.0, 60, 2.5);
    debris["lifetime"] = 1.0;
    debris["startSize"] = 0.45;
    return {{"id", "poeiraBase"}, {"name", "PoeiraBase"}, {"position", vec3(0, 0.2, 0)}, {"rotation", vec3(-90, 0, 0)},
            {"components", Json::array({debris})}};
  }

  static Json funnelLayer(const std::string& id, const std::string& name, double height, const std::string& color,
                          double rate, double radius, double angle, double speed) {
    return {{"id", id}, {"name", name}, {"position", vec3(0, height, 0)}, {"rotation", vec3(-90, 0, 0)},
            {"components", Json::array({ParticleRecipes::funnel(color, rate, radius, angle, speed)})}};
  }

  const MapProfile& profile_;
  const CityLayout& layout_;
};

}  // namespace citygen
