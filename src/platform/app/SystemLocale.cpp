// The language table and the locale-text parsing behind it.
#include "platform/app/SystemLocale.h"

#include <cctype>
#include <cstdlib>

namespace ww {
namespace {

// Reduces a locale text to its language code and finds the table row that gives both the English
// name and the separator. The environment is read through a lookup passed in, so the variable
// order does not depend on the real process.
struct LanguageEntry {
  std::string_view code;
  std::string_view name;
  char decimalSeparator;
};

constexpr LanguageEntry kLanguages[] = {
    {"en", "English", '.'}, {"pt", "Portuguese", ','}, {"es", "Spanish", ','},
    {"fr", "French", ','},  {"de", "German", ','},     {"it", "Italian", ','},
};
// Copies the first row, so English must stay on top or unknown locales would change language.
constexpr LanguageEntry kFallback = kLanguages[0];

const LanguageEntry& entryFor(std::string_view locale) {
  const std::string code = localeLanguageCode(locale);
  for (const LanguageEntry& entry : kLanguages)
    if (entry.code == code) return entry;
  return kFallback;
}

}  // namespace

std::string localeLanguageCode(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return code;
}

std::string languageNameForLocale(std::string_view locale) { return std::string(entryFor(locale).name); }

char decimalSeparatorForLocale(std::string_view locale) { return entryFor(locale).decimalSeparator; }

std::string localeFromEnvironment(const EnvironmentLookup& lookup) {
  // Calling an empty std::function would throw, so it counts as nothing set.
  if (!lookup) return {};
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    // A variable set to empty text is skipped, and the next name gets its turn.
    if (value && *value) return value;
  }
  return {};
}

std::string processLocale() {
  return localeFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace ww
