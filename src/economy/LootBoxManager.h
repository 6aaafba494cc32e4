// The loot-box screen: opening a common, epic or legendary box from stock,
// drawing its prizes from the fixed prize tables, crediting each prize to the
// saved balances or perk stocks, filling the prize cards and switching to the
// chest display of the opened rarity.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "shell/SoundManager.h"

namespace ww {

class LootBoxManager : public Component {
 public:
  static void describe(TypeBuilder<LootBoxManager>& type);  // scene-data fields and bound operations
  // One drawn prize: the saved key it goes to, the amount, and how its card looks.
  struct Premio {
    std::string idPremio;
    int32_t valorPremio = 0;
    Color corFundo;
    std::string sprPremio;

    // Any widget may be missing; the others are still filled.
    void PreencherPremio(Image* bg, Image* img, Text* txt) const;
  };

  LootBoxManager();

  // Set in the scene.
  Ref<GameObject> comumChest;
  Ref<GameObject> epicChest;
  Ref<GameObject> legendaryChest;
  Ref<GameObject> telaAbrirBaus;
  std::vector<Ref<Image>> imgPremioComum;
  std::vector<Ref<Image>> imgsPremioEpic;
  std::vector<Ref<Image>> imgsPremioLendario;
  std::vector<Ref<Image>> bgPremioComum;
  std::vector<Ref<Image>> bgsPremiosEpic;
  std::vector<Ref<Image>> bgsPremiosLendarios;
  std::vector<Ref<Text>> txtPremioComum;
  std::vector<Ref<Text>> txtPremiosEpic;
  std::vector<Ref<Text>> txtPremiosLendario;
  std::string sprCoins;
  std::string sprGems;
  std::string sprSpeedPerk;
  std::string sprTimePerk;
  std::string sprSizePerk;
  std::string sprDoubleCoinPerk;
  Color corComum;
  Color corEpic;
  Color corLendario;
  ClipPtr somNegativo;

  // Held by the component.
  Ref<SoundManager> emissor;
  std::vector<int32_t> refCoins;
  std::vector<int32_t> refGems;
  std::vector<std::string> tipoPerk;
  std::vector<int32_t> refPerks;

  void start() override;

  void AbrirLootBoxComum();
  void AbrirLootBoxEpica();
  void AbrirLootBoxLendaria();

  Premio GerarPremio(Premio p);
  static void RegistrarPremio(const Premio& p);
  int32_t NumAleatorio(int32_t max);

  void AnimBoxComum();
  void AnimLootBoxEpica();
  void AnimLootBoxLendaria();

 private:
  struct CardLists {
    const std::vector<Ref<Image>>& backgrounds;
    const std::vector<Ref<Image>>& pictures;
    const std::vector<Ref<Text>>& amounts;
  };

  // Returns false (after the refusal sound) when the box is not in stock.
  bool takeBoxFromStock(const IntKey& stock, const IntKey& opened);
  void drawAndCreditPrizes(int prizeCount, const CardLists& cards);
  const std::string& perkPicture(const std::string& perkKey) const;
  void showOnlyChest(const Ref<GameObject>& shown, const Ref<GameObject>& hiddenA,
                     const Ref<GameObject>& hiddenB);
};

}  // namespace ww
