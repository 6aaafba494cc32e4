// A flat storage of named text items that keeps each write once the call
// returns (the browser's localStorage is one): what a key-value preference
// store is kept in. Items are printable ASCII here; the store encodes.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ww {

class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  virtual std::optional<std::string> get(const std::string& name) const = 0;
  virtual bool set(const std::string& name, const std::string& value) = 0;  // false: refused, nothing changed
  virtual void remove(const std::string& name) = 0;
  virtual std::vector<std::string> names() const = 0;  // every item's name, in no order
};

}  // namespace ww
