// The widgets' enumeration name tables share the engine's helper.
#pragma once
#include "platform/core/EnumNames.h"

namespace ww {
namespace ui_names = enum_names;
}  // namespace ww
