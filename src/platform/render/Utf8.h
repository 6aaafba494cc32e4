// Reading UTF-8 one code point at a time. Malformed bytes (stray
// continuation bytes, overlong or truncated sequences, surrogates) read as
// U+FFFD and the walk moves on by one byte, so bad text never stalls a label.
#pragma once
#include <cstddef>
#include <string_view>

namespace ww {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  // Decodes the code point starting at text[at] and moves `at` past it.
  static char32_t next(std::string_view text, size_t& at);
};

}  // namespace ww
