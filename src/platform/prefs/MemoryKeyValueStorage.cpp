// The in-memory storage: a sorted map and a refusal switch.
#include "platform/prefs/MemoryKeyValueStorage.h"

namespace ww {

// Looks items up in a map, where an absent name gives nullopt and so stays distinct from an item
// holding empty text.
std::optional<std::string> MemoryKeyValueStorage::get(const std::string& name) const {
  auto found = items_.find(name);
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

// The switch is tested before the map is touched, so a refused write leaves the old value;
// removals ignore the switch.
bool MemoryKeyValueStorage::set(const std::string& name, const std::string& value) {
  if (refuseWrites_) return false;
  items_[name] = value;
  return true;
}

void MemoryKeyValueStorage::remove(const std::string& name) { items_.erase(name); }

std::vector<std::string> MemoryKeyValueStorage::names() const {
  std::vector<std::string> all;
  for (const auto& [name, value] : items_) all.push_back(name);
  return all;
}

}  // namespace ww
