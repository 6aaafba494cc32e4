// Names and origin rules of image fills.
#include "platform/ui/ImageFill.h"

#include "platform/ui/UiEnumNames.h"

namespace ww {
namespace {

// Both directions use this one table: fillMethodFromName and the field reader go from name to
// value, fillMethodName from value to name. A new fill method needs its row here as well as its
// enumerator.
constexpr ui_names::Named<FillMethod> kMethodNames[] = {
    {FillMethod::none, "none"},
    {FillMethod::horizontal, "horizontal"},
    {FillMethod::vertical, "vertical"},
    {FillMethod::radial, "radial"},
};

constexpr ui_names::Named<FillOrigin> kOriginNames[] = {
    {FillOrigin::left, "left"},
    {FillOrigin::right, "right"},
    {FillOrigin::top, "top"},
    {FillOrigin::bottom, "bottom"},
};

}  // namespace

std::optional<FillMethod> fillMethodFromName(std::string_view name) { return ui_names::fromName(kMethodNames, name); }
std::string_view fillMethodName(FillMethod method) { return ui_names::nameOf(kMethodNames, method); }
std::optional<FillOrigin> fillOriginFromName(std::string_view name) { return ui_names::fromName(kOriginNames, name); }
std::string_view fillOriginName(FillOrigin origin) { return ui_names::nameOf(kOriginNames, origin); }

// Image stores the origin as it was set and passes it through here on reading, so method and
// origin can be set in either order. A stored top reads as left while the method is horizontal,
// and as top again once it is radial; none and radial take any origin unchanged.
FillOrigin usableFillOrigin(FillMethod method, FillOrigin origin) {
  const bool alongX = origin == FillOrigin::left || origin == FillOrigin::right;
  if (method == FillMethod::horizontal && !alongX) return FillOrigin::left;
  if (method == FillMethod::vertical && alongX) return FillOrigin::bottom;
  return origin;
}

FieldError FieldTraits<FillMethod>::read(const FieldValue& v, FillMethod& out) {
  return ui_names::readField(v, out, kMethodNames, "fill method");
}

FieldError FieldTraits<FillOrigin>::read(const FieldValue& v, FillOrigin& out) {
  return ui_names::readField(v, out, kOriginNames, "fill origin");
}

}  // namespace ww
