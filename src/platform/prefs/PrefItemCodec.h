// How one saved key and its value are written as a text item of key-value
// storage: printable ASCII both, whatever bytes the key or a text holds.
// "i:-12" an int, "f:3f800000" a float's exact bits, "t:a%0Ab" a text
// (bytes outside printable ASCII, and '%', as %XX). Decoding is strict:
// anything else is not a value of ours. The same escaping and number rules
// serve every item kept in key-value storage (game-services records too).
#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefEntry.h"

namespace ww {

// A whole number in the given base, the text all digits (a sign allowed for a signed Number); else nullopt.
template <class Number>
std::optional<Number> parseWhole(std::string_view text, int base) {
  Number number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number, base);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::string escapeBytes(std::string_view bytes);
std::optional<std::string> unescapeBytes(std::string_view text);

std::string encodePrefValue(const PrefValue& value);
std::optional<PrefValue> decodePrefValue(std::string_view text);

}  // namespace ww
