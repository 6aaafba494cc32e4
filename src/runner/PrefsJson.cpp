// The --dump-prefs line.
#include "runner/PrefsJson.h"

namespace ww {

// Turns saved preferences into a JSON object and back, wrapping each value in a one-member object
// whose name (int, float or text) keeps its type through the round trip.
nlohmann::json prefsAsJson(const std::vector<PrefEntry>& entries) {
  nlohmann::json out = nlohmann::json::object();
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) out[e.key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&e.value)) out[e.key] = {{"float", *f}};
    else out[e.key] = {{"text", std::get<std::string>(e.value)}};
  }
  return out;
}

// Entries are written as they are read, so a false return leaves the ones before the bad entry in
// the store.
bool prefsFromJson(const nlohmann::json& json, PreferenceStore& into) {
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_object() || value.size() != 1) return false;
    if (value.contains("int") && value["int"].is_number_integer()) into.setInt(key, value["int"].get<int32_t>());
    else if (value.contains("float") && value["float"].is_number()) into.setFloat(key, value["float"].get<float>());
    else if (value.contains("text") && value["text"].is_string()) into.setString(key, value["text"].get<std::string>());
    else return false;
  }
  return true;
}

}  // namespace ww
