// The picture every sprite the content tools use draws as, written into each
// scene's "icons" table so the drawer never has to guess from a name. Plain
// sprites (cards, buttons, bars) draw as rounded rects and are listed apart;
// a sprite in neither list is a tool error. Header-only, shared by the tools.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenetext {

inline const std::map<std::string, std::string>& spriteIcons() {
  static const std::map<std::string, std::string> icons = {
      {"badge/dot", "disc"},          {"btn_pause", "pause"},        {"chest/common", "chest"},
      {"chest/epic", "chest"},        {"chest/legendary", "chest"},  {"coin", "coin"},
      {"double_coins", "coin"},       {"icon/back", "arrowLeft"},    {"icon/clock", "clock"},
      {"icon/close", "close"},        {"icon/coin", "coin"},         {"icon/gem", "gem"},
      {"icon/gift", "gift"},          {"icon/home", "home"},         {"icon/left", "arrowLeft"},
      {"icon/lock", "lock"},          {"icon/mission", "list"},      {"icon/music", "music"},
      {"icon/play", "play"},          {"icon/right", "arrowRight"},  {"icon/settings", "gear"},
      {"icon/shop", "shop"},          {"icon/sound", "sound"},       {"icon/star", "star"},
      {"icon/trophy", "trophy"},      {"icon/xp", "star"},           {"icon_coin", "coin"},
      {"icon_play", "play"},          {"level_badge", "star"},       {"perk/double_coins", "coin"},
      {"perk/size/tornado", "grow"},  {"perk/speed", "bolt"},        {"perk/time", "clock"},
      {"perk_size", "grow"},          {"perk_speed", "bolt"},        {"perk_time", "clock"},
      {"promo/game/play", "play"},    {"promo/shop", "shop"},        {"ring", "ring"},
      {"tutorial_drag", "drag"},
  };
  return icons;
}

inline const std::set<std::string>& plainSprites() {
  static const std::set<std::string> plain = {"bar", "button", "card", "panel", "pill"};
  return plain;
}

// Sprite names a scene uses: the values of "sprite" and of "spr..." fields.
template <class Json>
void collectSprites(const Json& value, std::set<std::string>& out) {
  if (value.is_array()) {
    for (const Json& item : value) collectSprites(item, out);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const bool spriteKey = it.key() == "sprite" || it.key().rfind("spr", 0) == 0;
    if (spriteKey && it.value().is_string()) out.insert(it.value().template get<std::string>());
    else collectSprites(it.value(), out);
  }
}

// The scene's "icons" table, in name order; unknown sprites are reported.
template <class Json>
Json iconsTable(const Json& scene, std::vector<std::string>& unknown) {
  std::set<std::string> used;
  collectSprites(scene, used);
  Json table = Json::object();
  for (const std::string& sprite : used) {
    const auto found = spriteIcons().find(sprite);
    if (found != spriteIcons().end()) table[sprite] = found->second;
    else if (!plainSprites().count(sprite)) unknown.push_back(sprite);
  }
  return table;
}

}  // namespace scenetext
