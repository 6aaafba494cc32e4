// The saved state in key-value storage that keeps each write once it returns
// (the browser's localStorage): every acknowledged value is stored before the
// call returns, one item per key, under "<name>:" with a format stamp. Same
// rules as every store (PrefTable). At open: items that do not decode are
// skipped with a warning; items under the name without our stamp (another
// program's, or damaged) are moved aside under "<name>.aside-N:" first, never
// overwritten. A refused write (storage full or disabled) is logged, the key
// keeps its previous value, and writesRefused() counts it.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/KeyValueStorage.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"

namespace ww {

class KeyValuePreferenceStore final : public PreferenceStore {
 public:
  // Null, with the reason, when foreign data could not be moved aside (the
  // storage refused the copy); nothing is then changed.
  static std::unique_ptr<KeyValuePreferenceStore> open(KeyValueStorage& storage, const std::string& name,
                                                       std::string& failure);

  int32_t getInt(std::string_view key) override;
  void setInt(std::string_view key, int32_t value) override;
  float getFloat(std::string_view key) override;
  void setFloat(std::string_view key, float value) override;
  std::string getString(std::string_view key) override;
  void setString(std::string_view key, std::string_view value) override;
  std::vector<PrefEntry> snapshot() const override;
  std::optional<std::string> saveProblem() const override { return saveProblem_; }  // the last refused write

  int writesRefused() const { return writesRefused_; }
  const std::string& name() const { return name_; }

  static constexpr const char* kFormatStamp = "whirlwind prefs 1";

 private:
  KeyValuePreferenceStore(KeyValueStorage& storage, std::string name);
  void load();
  void write(std::string_view key, PrefValue value);

  KeyValueStorage& storage_;
  std::string name_;
  PrefTable table_;
  int writesRefused_ = 0;
  std::optional<std::string> saveProblem_;
};

}  // namespace ww
