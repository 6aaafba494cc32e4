// Key-value storage in memory, standing in for the browser's in tests: it can
// be told to refuse writes (a full or disabled storage) and shared between two
// stores as two tabs share one origin's storage.
#pragma once
#include <map>

#include "platform/prefs/KeyValueStorage.h"

namespace ww {

class MemoryKeyValueStorage final : public KeyValueStorage {
 public:
  std::optional<std::string> get(const std::string& name) const override;
  bool set(const std::string& name, const std::string& value) override;
  void remove(const std::string& name) override;
  std::vector<std::string> names() const override;

  void refuseWrites(bool refuse) { refuseWrites_ = refuse; }
  const std::map<std::string, std::string>& items() const { return items_; }

 private:
  std::map<std::string, std::string> items_;
  bool refuseWrites_ = false;
};

}  // namespace ww
