// How one saved key and its value are written as a text item of key-value
// storage: printable ASCII both, whatever bytes the key or a text holds.
// "i:-12" an int, "f:3f800000" a float's exact bits, "t:a%0Ab" a text
// (bytes outside printable ASCII, and '%', as %XX). Decoding is strict:
// anything else is not a value of ours.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefEntry.h"

namespace ww {

std::string escapeBytes(std::string_view bytes);
std::optional<std::string> unescapeBytes(std::string_view text);

std::string encodePrefValue(const PrefValue& value);
std::optional<PrefValue> decodePrefValue(std::string_view text);

}  // namespace ww
