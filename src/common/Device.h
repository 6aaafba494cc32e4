// The few device services game components use, safe to call when the app
// services are missing (tests of single components): the system language
// name, the language rule, vibration, opening a link, the platform kind.
#pragma once
#include <string>
#include <string_view>

#include "platform/EngineDoor.h"

namespace ww {

std::string systemLanguage();             // "Portuguese", "English", ...; "English" without app services
inline bool isPortuguese(std::string_view language) { return language == "Portuguese"; }
void vibrateOnce();
bool openLink(std::string_view url);      // false when refused or no app services
PlatformKind platformKind();              // Other without app services

}  // namespace ww
