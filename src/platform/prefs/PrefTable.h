// The values of a store held in memory, with the one-kind-per-key rule and its log lines.
// Both backends keep one: the memory store as its only copy, the SQLite store as the mirror
// of what is on disk. Owns no persistence; a backend decides when a value may be put.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/prefs/PrefEntry.h"

namespace ww {

enum class PrefKind { Int, Float, Text };

class PrefTable {
 public:
  int32_t readInt(std::string_view key) const;         // default + one warning per key on a kind mismatch
  float readFloat(std::string_view key) const;         // same rule
  std::string readString(std::string_view key) const;  // same rule

  bool acceptsWrite(std::string_view key, PrefKind kind) const;  // false + error if it holds another kind
  bool holdsExactly(std::string_view key, const PrefValue& value) const;  // floats compared by bits
  void put(std::string_view key, PrefValue value);  // no kind check: call acceptsWrite first

  std::vector<PrefEntry> entries() const;  // sorted by key bytes

 private:
  const PrefValue* find(std::string_view key, PrefKind wanted) const;

  // Looked up by string_view without building a std::string on every read.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using KeyEqual = std::equal_to<>;

  std::unordered_map<std::string, PrefValue, KeyHash, KeyEqual> values_;
  // Keys already warned about: a menu reading the wrong kind every frame would bury the log.
  mutable std::unordered_set<std::string, KeyHash, KeyEqual> warnedKeys_;
};

PrefKind kindOf(const PrefValue& value);
const char* kindName(PrefKind kind);

}  // namespace ww
