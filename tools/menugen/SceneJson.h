// The value type the generator builds scene data in, and the few forms every
// builder writes with: numbers kept short, vectors, colours, and the "@id"
// reference, component and binding texts of scene data.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace menugen {

using Json = nlohmann::ordered_json;

class SceneJson {
 public:
  // Two decimals, whole numbers without ".0", never "-0": stable, short files.
  static Json num(double v) {
    const double rounded = std::round(v * 100.0) / 100.0 + 0.0;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<int64_t>(rounded);
    return rounded;
  }
  static Json vec2(double x, double y) { return Json::array({num(x), num(y)}); }
  static Json vec3(double x, double y, double z) { return Json::array({num(x), num(y), num(z)}); }

  static std::string ref(const std::string& id) { return "@" + id; }
  static std::string ref(const std::string& id, const std::string& type) { return "@" + id + "#" + type; }
  // A binding: "@id#Type.Operation(argument)".
  static std::string call(const std::string& id, const std::string& type, const std::string& operation,
                          const std::string& argument = "") {
    return "@" + id + "#" + type + "." + operation + "(" + argument + ")";
  }
  static std::string call(const std::string& id, const std::string& type, const std::string& operation, int argument) {
    return call(id, type, operation, std::to_string(argument));
  }
};

}  // namespace menugen
