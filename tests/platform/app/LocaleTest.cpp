// How locales become a language name and a decimal separator, the order the
// environment is read in, and the --lang override winning over it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/app/AppServices.h"
#include "platform/app/SystemLocale.h"

using namespace ww;

namespace {

// Follows a locale from the environment to the language name and decimal separator the game uses.
// The first two tests cover the free functions that read and interpret locale text; the last two
// cover the app services, where an override goes before the device's locale until it is cleared.
struct LocaleCase {
  const char* locale;
  const char* language;
  char separator;
};

}  // namespace

TEST(LocaleTest, LocaleTextGivesLanguageAndSeparator) {
  // Region, encoding and modifier do not change the result, so "pt_BR.UTF-8" and "pt_PT@euro" both
  // give Portuguese and a comma. The language part must match whole: "p" and "ptx_BR" fall back to
  // English and a point, as do languages without an entry, such as "ja_JP".
  const LocaleCase cases[] = {
      {"pt_BR.UTF-8", "Portuguese", ','}, {"pt", "Portuguese", ','},   {"PT-br", "Portuguese", ','},
      {"pt_PT@euro", "Portuguese", ','},  {"es_ES", "Spanish", ','},   {"es_MX.UTF-8", "Spanish", ','},
      {"en_US.UTF-8", "English", '.'},    {"en", "English", '.'},      {"fr_FR", "French", ','},
      {"de_DE.UTF-8", "German", ','},     {"it_IT", "Italian", ','},   {"C", "English", '.'},
      {"C.UTF-8", "English", '.'},        {"POSIX", "English", '.'},   {"", "English", '.'},
      {"ja_JP.UTF-8", "English", '.'},    {"p", "English", '.'},       {"ptx_BR", "English", '.'},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(std::string("locale: \"") + c.locale + "\"");
    EXPECT_EQ(languageNameForLocale(c.locale), c.language);
    EXPECT_EQ(decimalSeparatorForLocale(c.locale), c.separator);
  }
}

TEST(LocaleTest, EnvironmentIsReadInPosixOrderSkippingEmptyValues) {
  std::map<std::string, std::string> environment;
  // Behaves like getenv: null for a variable that is not set, otherwise a pointer to text the map
  // owns. The return type is spelled out because nullptr and c_str() have different types.
  auto lookup = [&environment](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };

  EXPECT_EQ(localeFromEnvironment(lookup), "");
  environment["LANG"] = "es_ES.UTF-8";
  EXPECT_EQ(localeFromEnvironment(lookup), "es_ES.UTF-8");
  environment["LC_MESSAGES"] = "fr_FR";
  EXPECT_EQ(localeFromEnvironment(lookup), "fr_FR");
  // Set but empty counts as not set, so the next variable in line decides.
  environment["LC_ALL"] = "";
  EXPECT_EQ(localeFromEnvironment(lookup), "fr_FR");
  environment["LC_ALL"] = "pt_BR.UTF-8";
  EXPECT_EQ(localeFromEnvironment(lookup), "pt_BR.UTF-8");
}

TEST(LocaleTest, LanguageOverrideWinsOverTheDeviceAndCanBeCleared) {
  AppServices services(nullptr, "pt_BR.UTF-8");
  EXPECT_EQ(services.systemLanguage(), "Portuguese");
  EXPECT_EQ(services.languageCode(), "pt");
  EXPECT_EQ(services.decimalSeparator(), ',');

  // The override carries its own separator, so the comma of the device's locale gives way to a
  // point.
  services.setLanguageOverride("en");
  EXPECT_EQ(services.systemLanguage(), "English");
  EXPECT_EQ(services.decimalSeparator(), '.');

  services.setLanguageOverride("");
  EXPECT_EQ(services.systemLanguage(), "Portuguese");

  // The device alone would now give English, so Portuguese can come only from the override.
  services.setSystemLocale("C");
  services.setLanguageOverride("pt");
  EXPECT_EQ(services.systemLanguage(), "Portuguese");
}

TEST(LocaleTest, DecimalSeparatorOverrideAcceptsOnlyPointOrComma) {
  AppServices services(nullptr, "en_US");
  EXPECT_TRUE(services.setDecimalSeparator(','));
  EXPECT_EQ(services.decimalSeparator(), ',');
  // A refused character leaves the earlier override in force.
  EXPECT_FALSE(services.setDecimalSeparator(';'));
  EXPECT_EQ(services.decimalSeparator(), ',');
  // Falls back to the separator of the "en_US" locale.
  services.clearDecimalSeparator();
  EXPECT_EQ(services.decimalSeparator(), '.');
}
