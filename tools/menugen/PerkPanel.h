// The perk screen: one ComprarPerk offer per single-use perk the next match
// uses up (size, time, speed, double coins), each with its stock, its price
// and a buy button.
#pragma once
#include <string>

#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class PerkPanel {
 public:
  static Json overlay();

 private:
  struct Perk {
    std::string name;  // nomePerk: its stock key is "qtd" + name
    Words title;
    Words effect;
    std::string sprite;
    std::string tint;
    int price = 0;
  };
  static Json row(const Perk& perk, int index);
};

}  // namespace menugen
