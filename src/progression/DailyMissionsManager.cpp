// The mission catalogue, the once-a-day refill, drawing missions into slots
// and counting destroyed objects toward the saved slots.
#include "progression/DailyMissionsManager.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "common/Device.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "progression/DailyMissionsCollect.h"
#include "progression/DayText.h"
#include "progression/MissionCompletedPopUp.h"

namespace ww {
namespace {

constexpr const char* kTag = "dailyMission";

// Every tier of a mission pays the same way: the smallest target a common
// box, the middle one coins, the largest an epic box.
const std::array<const char*, 3> kPrizeKeys = {"numComum", "coins", "numEpico"};
const std::array<int32_t, 3> kPrizeAmounts = {1, 350, 1};

std::vector<std::string> texts(const char* prefix, const std::vector<int32_t>& targets, const char* suffix) {
  std::vector<std::string> out;
  for (int32_t target : targets) out.push_back(prefix + std::to_string(target) + suffix);
  return out;
}

DailyMissionsManager::DailyMission entry(const char* id, std::vector<int32_t> targets, const char* suffixPort,
                                         const char* suffixIngles) {
  return DailyMissionsManager::DailyMission(id, texts("Destrua ", targets, suffixPort),
                                            texts("Destroy ", targets, suffixIngles), targets);
}

void notifyBoard() {
  GameEngine* engine = GameEngine::current();
  if (DailyMissionsCollect* board = engine ? engine->findFirst<DailyMissionsCollect>() : nullptr)
    board->AtivarNotificacao();
}

}  // namespace

// ---- DailyMission ------------------------------------------------------------

DailyMissionsManager::DailyMission::DailyMission(std::string id, std::vector<std::string> descPort,
                                                 std::vector<std::string> descIngles,
                                                 std::vector<int32_t> trgtMission)
    : idMission(std::move(id)),
      missionDescPort(std::move(descPort)),
      missionDescIngles(std::move(descIngles)),
      targetMission(std::move(trgtMission)),
      idPremio(kPrizeKeys.begin(), kPrizeKeys.end()),
      qtdPremios(kPrizeAmounts.begin(), kPrizeAmounts.end()) {}

int DailyMissionsManager::DailyMission::tierForRoll(int32_t roll) {
  if (roll < 50) return 0;
  if (roll < 80) return 1;
  return 2;
}

void DailyMissionsManager::DailyMission::CadastrarNovaMissao(int32_t id) const {
  GameEngine* engine = GameEngine::current();
  if (!engine) return;
  writeToSlot(id, tierForRoll(engine->random().range(0, 100)));
}

void DailyMissionsManager::DailyMission::writeToSlot(int32_t id, int tier) const {
  if (tier < 0 || tier > 2) return;
  const size_t t = static_cast<size_t>(tier);
  if (t >= missionDescPort.size() || t >= missionDescIngles.size() || t >= targetMission.size() ||
      t >= idPremio.size() || t >= qtdPremios.size())
    return;
  // The text is fixed in the language of this moment; a later change of the
  // device language leaves it as it was drawn.
  const std::string& text = isPortuguese(systemLanguage()) ? missionDescPort[t] : missionDescIngles[t];
  saved::missionId(id).set(idMission);
  saved::missionText(id).set(text);
  saved::missionPrizeKey(id).set(idPremio[t]);
  saved::missionTarget(id).set(targetMission[t]);
  saved::missionProgress(id).set(0);
  saved::missionPrizeAmount(id).set(qtdPremios[t]);
  log::warning(fmt::format("MISSAO CADASTRADA: {} Target: {} Premio: {} Qtd Premio: {}", text, targetMission[t],
                           idPremio[t], qtdPremios[t]));
}

// ---- manager -------------------------------------------------------------------

void DailyMissionsManager::awake() {
  // A later copy (the manager's scene loaded again) goes at the end of this
  // frame, but still runs the day check first.
  if (engine().findAllWithTag(kTag).size() > 1) engine().destroy(gameObject());
  engine().keepAlive(gameObject());
  CriarMissoes();
  if (LogouOutroDia(todayText())) RegistrarNovasMissoes();
}

void DailyMissionsManager::CriarMissoes() {
  listaMissoes.push_back(DailyMission("carro", {"Destrua 150 carros!", "Destrua 250 carros!", "Destrua 500 carros!"},
                                      {"Destroy 150 cars!", "Destroy 250 cars!", "Destroy 500 cars!"},
                                      {150, 250, 500}));
  listaMissoes.push_back(entry("poste", {150, 250, 500}, " postes!", " light poles!"));
  listaMissoes.push_back(entry("casa", {50, 75, 125}, " casas!", " houses!"));
  listaMissoes.push_back(entry("predio", {25, 50, 75}, " prédios!", " buildings!"));
  listaMissoes.push_back(entry("hidrante", {15, 30, 50}, " hidrantes!", " hydrant!"));
  listaMissoes.push_back(entry("busao", {15, 30, 50}, " busões!", " buses!"));
  listaMissoes.push_back(entry("arvore", {150, 250, 500}, " árvores!", " trees!"));
  listaMissoes.push_back(entry("pedra", {75, 150, 250}, " pedras! (Não o Kalbrun)", " rocks! (Not Kalbrun)"));
  listaMissoes.push_back(entry("moita", {250, 500, 750}, " moitas!", " bushes!"));
  listaMissoes.push_back(entry("lixo", {50, 75, 150}, " lixos!", " trashes!"));
  listaMissoes.push_back(entry("fonte", {5, 10, 15}, " fontes!", " fountains!"));
  listaMissoes.push_back(entry("vaso", {30, 75, 125}, " vasos!", " vases!"));
  listaMissoes.push_back(entry("banco", {30, 75, 100}, " bancos!", " benches!"));
  listaMissoes.push_back(entry("ponto", {30, 50, 75}, " pontos de onibus!", " bus stops!"));
  listaMissoes.push_back(entry("cone", {150, 250, 500}, " cones!", " traffic cones!"));
  // The bench mission is listed twice on purpose: it comes up twice as often.
  listaMissoes.push_back(entry("banco", {30, 75, 100}, " bancos!", " benches!"));
  listaMissoes.push_back(entry("aranhaceu", {15, 35, 75}, " arranha-céus!", " skyscrapers!"));
  // Two zero-width spaces sit in this text; they are part of it.
  listaMissoes.push_back(entry("prefeitura", {5, 8, 12}, " prefeituras!", " city \u200b\u200bhall buildings!"));
  listaMissoes.push_back(entry("estadio", {2, 3, 5}, " estádios!", " stadiums!"));
  listaMissoes.push_back(entry("industria", {30, 50, 75}, " industrias!", " industrial building!"));
  listaMissoes.push_back(entry("gasolina", {30, 75, 100}, " tanques de gás!", " gas tanks!"));
}

bool DailyMissionsManager::LogouOutroDia(const std::string& curDate) {
  if (saved::lastDayMission.get() == curDate) return false;
  saved::lastDayMission.set(curDate);
  return true;
}

void DailyMissionsManager::RegistrarNovasMissoes() {
  bool drewAny = false;
  for (int slot = 0; slot < saved::kMissionSlots; ++slot) {
    if (!isSlotFree(slot)) continue;
    if (drawMissionInto(slot)) drewAny = true;
  }
  if (drewAny) startSequence(AtivarNotific());
}

void DailyMissionsManager::RegistrarMissaoEm(int32_t i) {
  if (i < 0 || i >= saved::kMissionSlots || !isSlotFree(i)) return;
  if (drawMissionInto(i)) notifyBoard();
}

Sequence DailyMissionsManager::AtivarNotific() {
  co_await seconds(0.5f);
  notifyBoard();
}

bool DailyMissionsManager::isSlotFree(int slot) { return saved::missionId(slot).get().empty(); }

bool DailyMissionsManager::drawMissionInto(int slot) {
  if (listaMissoes.empty()) return false;
  std::array<std::string, saved::kMissionSlots> heldKinds;
  for (int other = 0; other < saved::kMissionSlots; ++other) heldKinds[other] = saved::missionId(other).get();
  auto isHeld = [&heldKinds](const DailyMission& mission) {
    return std::find(heldKinds.begin(), heldKinds.end(), mission.idMission) != heldKinds.end();
  };
  // The redraw below would never end if the slots held every kind.
  if (std::all_of(listaMissoes.begin(), listaMissoes.end(), isHeld)) return false;
  const int32_t count = static_cast<int32_t>(listaMissoes.size());
  // Redraw until the kind differs from every slot's, so one destroyed object
  // never advances two missions.
  for (;;) {
    const DailyMission& picked = listaMissoes[static_cast<size_t>(random().range(0, count))];
    if (isHeld(picked)) continue;
    const DailyMission copy = picked;
    copy.CadastrarNovaMissao(slot);
    return true;
  }
}

bool DailyMissionsManager::ContarMissao(const std::string& idMissao) {
  for (int slot = 0; slot < saved::kMissionSlots; ++slot) {
    const std::string slotId = saved::missionId(slot).get();
    // A free slot keeps its old target and progress; an object without a
    // kind must not revive it.
    if (slotId.empty() || slotId != idMissao) continue;
    const IntKey progress = saved::missionProgress(slot);
    const int32_t target = saved::missionTarget(slot).get();
    if (progress.get() >= target) continue;
    progress.add(1);
    if (progress.get() != target) continue;
    // The count is saved either way: a missing or failing pop-up only skips the show.
    try {
      GameEngine* engine = GameEngine::current();
      if (MissionCompletedPopUp* popUp = engine ? engine->findFirst<MissionCompletedPopUp>() : nullptr)
        popUp->AtivarPopUp(slot);
    } catch (...) {
      log::warning("mission pop-up could not be shown");
    }
    return true;
  }
  return false;
}

void DailyMissionsManager::describe(TypeBuilder<DailyMissionsManager>& type) {
  // The catalogue is built by code, never by scene data.
  type.op("RegistrarNovasMissoes", &DailyMissionsManager::RegistrarNovasMissoes)
      .op("RegistrarMissaoEm", &DailyMissionsManager::RegistrarMissaoEm);
}

}  // namespace ww
