// The tornado skins shop: browsing the skins with wrap-around, the state of
// the skin on show (selected, available, for sale), buying and selecting
// skins with the saved coins, and the two best-result labels. Posts the best
// destruction percentage to the leaderboard when the shop starts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class ScriptCompraSkins : public Component {
 public:
  static void describe(TypeBuilder<ScriptCompraSkins>& type);  // scene-data fields and bound operations
  // A skin at this price is shown with it but never sold.
  static constexpr int32_t kNotForSalePrice = 69;

  std::vector<Ref<GameObject>> tornados;
  std::vector<int32_t> precos;
  Ref<Text> txtPreco;
  Ref<Text> txtBtnComprar;
  Ref<Text> txtRecorde;
  Ref<Text> txtRecordeMegaCity;
  Color corTem;
  Color corNaoTem;
  std::string lingua;
  int32_t idAtual = 0;

  void start() override;
  void update() override;

  void IniciarLoja();
  void NextButtonPress();
  void PreviousButtonPress();
  void Comprar();
  void SelectTornado();
  void SaiuLoja();

 private:
  void PegarVariaveis();
  void CarregarInformacoes();
  void CarregarSkin(int32_t idParaAtivar);
  void EscreverBtnCompra(const std::string& txtPort, const std::string& txtIng);
  void AtualizarQtdMoedas();
  void postRecord();
  bool hasPrice(int32_t skin) const;
  int32_t priceOf(int32_t skin) const { return precos[static_cast<size_t>(skin)]; }
  int32_t lastIndex() const { return static_cast<int32_t>(tornados.size()) - 1; }
};

}  // namespace ww
