// The browser's localStorage as key-value storage: each setItem is kept once
// it returns. Unavailable (no window, storage disabled) reads as empty and
// refuses every write; the page is told of every refusal (whirlwindCannotSave).
#pragma once
#include "platform/prefs/KeyValueStorage.h"

namespace ww {

class LocalStorage final : public KeyValueStorage {
 public:
  static bool available();
  std::optional<std::string> get(const std::string& name) const override;
  bool set(const std::string& name, const std::string& value) override;  // false on quota or a disabled storage
  void remove(const std::string& name) override;
  std::vector<std::string> names() const override;
};

}  // namespace ww
