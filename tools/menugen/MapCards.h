// The play cards on the right of the main view and the loading cards they
// open: City plays at once; MegaCity stays locked behind its price until
// bought (BuyMapScript); the FreeMode1 time attack waits behind a level gate
// (UnlockerScript) and shows its best time. Every play card starts its map
// through its own ScreenLoader, after giving the interstitial pacer its turn.
#pragma once
#include <string>

#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class MapCards {
 public:
  static constexpr int kMegaCityPrice = 500;
  static constexpr int kTimeAttackLevel = 2;

  static Json column();
  static Json loadingCanvas();

 private:
  struct Map {
    std::string scene;     // the scene the loader opens
    std::string key;       // suffix of this map's ids
    Words title;
    Words subtitle;
    std::string color;
  };
  static const Map& city();
  static const Map& megaCity();
  static const Map& timeAttack();

  static Json cityCard();
  static Json megaCityCard();
  static Json timeAttackCard();
  static Json playButton(const Map& map, const std::string& id, Json extraChildren = Json::array());
  static Json onPlay(const std::string& loaderId);
  static Json lockedFace(const std::string& id, const Map& map, Json extra);
  static Json loadingCard(const Map& map);
};

}  // namespace menugen
