// The UTF-8 decoder: lead byte, continuation bytes, then the checks for
// overlong forms, surrogates and the Unicode range.
#include "platform/render/Utf8.h"

namespace ww {
namespace {

// Builds a code point from the lead byte's low bits and six bits of each continuation byte, moving
// `at` past the whole sequence only once every check has passed.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t Utf8::next(std::string_view text, size_t& at) {
  // The caller must keep `at` below text.size(); it is not checked here.
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t value = 0, minimum = 0;
  if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; minimum = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; minimum = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; minimum = 0x10000; }
  if (length == 0 || at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[at + i]);
    if (!continuation(byte)) {
      ++at;
      return kReplacement;
    }
    // E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused as overlong.
  if (value < minimum || value > 0x10FFFF || surrogate) {
    ++at;
    return kReplacement;
  }
  at += length;
  return value;
}

}  // namespace ww
