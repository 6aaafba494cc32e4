// The device facade: locale resolution, quality levels, vibration count, log
// switch and checked link opening.
#include "platform/app/AppServices.h"

#include <fmt/format.h>

#include "BuildInfo.h"
#include "platform/app/LinkPolicy.h"
#include "platform/app/SystemLocale.h"
#include "platform/app/backend/SystemLinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ww {
namespace {

// Answers questions about the device from a few stored values and passes links on to a replaceable
// opener. The language code, language name and default separator are worked out from locale() on
// each call, so a new override or system locale takes effect at once. Setters with a limited range
// refuse bad input with a warning and keep the old value. app() looks the instance up through the
// current engine, so callers must expect null.
constexpr std::string_view kQualityNames[] = {"Low", "Medium", "High"};
constexpr size_t kLoggedLinkLength = 120;

// A refused link may carry newlines or escape codes; the log gets a tame copy.
std::string printableForLog(std::string_view url) {
  // Works on bytes, so a two-byte UTF-8 character becomes two question marks. A link of 130 bytes
  // gives 120 characters and then the dots.
  std::string shown;
  for (char c : url.substr(0, kLoggedLinkLength)) {
    const auto byte = static_cast<unsigned char>(c);
    shown.push_back(byte < 0x20 || byte >= 0x7f ? '?' : c);
  }
  if (url.size() > kLoggedLinkLength) shown += "...";
  return shown;
}

}  // namespace

AppServices::AppServices() : AppServices(systemLinkOpener(), processLocale()) {}

AppServices::AppServices(std::unique_ptr<LinkOpener> opener, std::string systemLocale)
    : opener_(std::move(opener)), systemLocale_(std::move(systemLocale)) {}

const std::string& AppServices::locale() const {
  return languageOverride_.empty() ? systemLocale_ : languageOverride_;
}

std::string AppServices::languageCode() const { return localeLanguageCode(locale()); }

std::string AppServices::systemLanguage() const { return languageNameForLocale(locale()); }

char AppServices::decimalSeparator() const {
  // A separator set by hand wins over the language and survives later locale changes until it is
  // cleared.
  if (decimalOverride_) return *decimalOverride_;
  return decimalSeparatorForLocale(locale());
}

bool AppServices::setDecimalSeparator(char separator) {
  if (separator != '.' && separator != ',') {
    log::warning(fmt::format("app: decimal separator must be '.' or ',', not code {}", static_cast<int>(separator)));
    return false;
  }
  decimalOverride_ = separator;
  return true;
}

std::string_view AppServices::versionText() const { return WW_VERSION_TEXT; }

int AppServices::qualityLevelCount() { return static_cast<int>(std::size(kQualityNames)); }

std::string_view AppServices::qualityLevelName(int level) {
  if (level < 0 || level >= qualityLevelCount()) return {};
  return kQualityNames[level];
}

bool AppServices::setQualityLevel(int level) {
  if (level < 0 || level >= qualityLevelCount()) {
    log::warning(fmt::format("app: no graphics quality level {} (0..{})", level, qualityLevelCount() - 1));
    return false;
  }
  // Returning here also stops the recursion when a listener sets the same level again.
  if (level == qualityLevel_) return true;
  // Stored before the emit, so a listener that calls qualityLevel() reads the new value.
  qualityLevel_ = level;
  qualityLevelChanged.emit(level);
  return true;
}

void AppServices::disableDebugLog() { log::setEnabled(false); }

bool AppServices::openLink(std::string_view url) {
  // Checked before the opener is looked at, so a refused link gets the refusal warning even when
  // there is no opener.
  if (!isOpenableLink(url)) {
    log::warning(fmt::format("app: refused to open link \"{}\"", printableForLog(url)));
    return false;
  }
  if (!opener_) {
    log::warning("app: no link opener on this platform");
    return false;
  }
  if (opener_->open(std::string(url))) return true;
  log::warning(fmt::format("app: could not open link \"{}\"", printableForLog(url)));
  return false;
}

AppServices* app() {
  Engine* engine = Engine::current();
  return engine ? engine->service<AppServices>() : nullptr;
}

}  // namespace ww
