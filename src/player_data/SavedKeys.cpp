// Saved keys over the running game's store.
#include "player_data/SavedKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/EngineDoor.h"

namespace ww {

PreferenceStore& prefs() {
  GameEngine* engine = GameEngine::current();
  if (PreferenceStore* store = engine ? engine->service<PreferenceStore>() : nullptr) return *store;
  // Only reachable when code runs outside a game; keep it working, but say so.
  static MemoryPreferenceStore fallback;
  static bool warned = false;
  if (!warned) {
    warned = true;
    log::error("no saved-state store is set; using a temporary one");
  }
  return fallback;
}

int32_t IntKey::get() const { return std::max(prefs().getInt(name), lowest); }
void IntKey::set(int32_t value) const { prefs().setInt(name, std::max(value, lowest)); }
void IntKey::add(int64_t amount) const { set(saturatingAdd(get(), amount)); }

float FloatKey::get() const {
  const float value = prefs().getFloat(name);
  if (std::isfinite(value)) return value;
  static std::set<std::string> warned;  // labels read some keys every frame: say it once per key
  if (warned.insert(name).second) log::warning(fmt::format("saved '{}' holds {}; read as missing", name, value));
  return 0.0f;
}
void FloatKey::set(float value) const { prefs().setFloat(name, value); }
std::string TextKey::get() const { return prefs().getString(name); }
void TextKey::set(std::string_view value) const { prefs().setString(name, value); }

namespace saved {

IntKey anyInt(std::string_view name) {
  static const std::array<const IntKey*, 9> floored = {&coins,     &gems,      &perkSize,   &perkTime,      &perkSpeed,
                                                       &perkDoubleCoins, &boxesCommon, &boxesEpic, &boxesLegendary};
  for (const IntKey* key : floored)
    if (key->name == name) return *key;
  return {std::string(name)};
}

}  // namespace saved
}  // namespace ww
