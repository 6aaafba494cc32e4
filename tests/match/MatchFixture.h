// Shared pieces of the match tests: a whole test game per test (which puts
// the class-wide values back), captured log lines, the silent backend's
// play log, a signed-in game-services client, and scene text builders.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match/GameManagerScript.h"
#include "match/PontuacaoScript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/game_services/GameServices.h"
#include "platform/prefs/PreferenceStore.h"
#include "progression/MissionCompletedPopUp.h"
#include "services/GameServicesSettings.h"
#include "shell/MuteSwitch.h"
#include "support/TestGame.h"

namespace ww::test {

// A store whose texts under one key prefix cannot be read: a stand-in for
// any failure inside a call that reads them.
class UnreadableTextsStore final : public PreferenceStore {
 public:
  UnreadableTextsStore(PreferenceStore& inner, std::string prefix) : inner_(inner), prefix_(std::move(prefix)) {}
  int32_t getInt(std::string_view key) override { return inner_.getInt(key); }
  void setInt(std::string_view key, int32_t value) override { inner_.setInt(key, value); }
  float getFloat(std::string_view key) override { return inner_.getFloat(key); }
  void setFloat(std::string_view key, float value) override { inner_.setFloat(key, value); }
  std::string getString(std::string_view key) override {
    if (key.starts_with(prefix_)) throw std::runtime_error("unreadable");
    return inner_.getString(key);
  }
  void setString(std::string_view key, std::string_view value) override { inner_.setString(key, value); }
  std::vector<PrefEntry> snapshot() const override { return inner_.snapshot(); }

 private:
  PreferenceStore& inner_;
  std::string prefix_;
};

inline std::string joinObjects(const std::vector<std::string>& objects) {
  std::string out;
  for (const std::string& o : objects) out += (out.empty() ? "" : ",\n") + o;
  return out;
}

// A destructible object standing at (x, 0, z) with a box trigger, a mesh
// and the given extra ObjetoDestruivel fields ("" for none).
inline std::string destructible(const std::string& id, float x, float z, const std::string& fields = "") {
  return R"({"id": ")" + id + R"(", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
         R"(], "components": [{"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true},
            {"type": "ObjetoDestruivel", "mesh": "@)" + id + R"(", "bxCollider": "@)" + id + "\"" +
         (fields.empty() ? "" : ", " + fields) + "}]}";
}

// Templates every match scene may use.
inline const char* kMatchPrefabs = R"("prefabs": {
    "timeFx": {"name": "TimeFx"},
    "blast": {"name": "Blast", "tag": "bombaAtomica", "scale": [4, 4, 4],
              "components": [{"type": "SphereCollider", "isTrigger": true, "moves": true}]},
    "timePickUp": {"name": "TimePickUp", "tag": "time", "components": [{"type": "BoxCollider", "isTrigger": true}]},
    "nukePickUp": {"name": "NukePickUp", "tag": "atomica", "components": [{"type": "BoxCollider", "isTrigger": true}]}
  })";

// The sound emitter, the mission pop-up and the perk icons, the tornado
// at the origin, and the scoring component.
inline std::vector<std::string> coreObjects(const std::string& scoreFields = "") {
  return {
      R"({"id": "sound", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]})",
      R"({"id": "popup", "components": [{"type": "MissionCompletedPopUp"}]})",
      R"({"id": "iconSize", "active": false}, {"id": "iconTime", "active": false}, {"id": "iconSpeed", "active": false})",
      R"({"id": "perks", "components": [{"type": "AtivadorUIPerk", "imgPerkSize": "@iconSize",
          "imgPerkTime": "@iconTime", "imgPerkSpeed": "@iconSpeed"}]})",
      R"({"id": "tornado", "tag": "Player", "components": [
          {"type": "BoxCollider", "isTrigger": true, "moves": true},
          {"type": "PlayerTornado", "playerTF": "@tornado", "somTimer": "pickup_time", "somNuke": "pickup_nuke",
           "explosaoTimer": "@timeFx", "explosaoNuke": "@blast"}]})",
      R"({"id": "hud", "children": [
          {"id": "timer", "components": [{"type": "Text", "color": [1, 1, 1, 1]}]},
          {"id": "bar", "components": [{"type": "Image"}]},
          {"id": "live", "components": [{"type": "Text"}]}]})",
      R"({"id": "tutorial", "active": false})",
      R"({"id": "results", "active": false, "children": [
          {"id": "resultText", "components": [{"type": "Text"}]},
          {"id": "resultCoins", "components": [{"type": "Text"}]},
          {"id": "resultBar", "components": [{"type": "Image"}]},
          {"id": "doubleBadge", "active": false}]})",
      R"({"id": "score", "components": [{"type": "PontuacaoScript", "imgFillPontuacao": "@bar", "txtPontuacao": "@live")" +
          (scoreFields.empty() ? "" : ", " + scoreFields) + "}]}",
  };
}

inline const char* kTimedManager = R"({"id": "manager", "components": [{"type": "GameManagerScript",
    "TelaGamePlay": "@hud", "TelaGameOver": "@results", "TelaTutorial": "@tutorial", "imgDoubleCoin": "@doubleBadge",
    "txtTimer": "@timer", "txtPontuacaoGameOver": "@resultText", "txtMoedasGameOver": "@resultCoins",
    "imgFillPontos": "@resultBar", "countDownSound": "countdown_beep"}]})";

// The scoring fields of a time-attack map.
inline const char* kTimeAttackScore = R"("isTimerGamePlay": true, "TelaGamePlay": "@hud", "TelaGameOver": "@results",
    "imgDoubleCoin": "@doubleBadge", "txtTimer": "@timer", "txtPontuacaoGameOver": "@resultText",
    "txtMoedasGameOver": "@resultCoins", "countDownSound": "countdown_beep")";

inline std::string sceneOf(const std::vector<std::string>& objects) {
  return std::string("{") + kMatchPrefabs + R"(, "objects": [)" + joinObjects(objects) + "]}";
}

// A timed map: the core objects, the timed match and the extra objects.
inline std::string timedScene(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> objects = coreObjects();
  objects.push_back(kTimedManager);
  objects.insert(objects.end(), extra.begin(), extra.end());
  return sceneOf(objects);
}

inline std::string timeAttackScene(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> objects = coreObjects(kTimeAttackScore);
  objects.insert(objects.end(), extra.begin(), extra.end());
  return sceneOf(objects);
}

class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setEnabled(true);
    log::setSink([this](LogLevel level, std::string_view line) { logLines.emplace_back(level, std::string(line)); });
    GameServices* client = t.engine().service<GameServices>();
    ASSERT_NE(client, nullptr);
    client->initialise();
    client->activate();
    client->authenticate({});
  }
  void TearDown() override { log::setSink(nullptr); }

  void load(const std::string& json) {
    t.addScene("Match", json);
    ASSERT_TRUE(t.load("Match")) << lastLog();
  }

  // Active objects only; a missing one fails the test (gtest reports the throw).
  GameObject& object(const std::string& id) {
    GameObject* found = t.object(id);
    if (!found) throw std::runtime_error("no active object '" + id + "'");
    return *found;
  }
  template <class T>
  T& component(const std::string& id) {
    T* found = object(id).getComponent<T>();
    if (!found) throw std::runtime_error("object '" + id + "' lacks the component asked for");
    return *found;
  }
  Text& text(const std::string& id) { return component<Text>(id); }

  // Puts the tornado somewhere and runs the frames of one physics step.
  void moveTornadoTo(Vec3 where) {
    object("tornado").transform().setPosition(where);
    t.frames(2);
  }
  // Runs frames until the timed match's clock runs (the countdown is 4 s).
  void finishCountdown() {
    for (int i = 0; i < 300 && !GameManagerScript::isGaming && !PontuacaoScript::isValendo; ++i) t.frames(1);
    ASSERT_TRUE(GameManagerScript::isGaming || PontuacaoScript::isValendo);
  }

  const std::deque<PlayRecord>& plays() {
    auto* backend = dynamic_cast<SilentAudioBackend*>(&t.engine().system<AudioSystem>()->backend());
    EXPECT_NE(backend, nullptr);
    static const std::deque<PlayRecord> none;
    return backend ? backend->playLog() : none;
  }
  int playsOf(const std::string& clip) {
    int count = 0;
    for (const PlayRecord& p : plays()) count += p.clip == clip;
    return count;
  }
  std::vector<int64_t> posted() {
    return t.engine().service<GameServices>()->postedScores(GameServicesSettings::leaderboard_highest_city_dfestruction);
  }
  bool logged(LogLevel level, const std::string& line) const {
    for (const auto& [l, text] : logLines)
      if (l == level && text == line) return true;
    return false;
  }
  std::string lastLog() const { return logLines.empty() ? "" : logLines.back().second; }

  TestGame t;
  std::vector<std::pair<LogLevel, std::string>> logLines;
};

}  // namespace ww::test
