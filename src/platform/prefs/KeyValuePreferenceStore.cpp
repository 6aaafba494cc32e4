// Opening (stamp check, moving foreign items aside, loading) and the
// write-through of the key-value store.
#include "platform/prefs/KeyValuePreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/prefs/PrefItemCodec.h"

namespace ww {
namespace {

// Keeps one table of saved values in step with text items in a shared storage. Opening settles
// ownership first: the stamp item must match exactly, otherwise whatever sits under the name is
// moved away and a new stamp is written, and only then are the value items decoded into the table.
// Reads are answered from the table alone, while setters go through one write path that reaches
// the storage before the table. The ":v:" part of value names keeps a key called "format" apart
// from the stamp item.
std::string stampName(const std::string& name) { return name + ":format"; }
std::string valuePrefix(const std::string& name) { return name + ":v:"; }

// A text shorter than the prefix compares unequal, so it is simply not a match.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The storage lists names in no order; sorting makes loading and moving aside run in the same
// order each time.
std::vector<std::string> namesUnder(const KeyValueStorage& storage, const std::string& prefix) {
  std::vector<std::string> found;
  for (std::string& item : storage.names())
    if (startsWith(item, prefix)) found.push_back(std::move(item));
  std::sort(found.begin(), found.end());
  return found;
}

// "<name>.aside-N:" for the first N no item uses yet.
std::string freeAsidePrefix(const KeyValueStorage& storage, const std::string& name) {
  // The aside prefix must not begin with "<name>:", or items moved earlier would be picked up
  // again at the next open. "prefs.aside-1:" does not start with "prefs:".
  for (int n = 1;; ++n) {
    std::string prefix = fmt::format("{}.aside-{}:", name, n);
    if (namesUnder(storage, prefix).empty()) return prefix;
  }
}

// Copies every item under "<name>:" to a free prefix, then removes the originals;
// on a refused copy the copies made so far go and the originals stay.
bool moveAside(KeyValueStorage& storage, const std::string& name, std::string& failure) {
  const std::string from = name + ":";
  const std::string to = freeAsidePrefix(storage, name);
  const std::vector<std::string> items = namesUnder(storage, from);
  std::vector<std::string> copies;
  for (const std::string& item : items) {
    // Only the leading "<name>:" is swapped: with the name "prefs", "prefs:v:volume" becomes
    // "prefs.aside-1:v:volume".
    const std::string copy = to + item.substr(from.size());
    if (!storage.set(copy, storage.get(item).value_or(""))) {
      for (const std::string& made : copies) storage.remove(made);
      failure = fmt::format("the storage refused the copy of '{}' to move it aside", item);
      return false;
    }
    copies.push_back(copy);
  }
  // Originals go only after the last copy has succeeded, so a refusal part way never leaves an
  // item without its original.
  for (const std::string& item : items) storage.remove(item);
  log::error(fmt::format("prefs: '{}' held data that is not this game's saved state; moved its {} items to '{}*' and started fresh",
                         name, items.size(), to));
  return true;
}

}  // namespace

std::unique_ptr<KeyValuePreferenceStore> KeyValuePreferenceStore::open(KeyValueStorage& storage, const std::string& name,
                                                                       std::string& failure) {
  const std::optional<std::string> stamp = storage.get(stampName(name));
  const bool ours = stamp && *stamp == kFormatStamp;
  // A stamp with the wrong text also lies under "<name>:", so it is moved along with the rest.
  // With no items there is nothing to move and a new store starts directly.
  if (!ours && !namesUnder(storage, name + ":").empty() && !moveAside(storage, name, failure)) return nullptr;
  if (!ours && !storage.set(stampName(name), kFormatStamp)) {
    failure = "the storage refused the format stamp";
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it. The store keeps a reference
  // to the storage, which must outlive it.
  std::unique_ptr<KeyValuePreferenceStore> store(new KeyValuePreferenceStore(storage, name));
  store->load();
  return store;
}

KeyValuePreferenceStore::KeyValuePreferenceStore(KeyValueStorage& storage, std::string name)
    : storage_(storage), name_(std::move(name)) {}

void KeyValuePreferenceStore::load() {
  const std::string prefix = valuePrefix(name_);
  for (const std::string& item : namesUnder(storage_, prefix)) {
    std::optional<std::string> key = unescapeBytes(std::string_view(item).substr(prefix.size()));
    std::optional<PrefValue> value = decodePrefValue(storage_.get(item).value_or(""));
    // An item that is gone by now reads as empty text, which does not decode either. Skipped items
    // stay in the storage, and their keys read as absent.
    if (!key || !value) {
      log::warning(fmt::format("prefs: skipped the saved item '{}' of '{}': it does not decode", escapeBytes(item), name_));
      continue;
    }
    table_.put(*key, std::move(*value));
  }
}

int32_t KeyValuePreferenceStore::getInt(std::string_view key) { return table_.readInt(key); }
float KeyValuePreferenceStore::getFloat(std::string_view key) { return table_.readFloat(key); }
std::string KeyValuePreferenceStore::getString(std::string_view key) { return table_.readString(key); }
void KeyValuePreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }
void KeyValuePreferenceStore::setFloat(std::string_view key, float value) { write(key, value); }
void KeyValuePreferenceStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }
std::vector<PrefEntry> KeyValuePreferenceStore::snapshot() const { return table_.entries(); }

// The order matters: the kind check comes first, then the storage, and the table last. Updating
// the table earlier would let a refused value be read back as if it were saved.
void KeyValuePreferenceStore::write(std::string_view key, PrefValue value) {
  if (!table_.acceptsWrite(key, kindOf(value))) return;
  if (table_.holdsExactly(key, value)) return;  // the table always equals the storage
  if (!storage_.set(valuePrefix(name_) + escapeBytes(key), encodePrefValue(value))) {
    ++writesRefused_;
    // A later successful write does not clear this, so the problem stays reported for the life of
    // the store.
    saveProblem_ = fmt::format("the storage refused key \"{}\"", escapeBytes(key));
    log::error(fmt::format("prefs: could not save key \"{}\" to '{}' (the storage refused it); it keeps its previous value",
                           escapeBytes(key), name_));
    return;
  }
  table_.put(key, std::move(value));
}

}  // namespace ww
