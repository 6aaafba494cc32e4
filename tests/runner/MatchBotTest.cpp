// The match bot: it steers through every start yaw, backs out of an object
// it touched while too small, plays the shipped maps from the countdown to
// the results with a result line that adds up, and gives the same line for
// the same seed and saved state, in-process or through --bot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/GameSetup.h"
#include "match/GameManagerScript.h"
#include "match/PontuacaoScript.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "runner/MatchBot.h"
#include "support/TestGame.h"

extern char** environ;

namespace {

using Line = nlohmann::ordered_json;

// A tiny time-attack map: the tornado on one start point turned `yaw`, and
// destructible boxes with the given [x, z, threshold, gain, size].
std::string smallMap(float yaw, const std::vector<std::array<float, 5>>& boxes) {
  nlohmann::json objects = nlohmann::json::array({
      {{"id", "tornado"}, {"name", "Tornado"}, {"tag", "Player"}, {"scale", 0.5},
       {"components", {{{"type", "CylinderCollider"}, {"isTrigger", true}, {"radius", 2}, {"height", 7}},
                       {{"type", "Rigidbody"}},
                       {{"type", "PlayerTornado"}, {"playerTF", "@tornado"}, {"velocidadePlayer", 6}}}}},
      {{"id", "inicio"}, {"name", "Inicio"}},
      {{"name", "Inicios"},
       {"components", {{{"type", "SpawnPointsGame"}, {"player", "@tornado"}, {"rotacoesPossiveis", {yaw}},
                        {"Spawnpoints", {"@inicio"}}}}}},
      {{"name", "Placar"}, {"components", {{{"type", "PontuacaoScript"}, {"isTimerGamePlay", true}, {"nomeMapa", "Teste"}}}}},
  });
  for (size_t n = 0; n < boxes.size(); ++n) {
    const auto& [x, z, threshold, gain, size] = boxes[n];
    const std::string id = "caixa" + std::to_string(n);
    objects.push_back({{"id", id}, {"name", id}, {"position", {x, 0, z}},
                       {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {size, 2, size}}},
                                       {{"type", "ObjetoDestruivel"}, {"idObjeto", "cone"},
                                        {"tamanhoNecessarioParaDestruir", threshold}, {"tamanhoPlayerGanha", gain},
                                        {"bxCollider", "@" + id + "#BoxCollider"}}}}});
  }
  return nlohmann::json{{"objects", objects}}.dump();
}

Line playSmallMap(const std::string& sceneText) {
  ww::test::TestGame t;
  t.addScene("Pequeno", sceneText);
  if (!t.load("Pequeno")) return {};
  t.frames(1);
  return ww::MatchBot(t.engine()).play();
}

// A shipped map played in-process the way `--headless --bot` plays it.
Line playShippedMap(const std::string& scene, uint32_t seed, bool speedAndSizePerks = false) {
  ww::MemoryPreferenceStore store;
  if (speedAndSizePerks) {
    store.setInt("qtdSpeed", 1);
    store.setInt("qtdSize", 1);
  }
  ww::GameConfig config;
  config.seed = seed;
  ww::Game game(store, config);
  if (!game.engine().loadSceneNow(scene)) return {};
  game.engine().tick(ww::MatchBot::kFrameSeconds);
  return ww::MatchBot(game.engine()).play();
}

void expectConsistentLine(const Line& line, const std::string& scene, const std::string& mode) {
  std::vector<std::string> keys;
  for (auto it = line.begin(); it != line.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "mode", "finished", "destroyed", "total", "percent", "seconds",
                                            "coins", "xp", "level"}));
  // A new player: the award of a finished match is what the level rule makes of it.
  if (line["finished"].get<bool>()) {
    int xp = line["xp"].get<int>(), level = 0;
    EXPECT_GT(xp, 0);
    for (int need = 500; xp >= need; need = ++level * 1000) xp -= need;
    EXPECT_EQ(line["level"].get<int>(), level);
  }
  EXPECT_EQ(line["scene"], scene);
  EXPECT_EQ(line["mode"], mode);
  const double destroyed = line["destroyed"].get<double>(), total = line["total"].get<double>();
  ASSERT_GT(total, 0);
  EXPECT_DOUBLE_EQ(line["percent"].get<double>(), std::round(destroyed / total * 10000.0) / 100.0);
}

struct Child {
  int exitCode = -1;
  std::string out;
};

// Runs the game binary with an argument list (no shell) and collects stdout.
Child runGame(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {WW_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  int pipeEnds[2];
  Child child;
  if (pipe(pipeEnds) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::array<char, 4096> buffer{};
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) child.out.append(buffer.data(), static_cast<size_t>(got));
  close(pipeEnds[0]);
  if (spawned != 0) return child;
  int status = 0;
  waitpid(pid, &status, 0);
  child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return child;
}

std::string lastLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t nl = text.rfind('\n');
  return nl == std::string::npos ? text : text.substr(nl + 1);
}

class MatchBotTest : public ::testing::Test {
 protected:
  // Each test builds its own game, which starts from fresh class-wide values.
};

}  // namespace

// Each start yaw gives the stick another meaning; a wrong inverse would send
// the tornado away from its targets and never finish.
TEST_F(MatchBotTest, SteersThroughEveryStartYaw) {
  const std::vector<std::array<float, 5>> boxes = {{12, 5, 0.5f, 0.15f, 0.5f}, {-9, -14, 0.5f, 0.15f, 0.5f},
                                                   {20, -20, 0.5f, 0.15f, 0.5f}};
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f}) {
    const Line line = playSmallMap(smallMap(yaw, boxes));
    ASSERT_FALSE(line.is_null()) << yaw;
    EXPECT_EQ(line["finished"], true) << yaw;
    EXPECT_EQ(line["destroyed"], 3) << yaw;
    EXPECT_LT(line["seconds"].get<double>(), 30.0) << yaw;  // about 75 m at 6 m/s
  }
}

// The tornado starts inside a big box it is too small for; the only other
// object is inside it too and grows it past the box's size. The contact
// began too early to count, so the bot must leave the box and come back.
TEST_F(MatchBotTest, BacksOutOfAnObjectItTouchedWhileTooSmall) {
  const Line line = playSmallMap(smallMap(0, {{0, 0, 0.55f, 0.15f, 30}, {8, 3, 0.5f, 1.2f, 0.5f}}));
  ASSERT_FALSE(line.is_null());
  EXPECT_EQ(line["finished"], true);
  EXPECT_EQ(line["destroyed"], 2);
}

TEST_F(MatchBotTest, ClearsTheTimeAttackMap) {
  const Line line = playShippedMap("FreeMode1", 3);
  ASSERT_FALSE(line.is_null());
  expectConsistentLine(line, "FreeMode1", "time_attack");
  EXPECT_EQ(line["finished"], true);
  EXPECT_EQ(line["destroyed"], line["total"]);
  EXPECT_EQ(line["percent"], 100.0);
  EXPECT_NEAR(line["seconds"].get<double>(), ww::PontuacaoScript::tempoDeGameplay, 0.006);
  const int coins = line["coins"].get<int>();
  EXPECT_TRUE(coins == 50 || coins == 100 || coins == 200) << coins;
}

// A good run on the time-attack map earns the upper tiers: under two minutes
// as a fresh player, under one with a speed and a size perk.
TEST_F(MatchBotTest, AGoodTimeAttackEarnsTheUpperTiers) {
  const Line plain = playShippedMap("FreeMode1", 3);
  ASSERT_EQ(plain["finished"], true);
  EXPECT_LT(plain["seconds"].get<double>(), 120.0);
  EXPECT_EQ(plain["coins"], 100);
  const Line boosted = playShippedMap("FreeMode1", 3, true);
  ASSERT_EQ(boosted["finished"], true);
  EXPECT_LT(boosted["seconds"].get<double>(), 60.0);
  EXPECT_EQ(boosted["coins"], 200);
}

// The timed City from the countdown to the results, once in-process and once
// through the command line with the same seed and a fresh store: the same
// line both times, the payout kept in the store, and a scene without a match
// refused before the store is touched.
TEST_F(MatchBotTest, PlaysTheTimedCityTheSameWayInProcessAndFromTheCommandLine) {
  const Line line = playShippedMap("City", 5);
  ASSERT_FALSE(line.is_null());
  expectConsistentLine(line, "City", "timed");
  EXPECT_EQ(line["finished"], true);
  EXPECT_GE(line["total"].get<int>(), 2000);
  EXPECT_GT(line["percent"].get<double>(), 50.0);  // a good player wrecks most of the city
  EXPECT_GE(line["seconds"].get<double>(), 134.9);
  // With no perk in stock a timed match pays the whole percentage.
  EXPECT_EQ(line["coins"].get<int>(), static_cast<int>(std::floor(line["percent"].get<double>() + 1e-6)));

  char dirTemplate[] = "/tmp/ww-bot-XXXXXX";
  const std::string dir = mkdtemp(dirTemplate);
  const std::string prefs = dir + "/prefs.sqlite3";
  const Child run = runGame({"--headless", "--scene", "City", "--bot", "--seed", "5", "--prefs", prefs});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(lastLine(run.out), line.dump());

  const Child dump = runGame({"--headless", "--scene", "Empty", "--frames", "0", "--prefs", prefs, "--dump-prefs"});
  ASSERT_EQ(dump.exitCode, 0);
  const std::string savedText = dump.out.substr(0, dump.out.find('\n'));
  EXPECT_EQ(nlohmann::json::parse(savedText)["coins"]["int"].get<int>(), line["coins"].get<int>());

  const Child refused = runGame({"--headless", "--scene", "Empty", "--bot", "--prefs", prefs});
  EXPECT_EQ(refused.exitCode, 2);
  const Child after = runGame({"--headless", "--scene", "Empty", "--frames", "0", "--prefs", prefs, "--dump-prefs"});
  EXPECT_EQ(after.out.substr(0, after.out.find('\n')), savedText);

  unlink(prefs.c_str());
  for (const char* extra : {"-wal", "-shm", "-journal"}) unlink((prefs + extra).c_str());
  rmdir(dir.c_str());
}

// A time attack paid into a balance at the top, with a damaged best time and
// the experience at its limit: the coins stop at the top, the time becomes
// the record, and the level goes up instead of the experience wrapping.
TEST_F(MatchBotTest, ATimeAttackAtTheLimitsSaturatesAndBeatsADamagedRecord) {
  char dirTemplate[] = "/tmp/ww-bot-limits-XXXXXX";
  const std::string dir = mkdtemp(dirTemplate);
  const std::string prefs = dir + "/prefs.sqlite3";
  {
    // The command line only writes finite floats; a damaged file can hold anything.
    std::unique_ptr<ww::PreferenceStore> store = ww::openPreferenceStore(prefs);
    store->setInt("coins", 2147483600);
    store->setFloat("FreeMode1", std::numeric_limits<float>::quiet_NaN());
    store->setInt("LVLAtual", 3);
    store->setInt("XPAtual", 2147483647);
  }
  const Child match = runGame({"--headless", "--scene", "FreeMode1", "--bot", "--seed", "3", "--prefs", prefs});
  ASSERT_EQ(match.exitCode, 0) << match.out;
  const nlohmann::json line = nlohmann::json::parse(lastLine(match.out));
  ASSERT_EQ(line["finished"], true);

  const Child dump = runGame({"--headless", "--scene", "Empty", "--frames", "0", "--prefs", prefs, "--dump-prefs"});
  ASSERT_EQ(dump.exitCode, 0);
  const nlohmann::json saved = nlohmann::json::parse(dump.out.substr(0, dump.out.find('\n')));
  EXPECT_EQ(saved["coins"]["int"], 2147483647);
  ASSERT_TRUE(saved["FreeMode1"]["float"].is_number());
  EXPECT_NEAR(saved["FreeMode1"]["float"].get<double>(), line["seconds"].get<double>(), 0.01);
  // The saved XP already paid for level 3; the award goes on from level 4.
  int level = 4, xp = line["xp"].get<int>();
  for (; xp >= level * 1000; ++level) xp -= level * 1000;
  EXPECT_EQ(saved["LVLAtual"]["int"], level);
  EXPECT_EQ(saved["XPAtual"]["int"], xp);

  std::system(("rm -rf '" + dir + "'").c_str());
}
