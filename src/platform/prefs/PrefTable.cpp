// The in-memory values and the kind rule shared by every backend.
#include "platform/prefs/PrefTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/BitCast.h"
#include "platform/core/Log.h"

namespace ww {

// Stores values by key and fixes a key's kind with its first put. Reads go through one lookup that
// treats a missing key and a wrong kind alike, giving zero or empty text. Writers are expected to
// ask whether the kind is accepted before they put. The case numbers here follow the order of the
// alternatives in PrefValue and must change with it.
PrefKind kindOf(const PrefValue& value) {
  switch (value.index()) {
    case 0:
      return PrefKind::Int;
    case 1:
      return PrefKind::Float;
    default:
      return PrefKind::Text;
  }
}

const char* kindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int:
      return "int";
    case PrefKind::Float:
      return "float";
    case PrefKind::Text:
      return "text";
  }
  return "?";
}

const PrefValue* PrefTable::find(std::string_view key, PrefKind wanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  PrefKind stored = kindOf(it->second);
  if (stored == wanted) return &it->second;
  // The record is by key alone, so a later read of the same key as yet another wrong kind is
  // silent too.
  if (warnedKeys_.find(key) == warnedKeys_.end()) {
    warnedKeys_.emplace(key);
    log::warning(fmt::format("prefs: key \"{}\" holds a {} but was read as a {}; returning the default", key,
                             kindName(stored), kindName(wanted)));
  }
  return nullptr;
}

int32_t PrefTable::readInt(std::string_view key) const {
  const PrefValue* value = find(key, PrefKind::Int);
  return value ? std::get<int32_t>(*value) : 0;
}

float PrefTable::readFloat(std::string_view key) const {
  const PrefValue* value = find(key, PrefKind::Float);
  return value ? std::get<float>(*value) : 0.0f;
}

std::string PrefTable::readString(std::string_view key) const {
  const PrefValue* value = find(key, PrefKind::Text);
  return value ? std::get<std::string>(*value) : std::string();
}

// An absent key takes any kind. Unlike mismatched reads, each refused write is logged.
bool PrefTable::acceptsWrite(std::string_view key, PrefKind kind) const {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  PrefKind stored = kindOf(it->second);
  if (stored == kind) return true;
  log::error(fmt::format("prefs: refused to write a {} to key \"{}\", which holds a {}", kindName(kind), key,
                         kindName(stored)));
  return false;
}

bool PrefTable::holdsExactly(std::string_view key, const PrefValue& value) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.index() != value.index()) return false;
  // Comparing with == would call 0.0 and -0.0 the same and lose that change, and would find a NaN
  // different from itself each time. The index check above guarantees that both sides hold a
  // float.
  if (const float* stored = std::get_if<float>(&it->second)) {
    return bitCast<uint32_t>(*stored) == bitCast<uint32_t>(std::get<float>(value));
  }
  return it->second == value;
}

// Replaces the value in place when the key exists; a std::string for the key is built only for a
// new entry.
void PrefTable::put(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
    return;
  }
  values_.emplace(std::string(key), std::move(value));
}

std::vector<PrefEntry> PrefTable::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(PrefEntry{key, value});
  // The map has no stable order, so sorting is what makes two snapshots comparable.
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace ww
