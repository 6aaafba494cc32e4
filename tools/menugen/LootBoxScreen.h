// The loot-box screen: the selection (telaAbrirBaus) with a column per
// rarity (stock, open button, gem offer), and one chest display per rarity
// whose prize cards the manager fills and LootBoxOpener reveals. Collecting
// leaves the display for the selection again.
#pragma once
#include <string>

#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class LootBoxScreen {
 public:
  struct Rarity {
    std::string key;        // id suffix: Comum, Epic, Lendario
    std::string display;    // the LootBoxManager field naming its chest display
    Words name;
    std::string sprite;
    std::string color;
    std::string openOperation;
    std::string stockLabel;  // the MenuStatsScript label of its stock
    std::string stockKey;    // the stock a gem offer fills
    int cards = 0;
    int gemPrice = 0;
  };
  static const Rarity& common();
  static const Rarity& epic();
  static const Rarity& legendary();

  static Json overlay();
  static Json managerComponent();  // LootBoxManager, for the systems object

  static std::string cardId(const Rarity& r, int n) { return "carta" + r.key + std::to_string(n); }

 private:
  static Json selection();
  static Json column(const Rarity& r, int index);
  static Json gemOffer(const Rarity& r);
  static Json display(const Rarity& r);
  static Json card(const Rarity& r, int n, double width, double height, double x, double y);
};

}  // namespace menugen
