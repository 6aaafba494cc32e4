// Default values of the game-services identifiers.
#include "services/GameServicesSettings.h"

namespace ww {

// Gives the three identifiers their text during static initialisation, so another file's static
// initialiser cannot count on them being filled in yet.
const std::string GameServicesSettings::leaderboard_highest_city_dfestruction = "whirlwind.board.highest_city_destruction";
const std::string GameServicesSettings::achievement_first_city_destroyed = "whirlwind.achievement.first_city_destroyed";
const std::string GameServicesSettings::achievement_level_ten = "whirlwind.achievement.level_ten";

}  // namespace ww
