// localStorage through small JavaScript calls; texts cross as UTF-8, which
// the store's items (printable ASCII) pass unchanged. A refused write also
// tells the page, which shows the player that progress is not being saved.
#include "platform/prefs/backend/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace ww {
namespace {

// clang-format off
EM_JS(int, storageAvailable, (), {
  try { return typeof localStorage !== "undefined" && localStorage !== null ? 1 : 0; } catch (error) { return 0; }
});
EM_JS(char*, storageGet, (const char* name), {
  try {
    const value = localStorage.getItem(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
  } catch (error) { return 0; }
});
EM_JS(int, storageSet, (const char* name, const char* value), {
  try { localStorage.setItem(UTF8ToString(name), UTF8ToString(value)); return 1; } catch (error) {}
  if (typeof window !== "undefined" && window.whirlwindCannotSave) window.whirlwindCannotSave();
  return 0;
});
EM_JS(void, storageRemove, (const char* name), {
  try { localStorage.removeItem(UTF8ToString(name)); } catch (error) {}
});
EM_JS(char*, storageNames, (), {
  try {
    const names = [];
    for (let i = 0; i < localStorage.length; ++i) names.push(localStorage.key(i));
    const joined = names.join("\n");
    const size = lengthBytesUTF8(joined) + 1;
    const text = _malloc(size);
    stringToUTF8(joined, text, size);
    return text;
  } catch (error) { return 0; }
});
// clang-format on

std::optional<std::string> taken(char* text) {
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

bool LocalStorage::available() { return storageAvailable() != 0; }

std::optional<std::string> LocalStorage::get(const std::string& name) const { return taken(storageGet(name.c_str())); }

bool LocalStorage::set(const std::string& name, const std::string& value) {
  return storageSet(name.c_str(), value.c_str()) != 0;
}

void LocalStorage::remove(const std::string& name) { storageRemove(name.c_str()); }

// Names are split at newlines: any name with one is not the game's (its items are printable ASCII).
std::vector<std::string> LocalStorage::names() const {
  std::vector<std::string> all;
  const std::optional<std::string> joined = taken(storageNames());
  if (!joined || joined->empty()) return all;
  size_t start = 0;
  for (size_t end; (end = joined->find('\n', start)) != std::string::npos; start = end + 1)
    all.push_back(joined->substr(start, end - start));
  all.push_back(joined->substr(start));
  return all;
}

}  // namespace ww
