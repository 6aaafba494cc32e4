// Compares saved values the way the store promises to keep them: floats by their bits.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/BitCast.h"
#include "platform/prefs/PrefEntry.h"

namespace ww::test {

inline bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* left = std::get_if<float>(&a)) {
    return bitCast<uint32_t>(*left) == bitCast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

inline bool sameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || !sameValue(a[i].value, b[i].value)) return false;
  }
  return true;
}

}  // namespace ww::test
