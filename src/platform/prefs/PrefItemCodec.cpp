// The item text of a saved value, both ways.
#include "platform/prefs/PrefItemCodec.h"

#include <cstdint>

#include "platform/core/BitCast.h"

namespace ww {
namespace {

// Turns values into tagged text and back: one letter for the kind, a colon, then the body. Keys
// and text bodies share one byte escaping, whose set of plain characters is the same in both
// directions, so escaped bytes come back unchanged. Decoding gives nullopt instead of a partial
// value.
constexpr char kHex[] = "0123456789ABCDEF";

bool keptAsIs(unsigned char byte) { return byte >= 0x20 && byte < 0x7f && byte != '%'; }

// Lowercase digits are refused, matching what the encoder writes.
int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string escapeBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (keptAsIs(byte)) {
      text.push_back(c);
      continue;
    }
    text.push_back('%');
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0xf]);
  }
  return text;
}

std::optional<std::string> unescapeBytes(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (keptAsIs(byte)) {
      bytes.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text: "%0A" passes with i = 0 and size 3, while "%0" stops
    // here.
    if (byte != '%' || i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return bytes;
}

std::string encodePrefValue(const PrefValue& value) {
  if (const int32_t* number = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*number);
  if (const float* real = std::get_if<float>(&value)) {
    const uint32_t bits = bitCast<uint32_t>(*real);
    std::string text = "f:00000000";
    // Fills the zeros from the highest four bits down: 1.0f has the bits 0x3F800000, so the text
    // becomes "f:3F800000".
    for (int digit = 0; digit < 8; ++digit) text[2 + digit] = kHex[(bits >> (28 - 4 * digit)) & 0xf];
    return text;
  }
  return "t:" + escapeBytes(std::get<std::string>(value));
}

std::optional<PrefValue> decodePrefValue(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  switch (text[0]) {
    case 'i':
      if (auto number = parseWhole<int32_t>(body, 10)) return PrefValue(*number);
      return std::nullopt;
    case 'f':
      // The parser alone would also take shorter bodies and lowercase digits; this holds the body
      // to the eight uppercase digits that the encoder writes.
      if (body.size() != 8 || body.find_first_not_of(kHex) != std::string_view::npos) return std::nullopt;
      if (auto bits = parseWhole<uint32_t>(body, 16)) return PrefValue(bitCast<float>(*bits));
      return std::nullopt;
    case 't':
      if (auto bytes = unescapeBytes(body)) return PrefValue(std::move(*bytes));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace ww
