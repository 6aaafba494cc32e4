// Every saved key as one JSON object ({"key":{"int":1}, ...}), for --dump-prefs.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"

namespace ww {

nlohmann::json prefsAsJson(const std::vector<PrefEntry>& entries);

}  // namespace ww
