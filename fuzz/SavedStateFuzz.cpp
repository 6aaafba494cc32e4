// A saved state as anyone with the file could write it, then the menu scene
// played on it: the texts the game keeps (dates, mission entries, prize keys)
// and the numbers beside them. Each input line sets one key:
//   i<key>=<integer>   f<key>=<number>   t<key>=<any bytes>
#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "FuzzGame.h"

namespace {

void setLine(ww::PreferenceStore& store, const std::string& line) {
  const size_t equals = line.find('=');
  if (line.size() < 2 || equals == std::string::npos) return;
  const std::string key = line.substr(1, equals - 1);
  const std::string value = line.substr(equals + 1);
  if (line[0] == 't') {
    store.setString(key, value);
  } else if (line[0] == 'i') {
    const long long number = std::strtoll(value.c_str(), nullptr, 10);
    const long long clamped = std::max<long long>(std::numeric_limits<int32_t>::min(),
                                                  std::min<long long>(std::numeric_limits<int32_t>::max(), number));
    store.setInt(key, static_cast<int32_t>(clamped));
  } else if (line[0] == 'f') {
    store.setFloat(key, std::strtof(value.c_str(), nullptr));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ww::fuzz::quietLog();
  ww::fuzz::FuzzGame game;
  const std::string text = ww::fuzz::textOf(data, size);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    setLine(game.store(), text.substr(start, end - start));
    start = end + 1;
  }
  if (game.engine().loadSceneNow("Main")) game.frames(3);
  return 0;
}
