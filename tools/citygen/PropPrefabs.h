// Decorative props that move but count for nothing: park windmills, spinning
// shop signs, the giant phone billboard that swings, and pulsing balloons.
#pragma once
#include "JsonBits.h"
#include "MatchPrefabs.h"

namespace citygen {

// Assembles moving decorations as scene data, each from a root object with child objects or meshes
// stacked by hand-set heights. The motion component sits on the object that should move, so
// whatever hangs below that object follows it while a pole on the root stays still. Heights depend
// on each other: changing a pole means moving what it carries.
class PropPrefabs {
 public:
  static Json windmill() {
    Json blades = Json::array({part("Pa1", "box", "#FAFAFA", {0.6, 7, 0.1}), part("Pa2", "box", "#FAFAFA", {7, 0.6, 0.1}),
                               part("Eixo", "sphere", "#E53935", {0.8, 0.8, 0.6})});
    // The spinner is on this parent, so both blades and the hub turn as one. Its height equals the
    // pole's 9, and the 7 long blades reach from 5.5 to 12.5.
    Json rotor = {{"name", "Helice"}, {"position", vec3(0, 9, 0.4)},
                  {"components", Json::array({MatchPrefabs::spinner(false, false, true, 90)})}, {"children", blades}};
    return {{"name", "CataVento"}, {"components", Json::array({pole("#ECEFF1", 0.5, 9)})},
            {"children", Json::array({rotor})}};
  }

  static Json spinningSign() {
    // The board is 1.4 high and centred at 6, so its lower edge meets the pole's top at 5.3.
    Json board = {{"name", "Placa"}, {"position", vec3(0, 6, 0)},
                  {"components", Json::array({MatchPrefabs::spinner(false, true, false, 60),
                                              MatchPrefabs::mesh("box", "#FF7043", {3.2, 1.4, 0.25})})}};
    return {{"name", "PlacaGiratoria"}, {"components", Json::array({pole("#90A4AE", 0.3, 5.3)})},
            {"children", Json::array({board})}};
  }

  static Json phoneBillboard() {
    Json screen = MatchPrefabs::mesh("box", "#212121", {3.2, 6, 0.4});
    screen["secondaryColor"] = "#42A5F5";
    screen["detail"] = "windows";
    Json phone = {{"name", "Celular"}, {"position", vec3(0, 10, 0)},
                  {"components", Json::array({{{"type", "CellPhonePropRotator"}}, screen})}};
    return {{"name", "CelularGigante"}, {"components", Json::array({pole("#616161", 0.6, 6.5)})},
            {"children", Json::array({phone})}};
  }

  static Json balloon() {
    Json body = MatchPrefabs::mesh("sphere", "#EC407A", {3, 3.6, 3});
    // The body is on the root, so it is lifted by a mesh offset. Centred at 7 and 3.6 high, it
    // starts at 5.2, just where the string ends.
    body["meshOffset"] = vec3(0, 7, 0);
    return {{"name", "Balao"}, {"components", Json::array({body, {{"type", "AlteradorDeTamanho"}}})},
            {"children", Json::array({part("Corda", "cylinder", "#EEEEEE", {0.05, 5.2, 0.05}, 2.6)})}};
  }

 private:
  static Json pole(const std::string& color, double width, double height) {
    Json m = MatchPrefabs::mesh("cylinder", color, {width, height, width});
    m["meshOffset"] = vec3(0, height / 2, 0);
    return m;
  }

  static Json part(const std::string& name, const std::string& kind, const std::string& color, V3 scale,
                   double height = 0) {
    // A zero height leaves the position out, and the part sits at its parent's origin.
    Json o = {{"name", name}};
    if (height != 0) o["position"] = vec3(0, height, 0);
    o["components"] = Json::array({MatchPrefabs::mesh(kind, color, scale)});
    return o;
  }
};

}  // namespace citygen
