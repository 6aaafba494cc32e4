// The identifiers the game hands to the game-services client: the one
// leaderboard (best destruction percentage) and the achievements a scene may
// unlock. Plain settings with values of our own; a later configuration may
// assign other ids before the first report.
#pragma once
#include <string>

namespace ww {

struct GameServicesSettings {
  static const std::string leaderboard_highest_city_dfestruction;  // best destruction percentage, whole percent
  static const std::string achievement_first_city_destroyed;       // a whole map flattened once
  static const std::string achievement_level_ten;                  // player level 10 reached
};

}  // namespace ww
