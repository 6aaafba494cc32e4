// Small helpers that every part of the generator writes values with: numbers
// rounded to centimetres (so the committed files stay short and stable),
// vectors, and the "@id" reference forms of scene data.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace citygen {

using Json = nlohmann::ordered_json;

// Two decimals; never "-0".
inline double round2(double v) { return std::round(v * 100.0) / 100.0 + 0.0; }

// A plain 3D triple for sizes and offsets in the catalogue.
struct V3 {
  double x = 0, y = 0, z = 0;
};

// A number as scene data writes it: centimetres, and whole numbers without ".0".
inline Json num(double v) {
  const double r = round2(v);
  if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<int64_t>(r);
  return r;
}

inline Json vec2(double x, double y) { return Json::array({num(x), num(y)}); }
inline Json vec3(V3 v) { return Json::array({num(v.x), num(v.y), num(v.z)}); }
inline Json vec3(double x, double y, double z) { return Json::array({num(x), num(y), num(z)}); }

inline std::string idRef(const std::string& id) { return "@" + id; }
inline std::string idRef(const std::string& id, const std::string& type) { return "@" + id + "#" + type; }
inline std::string opCall(const std::string& id, const std::string& type, const std::string& operation,
                        const std::string& argument = "") {
  return "@" + id + "#" + type + "." + operation + "(" + argument + ")";
}

}  // namespace citygen
