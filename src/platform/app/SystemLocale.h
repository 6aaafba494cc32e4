// How the device's locale becomes what the game asks for: the language as an
// English name ("Portuguese") and the decimal separator numbers are written
// with. Owns the locale-text rules and the order the environment is read in;
// not which language wins over which (AppServices decides: a --lang override
// beats the environment). Reads the process environment only when asked.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ww {

// "pt_BR.UTF-8", "pt-BR", "PT" -> "pt"; "C", "POSIX", "" -> "c", "posix", "".
std::string localeLanguageCode(std::string_view locale);
std::string languageNameForLocale(std::string_view locale);  // "English" for anything not known
char decimalSeparatorForLocale(std::string_view locale);     // ',' or '.'; '.' for anything not known

// The first non-empty of LC_ALL, LC_MESSAGES, LANG (the order POSIX gives
// them for messages); "" when none is set. The lookup returns null for unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::string localeFromEnvironment(const EnvironmentLookup& lookup);
std::string processLocale();  // localeFromEnvironment over this process's environment

}  // namespace ww
