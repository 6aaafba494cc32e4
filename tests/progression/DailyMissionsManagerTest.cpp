// Daily missions: the catalogue as the player reads it, drawing into slots
// (never two of a kind, tiers by roll), the once-a-day refill with its
// notification, and the single long-lived manager.
#include <set>
#include <string>
#include <vector>

#include "player_data/SavedKeys.h"
#include "progression/DailyMissionsManager.h"
#include "progression/DayText.h"
#include "progression/ProgressionTestSupport.h"

using namespace ww;
using namespace ww::test;

namespace {

using Mission = DailyMissionsManager::DailyMission;

// The board has only what a notification needs, a marker and a sound. Tests count vibrations and
// the "notify" clip to tell how often the manager notified.
const char* kMissionsScene = R"j({"objects": [
  {"id": "mgr", "name": "Missions", "tag": "dailyMission", "components": [{"type": "DailyMissionsManager"}]},
  {"id": "board", "name": "Board", "components": [{"type": "DailyMissionsCollect", "imgNotificacao": "@marker",
                                                   "somNotific": "notify"}]},
  {"id": "marker", "name": "Marker"},
  {"id": "sound", "name": "Sound", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]}
]})j";

// A free slot appears as an empty string, so a set of three different values proves three
// different missions only if none of them is empty.
std::vector<std::string> slotKinds() {
  std::vector<std::string> kinds;
  for (int s = 0; s < saved::kMissionSlots; ++s) kinds.push_back(saved::missionId(s).get());
  return kinds;
}

// SetUp registers the scene without loading it, so a test can prepare keys or the language first.
// manager() needs a loaded scene, as it dereferences what it finds.
class MissionsTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    t.addScene("Menu", kMissionsScene);
  }
  DailyMissionsManager& manager() { return *t.find<DailyMissionsManager>(); }
};

}  // namespace

TEST(MissionCatalogue, HoldsTheTwentyOneEntriesInOrderWithTheirTexts) {
  // The catalogue needs no scene: CriarMissoes fills the list on a bare manager.
  DailyMissionsManager m;
  m.CriarMissoes();
  ASSERT_EQ(m.listaMissoes.size(), 21u);
  const Mission& cars = m.listaMissoes[0];
  EXPECT_EQ(cars.idMission, "carro");
  using Texts = std::vector<std::string>;
  EXPECT_EQ(cars.missionDescPort, (Texts{"Destrua 150 carros!", "Destrua 250 carros!", "Destrua 500 carros!"}));
  EXPECT_EQ(cars.missionDescIngles, (Texts{"Destroy 150 cars!", "Destroy 250 cars!", "Destroy 500 cars!"}));
  EXPECT_EQ(cars.targetMission, (std::vector<int32_t>{150, 250, 500}));

  struct Spot {
    size_t index;
    const char* id;
    int tier;
    const char* port;
    const char* ingles;
  };
  // The tier, 0 to 2, indexes the parallel lists of texts, targets and prizes within one entry.
  // Texts are compared byte for byte, escaped bytes included.
  const Spot spots[] = {
      {1, "poste", 1, "Destrua 250 postes!", "Destroy 250 light poles!"},
      {3, "predio", 0, "Destrua 25 prédios!", "Destroy 25 buildings!"},
      {7, "pedra", 2, "Destrua 250 pedras! (Não o Kalbrun)", "Destroy 250 rocks! (Not Kalbrun)"},
      {13, "ponto", 0, "Destrua 30 pontos de onibus!", "Destroy 30 bus stops!"},
      {16, "aranhaceu", 1, "Destrua 35 arranha-céus!", "Destroy 35 skyscrapers!"},
      {17, "prefeitura", 0, "Destrua 5 prefeituras!", "Destroy 5 city \xE2\x80\x8B\xE2\x80\x8Bhall buildings!"},
      {18, "estadio", 2, "Destrua 5 estádios!", "Destroy 5 stadiums!"},
      {20, "gasolina", 2, "Destrua 100 tanques de gás!", "Destroy 100 gas tanks!"},
  };
  for (const Spot& s : spots) {
    const Mission& mission = m.listaMissoes[s.index];
    EXPECT_EQ(mission.idMission, s.id);
    EXPECT_EQ(mission.missionDescPort[static_cast<size_t>(s.tier)], s.port);
    EXPECT_EQ(mission.missionDescIngles[static_cast<size_t>(s.tier)], s.ingles);
  }

  // The bench mission twice: 20 kinds in 21 entries.
  EXPECT_EQ(m.listaMissoes[12].idMission, "banco");
  EXPECT_EQ(m.listaMissoes[15].idMission, "banco");
  std::set<std::string> kinds;
  for (const Mission& mission : m.listaMissoes) {
    kinds.insert(mission.idMission);
    // Prizes line up with the tiers in every entry: tier 0 gives one "numComum", tier 1 gives 350
    // coins and tier 2 one "numEpico".
    EXPECT_EQ(mission.idPremio, (std::vector<std::string>{"numComum", "coins", "numEpico"})) << mission.idMission;
    EXPECT_EQ(mission.qtdPremios, (std::vector<int32_t>{1, 350, 1})) << mission.idMission;
  }
  EXPECT_EQ(kinds.size(), 20u);
}

TEST(MissionCatalogue, TierFollowsTheRollThresholds) {
  // Each border is tested from both sides: rolls up to 49 give tier 0, 50 to 79 tier 1, and 80
  // upwards tier 2.
  const std::pair<int32_t, int> cases[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}};
  for (auto [roll, tier] : cases) EXPECT_EQ(Mission::tierForRoll(roll), tier) << roll;
}

TEST(DayTextFormat, MonthAndDayWithoutZerosAndAFourDigitYear) {
  // The month comes first. This text is what lastDayMission keeps, so a change of format would
  // make a stored day look like a different one.
  EXPECT_EQ(dayText({2025, 3, 7}), "3/7/2025");
  EXPECT_EQ(dayText({2024, 12, 25}), "12/25/2024");
  EXPECT_EQ(dayText({987, 1, 1}), "1/1/0987");
}

TEST_F(MissionsTest, WritingAnEntryFixesItsTierTextTargetAndPrizeAndLogsIt) {
  usePortuguese();
  std::vector<std::pair<LogLevel, std::string>> lines;
  // Collects every log line, so the test can see that one write logs one warning.
  log::setSink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  DailyMissionsManager m;
  m.CriarMissoes();
  // Progress left over from an earlier mission must go back to 0 when a new one is written.
  saved::missionProgress(1).set(9);
  // The arguments are slot and tier: entry 18 at tier 2 goes into slot 1 with target 5 and one
  // "numEpico".
  m.listaMissoes[18].writeToSlot(1, 2);

  EXPECT_EQ(saved::missionId(1).get(), "estadio");
  EXPECT_EQ(saved::missionText(1).get(), "Destrua 5 estádios!");
  EXPECT_EQ(saved::missionPrizeKey(1).get(), "numEpico");
  EXPECT_EQ(saved::missionTarget(1).get(), 5);
  EXPECT_EQ(saved::missionProgress(1).get(), 0);
  EXPECT_EQ(saved::missionPrizeAmount(1).get(), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, LogLevel::Warning);
  EXPECT_EQ(lines[0].second, "MISSAO CADASTRADA: Destrua 5 estádios! Target: 5 Premio: numEpico Qtd Premio: 1");

  // English at the time of drawing; the coin tier.
  t.game().app().setLanguageOverride("en");
  // Entry 17 at tier 1 has target 8 and pays 350 coins. The language is chosen when the text is
  // written, and the finished text is what gets stored.
  m.listaMissoes[17].writeToSlot(2, 1);
  EXPECT_EQ(saved::missionText(2).get(), "Destroy 8 city \xE2\x80\x8B\xE2\x80\x8Bhall buildings!");
  EXPECT_EQ(saved::missionPrizeKey(2).get(), "coins");
  EXPECT_EQ(saved::missionPrizeAmount(2).get(), 350);
}

TEST_F(MissionsTest, FirstStartDrawsThreeKindsAndNotifiesOnceAfterHalfASecond) {
  // The store holds no missions and no last day yet, so loading alone fills all three slots and
  // records today.
  ASSERT_TRUE(t.load("Menu"));
  const std::vector<std::string> kinds = slotKinds();
  EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()).size(), 3u);
  for (int s = 0; s < saved::kMissionSlots; ++s) {
    EXPECT_FALSE(kinds[static_cast<size_t>(s)].empty());
    EXPECT_EQ(saved::missionProgress(s).get(), 0);
    EXPECT_GT(saved::missionTarget(s).get(), 0);
  }
  EXPECT_EQ(saved::lastDayMission.get(), "3/3/2025");

  // 0.45 s is just short of the half second, and the next 0.1 s takes it past to 0.55 s. Three
  // draws give a single notification, and two more seconds bring no other.
  t.seconds(0.45f);
  EXPECT_EQ(vibrations(), 0);
  t.seconds(0.1f);
  EXPECT_EQ(vibrations(), 1);
  EXPECT_EQ(playedClips(), (std::vector<std::string>{"notify"}));
  t.seconds(2.0f);
  EXPECT_EQ(vibrations(), 1);
}

TEST_F(MissionsTest, SameDayDrawsNothingAndALaterCopyGoesAway) {
  ASSERT_TRUE(t.load("Menu"));
  // Kept to check after the second load that the same manager is still there, not a new one in its
  // place.
  DailyMissionsManager* first = &manager();
  saved::missionId(1).set("");  // collected today
  // Lets the notification of the first draw go by, so the count taken next stays fixed unless
  // something notifies again.
  t.seconds(1.0f);
  const int notified = vibrations();

  ASSERT_TRUE(t.load("Menu"));  // the menu again, same day
  // Loading the menu brings a second manager along; these frames give it time to remove itself.
  t.frames(2);
  EXPECT_EQ(saved::missionId(1).get(), "");
  EXPECT_EQ(t.engine().findAllWithTag("dailyMission").size(), 1u);
  EXPECT_EQ(t.find<DailyMissionsManager>(), first);  // the long-lived one stays
  t.seconds(1.0f);
  EXPECT_EQ(vibrations(), notified);
}

TEST_F(MissionsTest, ANewDayRefillsOnlyFreeSlotsAvoidingRunningKinds) {
  ASSERT_TRUE(t.load("Menu"));
  // The slots now stand for the three cases: one running, one free and one finished but not
  // collected. Only the free one may be refilled.
  saved::missionId(0).set("fonte");
  saved::missionProgress(0).set(3);
  saved::missionId(1).set("");
  saved::missionId(2).set("banco");
  saved::missionProgress(2).set(30);
  saved::missionTarget(2).set(30);  // completed, not collected

  t.seconds(1.0f);
  const int notified = vibrations();
  // Remembered because the language changes below, and a running mission must keep the text it was
  // drawn with.
  const std::string keptText = saved::missionText(0).get();

  // The clock went backwards: still a new day. The scene's new manager copy
  // draws before it goes away with its pending notification. The language
  // changed meanwhile: only the new draw is in the new one.
  usePortuguese();
  setFixedToday(LocalDate{2025, 3, 2});
  ASSERT_TRUE(t.load("Menu"));
  EXPECT_EQ(saved::missionText(0).get(), keptText);
  // rfind with position 0 is a test for the start of the string: the new text must begin with the
  // Portuguese verb.
  EXPECT_EQ(saved::missionText(1).get().rfind("Destrua ", 0), 0u) << saved::missionText(1).get();
  EXPECT_EQ(saved::lastDayMission.get(), "3/2/2025");
  EXPECT_EQ(saved::missionId(0).get(), "fonte");
  EXPECT_EQ(saved::missionProgress(0).get(), 3);
  EXPECT_EQ(saved::missionId(2).get(), "banco");
  const std::string drawn = saved::missionId(1).get();
  EXPECT_FALSE(drawn.empty());
  EXPECT_NE(drawn, "fonte");
  EXPECT_NE(drawn, "banco");
  t.seconds(1.0f);
  EXPECT_EQ(t.engine().findAllWithTag("dailyMission").size(), 1u);
  // The copy that drew is gone before its half second is over, so this refill is never announced.
  EXPECT_EQ(vibrations(), notified);
}

TEST_F(MissionsTest, DrawingNeverRepeatsAKindAcrossSlots) {
  ASSERT_TRUE(t.load("Menu"));
  std::set<std::string> seenInSlot1;
  // If the draw is even, one of the 19 other kinds misses slot 1 in all 400 rounds with a chance
  // of about (18/19)^400, or 4 in 10 billion, so the full count below is dependable.
  for (int round = 0; round < 400; ++round) {
    saved::missionId(0).set("banco");  // the kind drawn twice as often
    saved::missionId(1).set("");
    saved::missionId(2).set("");
    manager().RegistrarNovasMissoes();
    const std::vector<std::string> kinds = slotKinds();
    ASSERT_EQ(std::set<std::string>(kinds.begin(), kinds.end()).size(), 3u) << round;
    seenInSlot1.insert(kinds[1]);
  }
  // The held kind has two catalogue entries, and both must be passed over: 20 kinds less one
  // leaves 19.
  EXPECT_EQ(seenInSlot1.size(), 19u);  // every kind but the held one comes up
  EXPECT_EQ(seenInSlot1.count("banco"), 0u);
}

TEST_F(MissionsTest, RegisteringIntoASlotDrawsOnlyWhenFreeAndNotifiesAtOnce) {
  ASSERT_TRUE(t.load("Menu"));
  t.seconds(1.0f);
  const int before = vibrations();
  const std::string held = saved::missionId(0).get();
  manager().RegistrarMissaoEm(0);
  EXPECT_EQ(saved::missionId(0).get(), held);
  EXPECT_EQ(vibrations(), before);

  saved::missionId(0).set("");
  // No time passes between this call and the check, so the notification here does not wait the
  // half second of the daily draw.
  manager().RegistrarMissaoEm(0);
  EXPECT_FALSE(saved::missionId(0).get().empty());
  EXPECT_EQ(vibrations(), before + 1);
  manager().RegistrarMissaoEm(3);  // no such slot
  EXPECT_EQ(vibrations(), before + 1);
}

TEST_F(MissionsTest, WithEveryKindTakenNothingIsDrawnOrNotified) {
  ASSERT_TRUE(t.load("Menu"));
  t.seconds(1.0f);
  const int before = vibrations();
  DailyMissionsManager& m = manager();
  // The first two entries remain, and slots 0 and 1 take both kinds, so slot 2 has no candidate
  // left. Drawing must notice this and return; picking again until a free kind turns up would
  // never end.
  m.listaMissoes.erase(m.listaMissoes.begin() + 2, m.listaMissoes.end());  // "carro" and "poste" only
  saved::missionId(0).set("carro");
  saved::missionId(1).set("poste");
  saved::missionId(2).set("");

  m.RegistrarNovasMissoes();
  m.RegistrarMissaoEm(2);
  // Long enough for a delayed notification to arrive, if one had been started.
  t.seconds(1.0f);
  EXPECT_EQ(saved::missionId(2).get(), "");
  EXPECT_EQ(vibrations(), before);
}
