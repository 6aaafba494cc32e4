// The kept game-services object: single by its tag, the client's start-up
// (once per run) and the class-wide reporting calls.
#include "services/PlayGamesScript.h"

#include "platform/EngineDoor.h"
#include "services/QuietCall.h"

namespace ww {
namespace {

constexpr const char* kServicesTag = "google";

void ignoreAnswer(bool /*success*/) {}

// The client of the running game, if the game registered one.
template <class Call>
void withClient(std::string_view what, Call&& call) {
  GameServices* client = gameServices();
  if (!client) return;
  callQuietly(what, [&] { call(*client); });
}

}  // namespace

// Copies come from scenes that all carry the object; the first one created
// (the kept one, found first) stays, any later one removes itself.
void PlayGamesScript::awake() {
  const std::vector<GameObject*> tagged = engine().findAllWithTag(kServicesTag);
  if (tagged.size() > 1 && tagged.front() != &gameObject()) {
    engine().destroy(gameObject());
    return;
  }
  engine().keepAlive(gameObject());
}

void PlayGamesScript::start() {
  withClient("game services start-up", [this](GameServices& client) {
    if (client.isInitialised()) return;  // by the kept object, also when this one is a copy
    if (!client.initialise(GameServicesConfig{})) return;
    if (!client.activate()) return;
    LogIn();
  });
}

void PlayGamesScript::LogIn() {
  withClient("game services sign-in", [](GameServices& client) { client.authenticate(ignoreAnswer); });
}

void PlayGamesScript::LiberarConquista(const std::string& id) {
  withClient("achievement unlock", [&id](GameServices& client) { client.reportProgress(id, 100.0, ignoreAnswer); });
}

void PlayGamesScript::AddLeaderboard(const std::string& leadeID, int64_t score) {
  withClient("leaderboard post", [&](GameServices& client) { client.reportScore(score, leadeID, ignoreAnswer); });
}

void PlayGamesScript::MostrarConquistas() {
  withClient("achievements screen", [](GameServices& client) { client.showAchievementsUI(); });
}

void PlayGamesScript::MostrarLeaderBoard() {
  withClient("leaderboard screen", [](GameServices& client) { client.showLeaderboardUI(); });
}

}  // namespace ww
