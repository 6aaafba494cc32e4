// Typed access to every key of the saved player state. Each key has one kind
// (integer, float or text) and reads its kind's default (0, 0.0, "") when it
// was never written. Components read a key when they need it and write it
// back at once: nothing is cached here.
//
//   saved::coins.add(payout);            // read, add, write back
//   saved::missionId(slot).get();        // composed key "idm0".."idm2"
//
// Integer arithmetic on saved values saturates at the 32-bit limits instead
// of wrapping, and balances and stocks never read or store below 0 whatever
// the file held. A stored float that is not finite reads as missing.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace ww {

class PreferenceStore;

// The store of the running game (the engine's PreferenceStore service).
PreferenceStore& prefs();

// A 64-bit result brought back into the 32-bit range, at the nearer limit.
constexpr int32_t clampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
constexpr int32_t saturatingAdd(int32_t value, int64_t amount) { return clampToInt32(int64_t{value} + amount); }

struct IntKey {
  std::string name;
  int32_t lowest = std::numeric_limits<int32_t>::min();  // 0 for balances and stocks

  int32_t get() const;                 // never below `lowest`
  void set(int32_t value) const;       // a value below `lowest` is stored as `lowest`
  void add(int64_t amount) const;      // saturating; spend with add(-price)
};

struct FloatKey {
  std::string name;
  float get() const;  // a stored NaN or infinity reads as missing (0.0), with a warning
  void set(float value) const;
};

struct TextKey {
  std::string name;
  std::string get() const;
  void set(std::string_view value) const;
};

namespace saved {

// Balances and level.
inline const IntKey coins{"coins", 0};
inline const IntKey gems{"gems", 0};
inline const IntKey level{"LVLAtual", 0};
inline const IntKey xp{"XPAtual", 0};

// Perk stocks; also reached as "qtd" + perk name.
inline const IntKey perkSize{"qtdSize", 0};
inline const IntKey perkTime{"qtdTime", 0};
inline const IntKey perkSpeed{"qtdSpeed", 0};
inline const IntKey perkDoubleCoins{"qtdDoubleCoins", 0};
inline IntKey perkStock(std::string_view perkName) { return {"qtd" + std::string(perkName), 0}; }

// Loot boxes in stock and ever opened.
inline const IntKey boxesCommon{"numComum", 0};
inline const IntKey boxesEpic{"numEpico", 0};
inline const IntKey boxesLegendary{"numLendario", 0};
inline const IntKey openedCommon{"openCommon"};
inline const IntKey openedEpic{"openEpic"};
inline const IntKey openedLegendary{"openLegendary"};

// Daily missions.
inline const IntKey rewardProgress{"rewardProgress"};
inline const IntKey completedMissions{"completedMissions"};
inline const TextKey lastDayMission{"lastDayMission"};
inline TextKey missionId(int slot) { return {"idm" + std::to_string(slot)}; }
inline TextKey missionText(int slot) { return {"descm" + std::to_string(slot)}; }
inline TextKey missionPrizeKey(int slot) { return {"premiom" + std::to_string(slot)}; }
inline IntKey missionTarget(int slot) { return {"targetm" + std::to_string(slot)}; }
inline IntKey missionProgress(int slot) { return {"progressm" + std::to_string(slot)}; }
inline IntKey missionPrizeAmount(int slot) { return {"qtdpm" + std::to_string(slot)}; }
constexpr int kMissionSlots = 3;

// Daily login reward.
inline const TextKey lastDay{"lastDay"};
inline const IntKey daysPlayed{"diasLogados"};

// Skins.
inline const IntKey selectedSkin{"idTornado"};
inline IntKey skinOwned(int skin) { return {"own" + std::to_string(skin)}; }

// Counters behind the tutorial, the rating prompt and the promotions.
inline const IntKey tutorial{"tuto"};
inline const IntKey rateUs{"RateUs"};
inline const IntKey promoStarts{"vezesEntrouInter"};
inline const IntKey promoDismissed{"viuQuib"};
inline const IntKey otherAppPromoFollowed{"ViuAd"};

// Best results.
inline const FloatKey recordCity{"recorde"};
inline const FloatKey recordMegaCity{"recordeMega"};
inline FloatKey recordKey(std::string_view name) { return {std::string(name)}; }   // per-map record / best time
inline IntKey mapOwned(std::string_view mapName) { return {std::string(mapName)}; }  // 1 once bought
IntKey anyInt(std::string_view name);  // a key named by data; a balance or stock name keeps its floor of 0

}  // namespace saved
}  // namespace ww
