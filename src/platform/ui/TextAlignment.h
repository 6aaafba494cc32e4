// Where a label sits inside its rect: a column (left, center, right) and a
// row (top, middle, bottom). Scene data names the pair row first, the way
// people say it: "topLeft", "middleCenter", "bottomRight" and so on.
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextAlignment {
  HorizontalAlign horizontal = HorizontalAlign::center;
  VerticalAlign vertical = VerticalAlign::middle;
  friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};

std::optional<TextAlignment> textAlignmentFromName(std::string_view name);  // ignores case
std::string_view textAlignmentName(TextAlignment alignment);

template <>
struct FieldTraits<TextAlignment> {
  static FieldError read(const FieldValue& v, TextAlignment& out);
};

}  // namespace ww
