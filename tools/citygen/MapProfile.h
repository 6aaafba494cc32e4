// What distinguishes one shipped map from another: its name, seed, size in
// city blocks, how many stadiums it gets, how full its kerbs are, and the
// match settings its scene carries (timed or time attack, record key, coin
// factor).
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace citygen {

struct MapProfile {
  std::string name;
  uint64_t seed = 1;
  int blocksX = 7;
  int blocksZ = 7;
  int stadiums = 1;
  bool timed = true;             // false: a time-attack map
  std::string recordKey;         // timed: the best-percentage key; time attack: the best-time key
  float coinFactor = 1.0f;       // timed maps only
  float matchSeconds = 135.0f;   // timed maps only
  float parkedCarChance = 0.45f; // per kerb slot

  static std::vector<std::string> shippedNames() { return {"City", "MegaCity", "FreeMode1"}; }

  static std::optional<MapProfile> shipped(const std::string& name) {
    if (name == "City") return MapProfile{"City", 0x5EED0C17ull, 7, 7, 1, true, "recorde", 1.0f, 135.0f};
    if (name == "MegaCity") return MapProfile{"MegaCity", 0x5EED3E6Aull, 10, 10, 2, true, "recordeMega", 1.5f, 135.0f};
    // The time attack is smaller and its kerbs fuller: as many objects to wreck
    // on less ground, so a good run beats the minute.
    if (name == "FreeMode1") return MapProfile{"FreeMode1", 0x5EEDF4EEull, 6, 5, 1, false, "FreeMode1", 1.0f, 135.0f, 0.8f};
    return std::nullopt;
  }

  // The same map with about `factor` times the blocks (and so the objects),
  // for measuring how the match scales. Keeps the name so the scene stays
  // recognisable; the seed changes with the size.
  MapProfile scaledBy(int factor) const {
    MapProfile bigger = *this;
    const double side = std::sqrt(static_cast<double>(factor > 1 ? factor : 1));
    bigger.blocksX = static_cast<int>(std::lround(blocksX * side));
    bigger.blocksZ = static_cast<int>(std::lround(blocksZ * side));
    bigger.stadiums = stadiums * (factor > 1 ? factor : 1);
    if (factor > 1) bigger.seed = seed + static_cast<uint64_t>(factor);
    return bigger;
  }
};

}  // namespace citygen
