// Names of the platform kinds, as the command line writes them.
#include "platform/app/PlatformKind.h"

#include <cctype>
#include <string>

namespace ww {
namespace {

// Turns platform kinds into lower-case names and back. Parsing lowers its input and compares it
// with the names platformKindName gives, so the spellings live in one place.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string_view platformKindName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::Android: return "android";
    case PlatformKind::IOS: return "ios";
    case PlatformKind::Other: return "other";
  }
  return "other";
}

std::optional<PlatformKind> parsePlatformKind(std::string_view name) {
  const std::string key = lowered(name);
  // A new kind must be added to this list too, or its name would not parse.
  for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IOS, PlatformKind::Other})
    if (key == platformKindName(kind)) return kind;
  return std::nullopt;
}

}  // namespace ww
