// A store that lives only as long as the process: for tests, and the fallback when the
// saved-state file can't be used at all. Same rules as every store; nothing reaches disk.
#pragma once
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"

namespace ww {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  int32_t getInt(std::string_view key) override;                          // PrefTable rules
  void setInt(std::string_view key, int32_t value) override;              // visible at once
  float getFloat(std::string_view key) override;                          // bit-exact
  void setFloat(std::string_view key, float value) override;              // visible at once
  std::string getString(std::string_view key) override;                   // bytes as written
  void setString(std::string_view key, std::string_view value) override;  // visible at once
  std::vector<PrefEntry> snapshot() const override;                       // sorted by key

 private:
  void write(std::string_view key, PrefValue value);

  PrefTable table_;
};

}  // namespace ww
