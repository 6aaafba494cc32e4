// Daily-mission counting of destroyed objects: only a running slot of the
// same kind advances, never past its target; the completing count shows the
// slot's pop-up, and the count stands whether or not a pop-up can be shown.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "player_data/SavedKeys.h"
#include "progression/DailyMissionsManager.h"
#include "progression/MissionCompletedPopUp.h"
#include "shell/SoundManager.h"

namespace ww::test {
namespace {

// Three pop-ups, authored visible, each with its mission label.
const char* kPopUps = R"({"id": "popup", "components": [{"type": "MissionCompletedPopUp",
    "popUps": ["@pop0", "@pop1", "@pop2"], "txtsMissao": ["@txt0", "@txt1", "@txt2"], "somCompletou": "mission_complete"}],
    "children": [{"id": "pop0", "children": [{"id": "txt0", "components": [{"type": "Text"}]}]},
                 {"id": "pop1", "children": [{"id": "txt1", "components": [{"type": "Text"}]}]},
                 {"id": "pop2", "children": [{"id": "txt2", "components": [{"type": "Text"}]}]}]})";

class MissionCountTest : public MatchTest {
 protected:
  // Slot 0 runs "carro" (0 of 3), slot 1 runs "fonte" (4 of 5), slot 2 is
  // free but still holds an old mission's target, progress and text.
  void SetUp() override {
    MatchTest::SetUp();
    const struct {
      const char* id;
      int target, progress;
      const char* text;
    } slots[] = {{"carro", 3, 0, "Destroy 3 cars"}, {"fonte", 5, 4, "Destroy 5 fountains"}, {"", 9, 2, "Old mission"}};
    for (int s = 0; s < 3; ++s) {
      saved::missionId(s).set(slots[s].id);
      saved::missionTarget(s).set(slots[s].target);
      saved::missionProgress(s).set(slots[s].progress);
      saved::missionText(s).set(slots[s].text);
    }
  }
  // A match scene whose mission pop-up is the full one above.
  void loadWithPopUps(const std::vector<std::string>& extra) {
    std::vector<std::string> objects = coreObjects();
    for (std::string& o : objects)
      if (o.starts_with(R"({"id": "popup")")) o = kPopUps;
    objects.insert(objects.end(), extra.begin(), extra.end());
    load(sceneOf(objects));
    t.frames(1);
  }
  MissionCompletedPopUp& popUp() { return component<MissionCompletedPopUp>("popup"); }
  std::vector<bool> shown() {
    std::vector<bool> out;
    for (const Ref<GameObject>& p : popUp().popUps) out.push_back(p && p->activeSelf());
    return out;
  }
  std::vector<int> progress() {
    return {saved::missionProgress(0).get(), saved::missionProgress(1).get(), saved::missionProgress(2).get()};
  }
  int vibrations() { return t.game().app().vibrationCount(); }
};

TEST_F(MissionCountTest, OnlyARunningSlotOfTheSameKindAdvancesAndNeverPastItsTarget) {
  // No scene is loaded: no pop-up component anywhere, and completions still count.
  const struct {
    const char* kind;
    bool completes;
    std::vector<int> after;
  } steps[] = {
      {"fonte", true, {0, 5, 2}},     // reaches its target
      {"fonte", false, {0, 5, 2}},    // a completed slot stays where it is
      {"hidrante", false, {0, 5, 2}}, // a kind no slot holds
      {"", false, {0, 5, 2}},         // the free slot's empty id is no kind
      {"carro", false, {1, 5, 2}},
      {"Carro", false, {1, 5, 2}},    // exact text only
  };
  for (const auto& step : steps) {
    EXPECT_EQ(DailyMissionsManager::ContarMissao(step.kind), step.completes) << step.kind;
    EXPECT_EQ(progress(), step.after) << step.kind;
  }
  EXPECT_EQ(saved::missionId(2).get(), "");
}

TEST_F(MissionCountTest, CompletingDestructionShowsThatSlotsPopUpOnce) {
  loadWithPopUps({destructible("f1", 20, 0, R"("idObjeto": "fonte", "audioEffect": "crash_small")"),
                  destructible("f2", 40, 0, R"("idObjeto": "fonte")"),
                  destructible("bench", 60, 0, R"("idObjeto": "banco")")});
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));  // hidden once the scene runs
  EXPECT_EQ(MissionCompletedPopUp::emissor.get(), t.find<SoundManager>());

  moveTornadoTo(Vec3(20, 0, 0));
  EXPECT_EQ(progress(), (std::vector<int>{0, 5, 2}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(text("txt1").text(), "Destroy 5 fountains");
  EXPECT_EQ(playsOf("mission_complete"), 1);
  // The pop-up's sound came after the destruction's (0.1) at full volume.
  EXPECT_FLOAT_EQ(component<AudioSource>("sound").getVolume(), 1.0f);
  EXPECT_EQ(vibrations(), 1);

  moveTornadoTo(Vec3(40, 0, 0));
  moveTornadoTo(Vec3(60, 0, 0));  // a kind no mission counts: the score only
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 3);
  EXPECT_EQ(progress(), (std::vector<int>{0, 5, 2}));
  EXPECT_EQ(playsOf("mission_complete"), 1);
  EXPECT_EQ(vibrations(), 1);
}

TEST_F(MissionCountTest, PopUpOfTheLastSlotShowsItsSavedTextAndStays) {
  loadWithPopUps({});
  saved::missionText(2).set("Wreck 12 buildings");
  popUp().AtivarPopUp(2);
  t.seconds(5);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(text("txt2").text(), "Wreck 12 buildings");
  EXPECT_EQ(vibrations(), 1);
}

TEST_F(MissionCountTest, APopUpThatFailsLeavesTheCompletionCounted) {
  loadWithPopUps({});
  UnreadableTextsStore broken(t.store(), "descm");  // the pop-up cannot read its text
  t.engine().setService<PreferenceStore>(&broken);
  const bool completed = DailyMissionsManager::ContarMissao("fonte");
  t.engine().setService<PreferenceStore>(&t.store());
  EXPECT_TRUE(completed);
  EXPECT_EQ(progress(), (std::vector<int>{0, 5, 2}));
}

}  // namespace
}  // namespace ww::test
