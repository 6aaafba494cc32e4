// The missions board: drawing the slots from the saved keys, collecting,
// buying missions and the big reward.
#include "progression/DailyMissionsCollect.h"

#include "common/Device.h"
#include "common/TextFormats.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "progression/DailyMissionsManager.h"

namespace ww {
namespace {

// Turns the saved mission slots into cards and lets the collect, buy and big reward operations
// change those saved values. The saved keys are the state the methods share: an operation checks
// its own conditions, writes the keys and then calls PreencherUI, which rebuilds the board from
// them. An empty mission id marks a slot as free; collecting leaves it that way and buying
// requires it. For a purchase the DailyMissionsManager found in the scene draws the mission and in
// turn calls AtivarNotificacao on the board.
constexpr int kSlots = saved::kMissionSlots;

// A list filled in the scene may be shorter than the slot count. An index past its end gives null,
// which the callers test, so a missing widget is skipped.
template <class T>
T* at(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

// Switches the whole object that carries the component, not just the component.
template <class T>
void setObjectActive(T* component, bool active) {
  if (component) component->gameObject().setActive(active);
}

// A plain GameObject* picks this overload, because a non-template wins over an equally good
// template; the template would ask it for gameObject().
void setObjectActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

// Slot ids reach the bound operations from outside, so they are checked before they select a saved
// key.
bool isValidSlot(int32_t id) { return id >= 0 && id < kSlots; }

// Points follow the kind of prize, not its amount. Ten common-box missions (10 x 3) or six
// epic-box ones (6 x 5) fill the 30-point bar; an empty or unknown key adds nothing.
int32_t bigRewardPoints(const std::string& prizeKey) {
  if (prizeKey == "coins") return 2;
  if (prizeKey == "numComum") return 3;
  if (prizeKey == "numEpico") return 5;
  return 0;
}

}  // namespace

void DailyMissionsCollect::onEnable() {
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  PreencherUI();
}

// Reads saved values and writes none, so it can be repeated at will. Operations that change the
// keys must call it last, or the board shows the old state.
void DailyMissionsCollect::PreencherUI() {
  for (size_t slot = 0; slot < static_cast<size_t>(kSlots); ++slot) {
    if (saved::missionId(static_cast<int>(slot)).get().empty()) {
      drawFreeSlot(slot);
      // A collected slot still has its old prize key, so drawPrizeLook would paint over the
      // free-slot colour just set.
      continue;
    }
    drawTakenSlot(slot);
    drawPrizeLook(slot);
  }
  const int32_t points = saved::rewardProgress.get();
  // The cast keeps the fraction: 12 points fill 0.4 of the bar, where integer division would give
  // 0.
  if (slBigReward) slBigReward->setFillAmount(static_cast<float>(points) / kPontosBigReward);
  // Same threshold as the check in CollectBigReward, so the button shows exactly when a press
  // would pay.
  setObjectActive(btnBigReward.get(), points >= kPontosBigReward);
  if (txtPorcentBigPrize) txtPorcentBigPrize->setText(PorcentagemBigPrize(points));
}

// Sets the same buttons and cards as drawTakenSlot, so a slot that changed state since the last
// redraw does not keep those of its former state.
void DailyMissionsCollect::drawFreeSlot(size_t slot) {
  setObjectActive(at(btnsCollect, slot), false);
  setObjectActive(at(crdsMissao, slot), false);
  if (Image* card = at(crdMissao, slot)) card->setColor(corSemMissao);
  setObjectActive(at(btnsPressToSkip, slot), true);
  setObjectActive(at(crdsVolteAmanha, slot), true);
  // Deliberately shown as affordable from 100 gems although the price is 150.
  if (Text* price = at(txtPrecoPegarMissao, slot))
    price->setColor(saved::gems.get() >= kGemasParaMostrarPreco ? corTemDinheiro : corNaoTemDinheiro);
}

void DailyMissionsCollect::drawTakenSlot(size_t slot) {
  const int s = static_cast<int>(slot);
  const int32_t progress = saved::missionProgress(s).get();
  const int32_t target = saved::missionTarget(s).get();
  setObjectActive(at(btnsPressToSkip, slot), false);
  setObjectActive(at(crdsVolteAmanha, slot), false);
  setObjectActive(at(crdsMissao, slot), true);
  if (Text* text = at(txtMissao, slot)) text->setText(saved::missionText(s).get());
  if (Image* bar = at(slMissoes, slot)) bar->setFillAmount(static_cast<float>(progress) / static_cast<float>(target));
  if (Text* numbers = at(txtProgressMission, slot))
    numbers->setText(std::to_string(progress) + " / " + std::to_string(target));
  // Matches the progress test in ColetarMissao; a mission at 150 / 150 can be collected, one at
  // 149 / 150 cannot.
  setObjectActive(at(btnsCollect, slot), progress >= target);
}

// The colour names do not follow the prize names: the epic box takes corMissaoLendaria and coins
// take corMissaoEpic. An unknown key leaves picture and colour as they were.
void DailyMissionsCollect::drawPrizeLook(size_t slot) {
  const std::string prizeKey = saved::missionPrizeKey(static_cast<int>(slot)).get();
  Image* picture = at(imgPremio, slot);
  Image* card = at(crdMissao, slot);
  auto look = [&](const std::string& sprite, Color color) {
    if (picture) picture->setSprite(sprite);
    if (card) card->setColor(color);
  };
  if (prizeKey == "numComum") look(sprComumChest, corMissaoComum);
  else if (prizeKey == "numEpico") look(sprEpicChest, corMissaoLendaria);
  else if (prizeKey == "coins") look(sprCoin, corMissaoEpic);
}

void DailyMissionsCollect::ColetarMissao(int32_t id) {
  if (!isValidSlot(id)) return;
  // A free slot keeps its old progress and target; collecting it again would
  // pay its prize twice.
  if (saved::missionId(id).get().empty()) return;
  // Tested here as well as in the drawing, since the operation can be called without the button
  // being visible.
  if (saved::missionProgress(id).get() < saved::missionTarget(id).get()) return;
  const std::string prizeKey = saved::missionPrizeKey(id).get();
  // The prize key is itself the name of the saved number to raise: "coins" with amount 350 adds
  // 350 coins, "numEpico" with 1 adds one epic box.
  if (!prizeKey.empty()) saved::anyInt(prizeKey).add(saved::missionPrizeAmount(id).get());
  // Frees the slot. From here a repeated call stops at the empty-id test, and the manager may draw
  // a new mission into it.
  saved::missionId(id).set("");
  saved::rewardProgress.add(bigRewardPoints(prizeKey));
  SoundManager::playThrough(emissor, somCollectPrize, 1.0f);
  vibrateOnce();
  saved::completedMissions.add(1);
  PreencherUI();
}

void DailyMissionsCollect::PedirNovaMissao(int32_t id) {
  if (saved::gems.get() < kPrecoNovaMissao) return;
  // The gems are only taken when a mission can really be drawn for them.
  if (!isValidSlot(id) || !saved::missionId(id).get().empty()) return;
  DailyMissionsManager* manager = engine().findFirst<DailyMissionsManager>();
  // Leaving before the charge means that a scene without a manager costs no gems.
  if (!manager) return;
  saved::gems.add(-kPrecoNovaMissao);
  // Writes the slot's keys before returning but only triggers the notification, so the redraw
  // below is what makes the new mission appear.
  manager->RegistrarMissaoEm(id);
  PreencherUI();
}

// Pays one box per call: with 62 points saved, 32 remain and the redraw keeps the button on for a
// second press.
void DailyMissionsCollect::CollectBigReward() {
  if (saved::rewardProgress.get() < kPontosBigReward) return;
  saved::boxesLegendary.add(1);
  saved::rewardProgress.add(-kPontosBigReward);  // points above 30 carry over
  SoundManager::playThrough(emissor, somCollectBigPrize, 1.0f);
  vibrateOnce();
  PreencherUI();
}

void DailyMissionsCollect::AtivarNotificacao() {
  // Without a marker the sound and the vibration are skipped too.
  if (!imgNotificacao) return;
  // Off and on again restarts whatever effect the marker carries.
  imgNotificacao->setActive(false);
  imgNotificacao->setActive(true);
  SoundManager::playThrough(emissor, somNotific, 1.0f);
  vibrateOnce();
}

std::string DailyMissionsCollect::PorcentagemBigPrize(int32_t qtdTop) const {
  // Carried-over points can exceed the goal; 33 points read "Max!" rather than 110 percent.
  if (qtdTop >= kPontosBigReward) return "Max!";
  return fixedTwo(static_cast<double>(qtdTop) / kPontosBigReward * 100.0) + "%";
}

void DailyMissionsCollect::describe(TypeBuilder<DailyMissionsCollect>& type) {
  // The strings are the names by which scene data and bound calls reach these members, so they
  // must stay the same when a member is renamed. The emitter is not listed because onEnable finds
  // it.
  type.field("imgNotificacao", &DailyMissionsCollect::imgNotificacao)
      .field("btnBigReward", &DailyMissionsCollect::btnBigReward)
      .field("somNotific", &DailyMissionsCollect::somNotific)
      .field("somCollectPrize", &DailyMissionsCollect::somCollectPrize)
      .field("somCollectBigPrize", &DailyMissionsCollect::somCollectBigPrize)
      .field("btnsCollect", &DailyMissionsCollect::btnsCollect)
      .field("btnsPressToSkip", &DailyMissionsCollect::btnsPressToSkip)
      .field("slMissoes", &DailyMissionsCollect::slMissoes)
      .field("imgPremio", &DailyMissionsCollect::imgPremio)
      .field("crdMissao", &DailyMissionsCollect::crdMissao)
      .field("slBigReward", &DailyMissionsCollect::slBigReward)
      .field("txtPorcentBigPrize", &DailyMissionsCollect::txtPorcentBigPrize)
      .field("txtMissao", &DailyMissionsCollect::txtMissao)
      .field("txtProgressMission", &DailyMissionsCollect::txtProgressMission)
      .field("txtPrecoPegarMissao", &DailyMissionsCollect::txtPrecoPegarMissao)
      .field("corTemDinheiro", &DailyMissionsCollect::corTemDinheiro)
      .field("corNaoTemDinheiro", &DailyMissionsCollect::corNaoTemDinheiro)
      .field("corSemMissao", &DailyMissionsCollect::corSemMissao)
      .field("corMissaoComum", &DailyMissionsCollect::corMissaoComum)
      .field("corMissaoEpic", &DailyMissionsCollect::corMissaoEpic)
      .field("corMissaoLendaria", &DailyMissionsCollect::corMissaoLendaria)
      .field("crdsMissao", &DailyMissionsCollect::crdsMissao)
      .field("crdsVolteAmanha", &DailyMissionsCollect::crdsVolteAmanha)
      .field("sprCoin", &DailyMissionsCollect::sprCoin)
      .field("sprComumChest", &DailyMissionsCollect::sprComumChest)
      .field("sprEpicChest", &DailyMissionsCollect::sprEpicChest)
      .op("PreencherUI", &DailyMissionsCollect::PreencherUI)
      .op("ColetarMissao", &DailyMissionsCollect::ColetarMissao)
      .op("PedirNovaMissao", &DailyMissionsCollect::PedirNovaMissao)
      .op("CollectBigReward", &DailyMissionsCollect::CollectBigReward)
      .op("AtivarNotificacao", &DailyMissionsCollect::AtivarNotificacao);
}

}  // namespace ww
