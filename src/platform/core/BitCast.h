// The bits of one value read as another type of the same size (a float's
// exact bits as an integer and back). Stands in for std::bit_cast, which not
// every standard library the game builds with has; both compilers have the builtin.
#pragma once
#include <type_traits>

namespace ww {

template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace ww
