// Clip fields in scene data: a clip is written by its recipe name ("coin");
// an unknown name fails the load, null or "" means no clip.
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldTraits.h"

namespace ww {

template <>
struct FieldTraits<ClipPtr> {
  static FieldError read(const FieldValue& v, ClipPtr& out);
};

}  // namespace ww
