// One saved key and its value, as the tools see the store (e.g. a dump of it).
// Owns nothing but the pair; the kind of the value is the variant's alternative.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace ww {

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;

  bool operator==(const PrefEntry&) const = default;  // floats compare by value, not bits
};

}  // namespace ww
