// Gem chest purchase and its price colour.
#include "economy/BuyChestWithGem.h"

#include <string>

#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

// The emitter is looked up again on each activation, so the purchase sounds use one found in the
// current scene. The price text is written here alone, because later frames change its colour and
// not its value.
void BuyChestWithGem::onEnable() {
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  if (Text* price = txtGemValue.get()) price->setText(std::to_string(valorBau));
}

// Repainting each frame lets the price follow gems gained or spent elsewhere, without those places
// having to notify this offer.
void BuyChestWithGem::lateUpdate() { AtualizarUI(); }

void BuyChestWithGem::CliqueComprar() {
  const int32_t gems = saved::gems.get();
  // A balance equal to the price is enough: with 150 gems and a price of 150 the purchase goes
  // through and leaves 0.
  if (gems < valorBau) {
    SoundManager::playThrough(emissor, somNegativo, 1.0f);
    return;
  }
  // Widened to 64 bits before the minus sign, so negating cannot overflow for any 32-bit price.
  saved::gems.add(-int64_t{valorBau});
  // idBau is itself the key of the saved stock, so scene data decides which box this offer sells.
  saved::anyInt(idBau).add(1);
  SoundManager::playThrough(emissor, somComprar, 1.0f);
}

void BuyChestWithGem::AtualizarUI() {
  Text* price = txtGemValue.get();
  if (!price) return;
  price->setColor(saved::gems.get() >= valorBau ? corTemGems : corNaoTemGems);
}

void BuyChestWithGem::describe(TypeBuilder<BuyChestWithGem>& type) {
  type.field("txtGemValue", &BuyChestWithGem::txtGemValue)
      .field("corTemGems", &BuyChestWithGem::corTemGems)
      .field("corNaoTemGems", &BuyChestWithGem::corNaoTemGems)
      .field("idBau", &BuyChestWithGem::idBau)
      .field("valorBau", &BuyChestWithGem::valorBau)
      .field("somComprar", &BuyChestWithGem::somComprar)
      .field("somNegativo", &BuyChestWithGem::somNegativo)
      .op("CliqueComprar", &BuyChestWithGem::CliqueComprar)
      .op("AtualizarUI", &BuyChestWithGem::AtualizarUI);
}

}  // namespace ww
