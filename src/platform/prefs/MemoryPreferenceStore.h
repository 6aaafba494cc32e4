// A store that lives only as long as the process: for tests, and the fallback when the
// saved-state file can't be used at all. Same rules as every store; nothing reaches disk.
#pragma once
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"

namespace ww {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // The fallback for a file that can't be written: starts from the values that could be
  // read and says why nothing will be kept.
  MemoryPreferenceStore(const std::vector<PrefEntry>& values, std::string unsavedReason);

  int32_t getInt(std::string_view key) override;                          // PrefTable rules
  void setInt(std::string_view key, int32_t value) override;              // visible at once
  float getFloat(std::string_view key) override;                          // bit-exact
  void setFloat(std::string_view key, float value) override;              // visible at once
  std::string getString(std::string_view key) override;                   // bytes as written
  void setString(std::string_view key, std::string_view value) override;  // visible at once
  std::vector<PrefEntry> snapshot() const override;                       // sorted by key
  std::optional<std::string> saveProblem() const override;                // the reason given, if any

 private:
  void write(std::string_view key, PrefValue value);

  PrefTable table_;
  std::optional<std::string> unsavedReason_;
};

}  // namespace ww
