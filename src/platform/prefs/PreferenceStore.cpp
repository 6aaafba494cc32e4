// What every store shares: writing a batch of entries one by one, for stores
// whose single writes cannot be torn apart anyway.
#include "platform/prefs/PreferenceStore.h"

namespace ww {

bool PreferenceStore::writeAll(const std::vector<PrefEntry>& entries) {
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) setInt(e.key, *i);
    else if (auto* f = std::get_if<float>(&e.value)) setFloat(e.key, *f);
    else setString(e.key, std::get<std::string>(e.value));
  }
  return true;
}

}  // namespace ww
