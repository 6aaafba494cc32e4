// What the game asks of the device: platform kind, language and decimal separator,
// version text, graphics quality (with its change notification), vibration, the
// debug-log switch, and which links may be opened. Not drawing at a quality level
// (the renderer listens), showing a link (its LinkOpener) or reading the command
// line (the runner calls the setters). Depends on core and the generated BuildInfo.h.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/LinkOpener.h"
#include "platform/app/PlatformKind.h"
#include "platform/core/Event.h"

namespace ww {

// The runner makes one and registers it: engine.setService<AppServices>(&services).
class AppServices {
 public:
  static constexpr int kQualityLow = 0;
  static constexpr int kQualityMedium = 1;
  static constexpr int kQualityHigh = 2;

  AppServices();  // opens links on the desktop; locale from this process's environment
  explicit AppServices(std::unique_ptr<LinkOpener> opener, std::string systemLocale = {});  // null opener opens nothing
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // ---- platform ------------------------------------------------------------
  PlatformKind platform() const { return platform_; }  // Other unless told
  void setPlatform(PlatformKind kind) { platform_ = kind; }

  // ---- language ------------------------------------------------------------
  void setSystemLocale(std::string locale) { systemLocale_ = std::move(locale); }  // what the device reports ("pt_BR.UTF-8")
  void setLanguageOverride(std::string locale) { languageOverride_ = std::move(locale); }  // --lang; "" falls back to the device
  const std::string& locale() const;        // the override when set, else the device's
  std::string languageCode() const;         // "pt", "en", ... ("" when nothing is known)
  std::string systemLanguage() const;       // "Portuguese", "English", ...; "English" for anything unknown
  char decimalSeparator() const;            // the override when set, else from the language
  bool setDecimalSeparator(char separator); // only '.' or ','; anything else refused with a warning
  void clearDecimalSeparator() { decimalOverride_.reset(); }

  // ---- build ---------------------------------------------------------------
  std::string_view versionText() const;     // WW_VERSION_TEXT from the build

  // ---- graphics quality ----------------------------------------------------
  static int qualityLevelCount();           // 3
  static std::string_view qualityLevelName(int level);  // "Low", "Medium", "High"; "" out of range
  int qualityLevel() const { return qualityLevel_; }    // Medium at start
  bool setQualityLevel(int level);          // out of range: false + warning; a change notifies
  Event<int> qualityLevelChanged;           // the new level, once it is current; not for a same-level set

  // ---- device --------------------------------------------------------------
  void vibrate() { ++vibrationCount_; }     // no motor on a desktop: only counted
  int vibrationCount() const { return vibrationCount_; }
  void disableDebugLog();                   // ww::log::setEnabled(false) for the rest of the run

  // ---- links ---------------------------------------------------------------
  // Opens only links that pass isOpenableLink (LinkPolicy.h); others are
  // refused with a warning and reach no opener. True when the opener took it.
  bool openLink(std::string_view url);
  void replaceLinkOpener(std::unique_ptr<LinkOpener> opener) { opener_ = std::move(opener); }  // null opens nothing

 private:
  std::unique_ptr<LinkOpener> opener_;
  PlatformKind platform_ = PlatformKind::Other;
  std::string systemLocale_;
  std::string languageOverride_;
  std::optional<char> decimalOverride_;
  int qualityLevel_ = kQualityMedium;
  int vibrationCount_ = 0;
};

// The AppServices registered with the current engine, or null when there is
// no engine or none was registered. Game code checks before use.
AppServices* app();

}  // namespace ww
