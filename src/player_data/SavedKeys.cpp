// Saved keys over the running game's store.
#include "player_data/SavedKeys.h"

#include "platform/EngineDoor.h"

namespace ww {

PreferenceStore& prefs() {
  Engine* engine = Engine::current();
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

int32_t IntKey::get() const { return prefs().getInt(name); }
void IntKey::set(int32_t value) const { prefs().setInt(name, value); }
float FloatKey::get() const { return prefs().getFloat(name); }
void FloatKey::set(float value) const { prefs().setFloat(name, value); }
std::string TextKey::get() const { return prefs().getString(name); }
void TextKey::set(std::string_view value) const { prefs().setString(name, value); }

}  // namespace ww
