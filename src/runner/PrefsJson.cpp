// The --dump-prefs line.
#include "runner/PrefsJson.h"

namespace ww {

nlohmann::json prefsAsJson(const std::vector<PrefEntry>& entries) {
  nlohmann::json out = nlohmann::json::object();
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) out[e.key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&e.value)) out[e.key] = {{"float", *f}};
    else out[e.key] = {{"text", std::get<std::string>(e.value)}};
  }
  return out;
}

}  // namespace ww
