// The saved state that outlives a scene: 32-bit ints, 32-bit floats and texts by key.
// Owns the rules every backend keeps: missing keys read as defaults, a key keeps the kind
// it was first written with, and a write is visible to the very next read.
// Does not own where values live (the backend decides), what keys mean (the game does),
// nor threading: every call comes from the frame thread.
// Depends on: nothing else of the platform (backends bring SQLite).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefEntry.h"

namespace ww {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int32_t getInt(std::string_view key) = 0;              // 0 if missing; 0 + warning if another kind
  virtual void setInt(std::string_view key, int32_t value) = 0;  // refused + error if key holds another kind
  virtual float getFloat(std::string_view key) = 0;              // 0.0f if missing; bit-exact as written
  virtual void setFloat(std::string_view key, float value) = 0;  // any float, NaN payloads and -0.0 included
  virtual std::string getString(std::string_view key) = 0;  // "" if missing; "" + warning if another kind
  virtual void setString(std::string_view key, std::string_view value) = 0;  // any bytes, kept exactly

  virtual std::vector<PrefEntry> snapshot() const = 0;  // tools only, never game logic; sorted by key

  // Writes every entry or none of them: one transaction where the backend has them.
  // False (and a logged error, and saveProblem() set) when nothing was written.
  virtual bool writeAll(const std::vector<PrefEntry>& entries);

  // Why what is written now would not outlive this process (in use elsewhere, read-only,
  // full, the memory fallback); nullopt while every acknowledged write is kept.
  virtual std::optional<std::string> saveProblem() const { return std::nullopt; }
};

}  // namespace ww
