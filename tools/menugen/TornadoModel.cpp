// Tornado model parts: the funnel cones, each skin's extra pieces and the
// debris whirl.
#include "TornadoModel.h"

#include <cmath>

#include "Widgets.h"

namespace menugen {

namespace {

// The mesh is placed by offset, rotation and scale inside the component, so the node holding it
// keeps its own transform untouched.
Json mesh(const std::string& kind, const std::string& color, Json offset, Json rotation, Json scale) {
  return {{"type", "MeshRenderer"}, {"mesh", kind},         {"color", color},       {"castsShadows", false},
          {"meshOffset", offset},   {"meshRotation", rotation}, {"meshScale", scale}};
}

}  // namespace

// Assembles the model: funnel, the skin's extra, the whirl, then the caller's children. The
// rotator sits on the root, so all of these turn together, including what the caller passes in.
Json TornadoModel::build(const std::string& id, const Skin& skin, bool active, Json extraComponents,
                         Json extraChildren) {
  const SkinLook& look = skin.look;
  // The cones widen upward (radius 0.5, 1.0, 1.55), and their offsets are only 1.0 and 1.05 apart
  // against heights of 1.5 and 1.6, so each reaches into the next and no gap shows. The two digits
  // added to a colour are its alpha, falling from F4 to E4 toward the top; look colours must
  // therefore come without alpha.
  Json children = Json::array({
      Widgets::node("", "FunilBase", Json::array({cone(look.funnel + "F4", 0.75, 1.5, 0.5, look.striped)})),
      Widgets::node("", "FunilMeio", Json::array({cone(look.funnel + "EC", 1.75, 1.6, 1.0, look.striped)})),
      Widgets::node("", "FunilTopo", Json::array({cone(look.funnelTop + "E4", 2.8, 1.6, 1.55, look.striped)})),
  });
  for (Json& part : extras(look)) children.push_back(std::move(part));
  children.push_back(whirl(look.particles));
  for (Json& child : extraChildren) children.push_back(std::move(child));

  Json components = Json::array({{{"type", "ObjectRotator"}, {"rotateX", false}, {"rotateY", true},
                                  {"rotateZ", false}, {"veloRotacao", 70}}});
  for (Json& c : extraComponents) components.push_back(std::move(c));
  return Widgets::node(id, "Tornado" + skin.name.en, std::move(components), std::move(children), active);
}

// An inverted cone: wide end up, the way a funnel opens toward the sky.
Json TornadoModel::cone(const std::string& color, double y, double height, double radius, bool striped) {
  // The half turn about x puts the tip down. Width and depth are scaled by the diameter, hence
  // radius * 2.
  Json c = mesh("cone", color, SceneJson::vec3(0, y, 0), SceneJson::vec3(180, 0, 0),
                SceneJson::vec3(radius * 2, height, radius * 2));
  if (striped) c["detail"] = "stripes";
  return c;
}

// A look holds a single extra value, so at most one branch adds parts; for any other value the
// array stays empty and the model is just funnel and whirl.
Json TornadoModel::extras(const SkinLook& look) {
  Json parts = Json::array();
  using E = SkinLook::Extra;
  if (look.extra == E::core) {
    parts.push_back(Widgets::node("", "Nucleo", Json::array({mesh("cylinder", look.accent + "E6", SceneJson::vec3(0, 1.7, 0),
                                                                 SceneJson::vec3(0, 0, 0), SceneJson::vec3(0.28, 3.2, 0.28))})));
  }
  if (look.extra == E::rings) {
    // Index n pairs a height with a radius, so both arrays and the loop bound must change
    // together. The rings grow with the funnel and are flat discs 0.06 high.
    const double heights[] = {1.0, 2.0, 3.0};
    const double radii[] = {0.75, 1.25, 1.75};
    for (int n = 0; n < 3; ++n)
      parts.push_back(Widgets::node("", "Anel" + std::to_string(n),
                                    Json::array({mesh("cylinder", look.accent + "90", SceneJson::vec3(0, heights[n], 0),
                                                      SceneJson::vec3(0, 0, 0),
                                                      SceneJson::vec3(radii[n] * 2, 0.06, radii[n] * 2))})));
  }
  if (look.extra == E::shards) {
    // Six shards 60 degrees apart, alternating between two distances and cycling through three
    // heights. For n = 3 the angle is 180, the radius 1.15 + 0.25 = 1.4 and y = 1.6, which puts
    // the shard at (-1.4, 1.6, 0). The position needs radians, the mesh rotation degrees; the
    // -angle turn makes the tilt follow the shard around the axis.
    for (int n = 0; n < 6; ++n) {
      const double angle = n * 60.0;
      const double rad = angle * 3.14159265358979 / 180.0;
      const double radius = 1.15 + 0.25 * (n % 2);
      const double y = 1.6 + 0.5 * (n % 3);
      parts.push_back(Widgets::node(
          "", "Estilhaco" + std::to_string(n),
          Json::array({mesh("cone", look.accent + "E0", SceneJson::vec3(radius * std::cos(rad), y, radius * std::sin(rad)),
                            SceneJson::vec3(0, -angle, -70), SceneJson::vec3(0.22, 0.7, 0.22))})));
    }
  }
  return parts;
}

// Debris whirling up around the funnel's foot.
Json TornadoModel::whirl(const std::string& color) {
  // About 28 * 1.4 = 39 particles live at once, well under the limit of 160. The end colour is the
  // same colour with zero alpha, so particles fade out instead of vanishing.
  Json particles = {{"type", "ParticleSystem"}, {"emissionRate", 28},     {"maxParticles", 160},
                    {"looping", true},          {"lifetime", 1.4},        {"startSize", 0.22},
                    {"speed", 2.2},             {"shape", "funnel"},      {"shapeAngle", 24},
                    {"shapeRadius", 0.5},       {"color", color + "E0"},  {"endColor", color + "00"}};
  // Written out by hand because Widgets::node takes no position or rotation. The quarter turn
  // about x points the emitter upward.
  return {{"name", "Redemoinho"}, {"position", SceneJson::vec3(0, 0.2, 0)}, {"rotation", SceneJson::vec3(-90, 0, 0)},
          {"components", Json::array({particles})}};
}

}  // namespace menugen
