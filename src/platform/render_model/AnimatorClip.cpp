// Clip motions by name and the list form scene data writes clips in.
#include "platform/render_model/AnimatorClip.h"

#include "platform/render_model/RenderEnumNames.h"

namespace ww {
namespace {

// Translates clip motions to and from their names through one table, and reads a whole clip from a
// four-entry list. The clip reader checks the list's shape, then hands each entry to the reader
// for its type and stops at the first error.
constexpr render_names::Named<ClipMotion> kMotionNames[] = {
    {ClipMotion::pulseScale, "pulseScale"},
    {ClipMotion::bob, "bob"},
    {ClipMotion::spin, "spin"},
};

}  // namespace

std::optional<ClipMotion> clipMotionFromName(std::string_view name) { return render_names::fromName(kMotionNames, name); }
std::string_view clipMotionName(ClipMotion motion) { return render_names::nameOf(kMotionNames, motion); }

FieldError FieldTraits<ClipMotion>::read(const FieldValue& v, ClipMotion& out) {
  return render_names::readField(v, out, kMotionNames, "clip motion");
}

FieldError FieldTraits<AnimatorClip>::read(const FieldValue& v, AnimatorClip& out) {
  if (v.kind != FieldValue::Kind::List || v.list.size() != 4)
    return kindMismatch("a clip [parameter, motion, amount, period]", v);
  // Filled aside and moved to out only after all four entries have read, so a failed read leaves
  // the caller's clip as it was.
  AnimatorClip clip;
  if (FieldError e = FieldTraits<std::string>::read(v.list[0], clip.parameter)) return "parameter: " + *e;
  if (FieldError e = FieldTraits<ClipMotion>::read(v.list[1], clip.motion)) return *e;
  if (FieldError e = FieldTraits<float>::read(v.list[2], clip.amount)) return "amount: " + *e;
  if (FieldError e = FieldTraits<float>::read(v.list[3], clip.period)) return "period: " + *e;
  // An empty FieldError means success, which is why the checks above treat a set one as failure.
  out = std::move(clip);
  return {};
}

}  // namespace ww
