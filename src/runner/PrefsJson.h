// Every saved key as one JSON object ({"key":{"int":1}, ...}), for --dump-prefs
// and recordings, and back.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"

namespace ww {

nlohmann::json prefsAsJson(const std::vector<PrefEntry>& entries);
// Writes every key of such an object into a store; false for a malformed one.
bool prefsFromJson(const nlohmann::json& json, PreferenceStore& into);

}  // namespace ww
