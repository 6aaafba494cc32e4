// Typed access to every key of the saved player state. Each key has one kind
// (integer, float or text) and reads its kind's default (0, 0.0, "") when it
// was never written. Components read a key when they need it and write it
// back at once: nothing is cached here.
//
//   saved::coins.add(payout);            // read, add, write back
//   saved::missionId(slot).get();        // composed key "idm0".."idm2"
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ww {

class PreferenceStore;

// The store of the running game (the engine's PreferenceStore service).
PreferenceStore& prefs();

struct IntKey {
  std::string name;
  int32_t get() const;
  void set(int32_t value) const;
  void add(int32_t amount) const { set(get() + amount); }
};

struct FloatKey {
  std::string name;
  float get() const;
  void set(float value) const;
};

struct TextKey {
  std::string name;
  std::string get() const;
  void set(std::string_view value) const;
};

namespace saved {

// Balances and level.
inline const IntKey coins{"coins"};
inline const IntKey gems{"gems"};
inline const IntKey level{"LVLAtual"};
inline const IntKey xp{"XPAtual"};

// Perk stocks; also reached as "qtd" + perk name.
inline const IntKey perkSize{"qtdSize"};
inline const IntKey perkTime{"qtdTime"};
inline const IntKey perkSpeed{"qtdSpeed"};
inline const IntKey perkDoubleCoins{"qtdDoubleCoins"};
inline IntKey perkStock(std::string_view perkName) { return {"qtd" + std::string(perkName)}; }

// Loot boxes in stock and ever opened.
inline const IntKey boxesCommon{"numComum"};
inline const IntKey boxesEpic{"numEpico"};
inline const IntKey boxesLegendary{"numLendario"};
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
inline IntKey anyInt(std::string_view name) { return {std::string(name)}; }        // a key named by data

}  // namespace saved
}  // namespace ww
