// The scene-data names of the nine label alignments.
#include "platform/ui/TextAlignment.h"

#include "platform/ui/UiEnumNames.h"

namespace ww {
namespace {

using H = HorizontalAlign;
using V = VerticalAlign;

// The nine rows cover each pairing of column and row. The pair is written column first, while the
// name puts the row first: left with bottom is "bottomLeft". Lookups in both directions and the
// field reader share this table, so a renamed entry changes what scene data must say.
constexpr ui_names::Named<TextAlignment> kAlignmentNames[] = {
    {{H::left, V::top}, "topLeft"},          {{H::center, V::top}, "topCenter"},
    {{H::right, V::top}, "topRight"},        {{H::left, V::middle}, "middleLeft"},
    {{H::center, V::middle}, "middleCenter"}, {{H::right, V::middle}, "middleRight"},
    {{H::left, V::bottom}, "bottomLeft"},    {{H::center, V::bottom}, "bottomCenter"},
    {{H::right, V::bottom}, "bottomRight"},
};

}  // namespace

std::optional<TextAlignment> textAlignmentFromName(std::string_view name) {
  return ui_names::fromName(kAlignmentNames, name);
}

std::string_view textAlignmentName(TextAlignment alignment) {
  return ui_names::nameOf(kAlignmentNames, alignment);
}

FieldError FieldTraits<TextAlignment>::read(const FieldValue& v, TextAlignment& out) {
  return ui_names::readField(v, out, kAlignmentNames, "text alignment");
}

}  // namespace ww
