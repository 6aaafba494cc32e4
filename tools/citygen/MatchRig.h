// The objects that run a match on a map: the follow camera, the tornado
// (tagged "Player": trigger, growth, one spinning funnel of stacked cones
// with particle layers per skin, of which the worn one shows, dust round its
// foot, and the solid body tagged "tornado" that sets off barrels), the timed-match or time-attack
// managers, start points and pick-up places, the pause handler and the
// one-shot sound emitter.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../shared/SkinLooks.h"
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
    Json layers = Json::array(), skinModels = Json::array(), children = Json::array();
    for (size_t n = 0; n < skins::all().size(); ++n) {
      const std::string index = std::to_string(n);
      for (const char* layer : {"funilBase", "funilMeio", "funilTopo"}) layers.push_back(idRef(layer + index));
      skinModels.push_back(idRef("skinTornado" + index));
      children.push_back(skinModel(static_cast<int>(n), skins::all()[n]));
    }
    // Every skin rides along; the selection shows the worn one before the
    // first frame is drawn.
    Json wornSkin = {{"type", "SelecionadorTornadosMenu"}, {"Tornados", skinModels}, {"precos", skins::prices()},
                     {"isMenu", false}};
    Json effects = {{"type", "ParticleEffectsTornado"}, {"particulas", layers}, {"playerTF", idRef("tornado")}};
    Json body = {{"id", "corpoTornado"}, {"name", "CorpoTornado"}, {"tag", "tornado"},
                 {"components", Json::array({{{"type", "CylinderCollider"}, {"center", vec3(0, kTornadoHeight / 2, 0)},
                                              {"radius", kTornadoRadius * 0.75}, {"height", kTornadoHeight}},
                                             {{"type", "Rigidbody"}}})}};
    children.push_back(debrisRing());
    children.push_back(dustSkirt());
    children.push_back(body);
    return {{"id", "tornado"}, {"name", "Tornado"}, {"tag", "Player"}, {"position", vec3(start.x, 0, start.z)},
            {"scale", 0.5},
            {"components", Json::array({trigger, {{"type", "Rigidbody"}}, player, effects, wornSkin})},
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
  // One skin's tornado: the spinning funnel and its three layers of
  // whirling particles, in the skin's colours. Only skin 0 starts active.
  static Json skinModel(int index, const skins::Skin& skin) {
    const std::string n = std::to_string(index);
    const skins::Look& look = skin.look;
    Json children = Json::array({funnelShell(n, look),
                                 funnelLayer("funilBase" + n, "FunilBase", 0.5, look.funnel, 40, 0.7, 12, 2.5),
                                 funnelLayer("funilMeio" + n, "FunilMeio", 2.8, look.funnelTop, 34, 1.2, 18, 2.5),
                                 funnelLayer("funilTopo" + n, "FunilTopo", 5.0, look.particles, 28, 1.8, 20, 2)});
    // Each growth shows at once: the whole look swells a little and eases back.
    Json pulse = {{"type", "GrowthPulse"}, {"swell", 0.12}, {"duration", 0.35}};
    Json model = {{"id", "skinTornado" + n}, {"name", "Skin" + skin.nameEn}, {"components", Json::array({pulse})},
                  {"children", children}};
    if (index != 0) model["active"] = false;
    return model;
  }

  // The funnel's solid look: inverted cones stacked from a narrow foot to a
  // wide top, each a little off the axis so the spin makes the column
  // wobble, round a core, with the skin's extra pieces. A child of the
  // tornado, so it grows with it.
  static Json funnelShell(const std::string& n, const skins::Look& look) {
    struct Shell {
      const char* name;
      double bottom, top, width, offsetX;
      bool upper;
      const char* alpha;
    };
    // The two lower cones are solid and cast the funnel's shadow, so the
    // column keeps a clear outline against roads and roofs at any size.
    static constexpr Shell kShells[] = {{"Pe", 0, 2.4, 1.3, 0.1, false, "FF"},
                                        {"Corpo", 1.3, 4.6, 2.5, -0.15, false, "FF"},
                                        {"Ombro", 3.2, 6.6, 3.6, 0.15, true, "C0"},
                                        {"Copa", 5.0, 8.0, 4.6, 0, true, "A8"}};
    Json parts = Json::array();
    for (const Shell& shell : kShells) {
      const double height = shell.top - shell.bottom;
      Json cone = mesh("cone", (shell.upper ? look.funnelTop : look.funnel) + shell.alpha,
                       vec3(shell.offsetX, shell.bottom + height / 2, 0), vec3(180, 0, 0),
                       vec3(shell.width, height, shell.width));
      if (look.striped) cone["detail"] = "stripes";
      if (!shell.upper) cone["castsShadows"] = true;
      parts.push_back({{"name", std::string("Funil") + shell.name}, {"components", Json::array({cone})}});
    }
    // The core reads the column as solid through the paler shells; a skin
    // with a glowing core shows it in its accent colour, wider.
    const bool glowing = look.extra == skins::Look::Extra::core;
    const double coreWidth = glowing ? 0.9 : 0.5;
    parts.push_back({{"name", "FunilNucleo"},
                     {"components", Json::array({mesh("cylinder", glowing ? look.accent + "F0" : darker(look.funnel) + "D0",
                                                       vec3(0, kTornadoHeight / 2, 0), vec3(0, 0, 0),
                                                       vec3(coreWidth, kTornadoHeight, coreWidth))})}});
    for (Json& extra : extras(look)) parts.push_back(std::move(extra));
    Json spin = {{"type", "ObjectRotator"}, {"rotateX", false}, {"rotateY", true}, {"rotateZ", false},
                 {"veloRotacao", 400}};
    return {{"id", "funilMalha" + n}, {"name", "FunilMalha"}, {"components", Json::array({spin})}, {"children", parts}};
  }

  // Rings round the funnel, or shards of ice or crystal circling it.
  static Json extras(const skins::Look& look) {
    Json parts = Json::array();
    if (look.extra == skins::Look::Extra::rings) {
      const double heights[] = {2.2, 4.4, 6.6}, widths[] = {2.4, 3.4, 4.8};
      for (int k = 0; k < 3; ++k)
        parts.push_back({{"name", "Anel" + std::to_string(k)},
                         {"components", Json::array({mesh("cylinder", look.accent + "B0", vec3(0, heights[k], 0), vec3(0, 0, 0),
                                                          vec3(widths[k], 0.14, widths[k]))})}});
    }
    if (look.extra == skins::Look::Extra::shards) {
      for (int k = 0; k < 6; ++k) {
        const double angle = k * 60.0, rad = angle * 3.14159265358979 / 180.0;
        const double radius = 2.0 + 0.5 * (k % 2), y = 2.5 + 1.2 * (k % 3);
        parts.push_back({{"name", "Estilhaco" + std::to_string(k)},
                         {"components", Json::array({mesh("cone", look.accent + "E8",
                                                          vec3(radius * std::cos(rad), y, radius * std::sin(rad)),
                                                          vec3(0, -angle, -70), vec3(0.4, 1.2, 0.4))})}});
      }
    }
    return parts;
  }

  static Json mesh(const std::string& kind, const std::string& color, Json offset, Json rotation, Json scale) {
    return {{"type", "MeshRenderer"}, {"mesh", kind},         {"color", color},       {"castsShadows", false},
            {"meshOffset", offset},   {"meshRotation", rotation}, {"meshScale", scale}};
  }

  // "#RRGGBB" at 45 % brightness.
  static std::string darker(const std::string& color) {
    char out[8];
    const unsigned long rgb = std::stoul(color.substr(1, 6), nullptr, 16);
    std::snprintf(out, sizeof out, "#%02lX%02lX%02lX", ((rgb >> 16) & 0xFF) * 45 / 100, ((rgb >> 8) & 0xFF) * 45 / 100,
                  (rgb & 0xFF) * 45 / 100);
    return out;
  }

  // Dirt and scraps thrown round the foot of the funnel.
  static Json debrisRing() {
    Json debris = ParticleRecipes::funnel("#6D5A48", 30, 1.0, 60, 2.5);
    debris["lifetime"] = 1.0;
    debris["startSize"] = 0.45;
    return {{"id", "poeiraBase"}, {"name", "PoeiraBase"}, {"position", vec3(0, 0.2, 0)}, {"rotation", vec3(-90, 0, 0)},
            {"components", Json::array({debris})}};
  }

  // A low ring of dust rolling out round the foot, wider than the funnel:
  // it marks where the tornado touches the ground and widens as it grows.
  static Json dustSkirt() {
    Json dust = ParticleRecipes::funnel("#9C8466", 36, 1.6, 82, 1.6);
    dust["lifetime"] = 1.3;
    dust["startSize"] = 1.1;
    dust["color"] = "#9C8466C0";
    return {{"id", "saiaPoeira"}, {"name", "SaiaPoeira"}, {"position", vec3(0, 0.1, 0)}, {"rotation", vec3(-90, 0, 0)},
            {"components", Json::array({dust})}};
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
