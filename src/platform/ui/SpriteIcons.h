// Which drawn picture each sprite name shows, as scene data names it (a
// scene's "icons" table: sprite name to icon name). The drawer never guesses
// from a name: a sprite the table does not name draws as a rounded rect.
// Later scenes add to the table; a name given again takes the new icon.
// Depends on: nothing (a service the game hands the engine).
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace ww {

class SpriteIcons {
 public:
  void name(std::string sprite, std::string icon) { icons_[std::move(sprite)] = std::move(icon); }
  // The icon name for a sprite, or nullptr when no scene named one.
  const std::string* iconOf(std::string_view sprite) const {
    auto it = icons_.find(sprite);
    return it == icons_.end() ? nullptr : &it->second;
  }
  size_t size() const { return icons_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> icons_;
};

}  // namespace ww
