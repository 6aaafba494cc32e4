// Which family of device the game believes it runs on. Desktop and browser
// builds say Other; a phone build or the --platform flag says otherwise. The
// game uses it to pick store links and platform-only options.
#pragma once
#include <optional>
#include <string_view>

namespace ww {

enum class PlatformKind { Android, IOS, Other };

std::string_view platformKindName(PlatformKind kind);                  // "android", "ios", "other"
std::optional<PlatformKind> parsePlatformKind(std::string_view name);  // those names, any case; else none

}  // namespace ww
