// The memory store: the shared table with nothing behind it.
#include "platform/prefs/MemoryPreferenceStore.h"

namespace ww {

// Answers reads and writes from a table alone, optionally seeded with values read elsewhere.
// Setters share one write path that applies the table's kind rule, while seeding puts values
// directly, so a repeated key ends with its last value.
MemoryPreferenceStore::MemoryPreferenceStore(const std::vector<PrefEntry>& values, std::string unsavedReason)
    : unsavedReason_(std::move(unsavedReason)) {
  for (const PrefEntry& e : values) table_.put(e.key, e.value);
}

// Set from construction when a reason was given, before any write happens; a default-built store
// reports nullopt.
std::optional<std::string> MemoryPreferenceStore::saveProblem() const { return unsavedReason_; }


int32_t MemoryPreferenceStore::getInt(std::string_view key) { return table_.readInt(key); }
float MemoryPreferenceStore::getFloat(std::string_view key) { return table_.readFloat(key); }
std::string MemoryPreferenceStore::getString(std::string_view key) { return table_.readString(key); }

void MemoryPreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }
void MemoryPreferenceStore::setFloat(std::string_view key, float value) { write(key, value); }
void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
  write(key, std::string(value));
}

std::vector<PrefEntry> MemoryPreferenceStore::snapshot() const { return table_.entries(); }

// A write of another kind is dropped here, and the key keeps its old value.
void MemoryPreferenceStore::write(std::string_view key, PrefValue value) {
  if (!table_.acceptsWrite(key, kindOf(value))) return;
  table_.put(key, std::move(value));
}

}  // namespace ww
