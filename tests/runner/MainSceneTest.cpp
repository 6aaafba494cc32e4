// The shipped menu scene from outside, through the game binary: the first
// day's reward and missions, what a second run and the next day change, a
// box opening, the start-up scene's way into the menu, and the counters of
// the rating prompt and the promotion pop-up.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// What one launch of the binary left behind. An exitCode of -1 means the process could not be
// started or did not exit normally, and prefs stays null when no dump line was found.
struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  json prefs;   // the --dump-prefs line, when asked for
  json result;  // the last line
};

std::string shellQuoted(const std::string& arg) {
  std::string q = "'";
  // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
  // quote added and the string reopened: it's becomes 'it'\''s'.
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Empty lines are dropped, so the last element is the last line that holds text, even when the
// output ends in blank lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// A mission of the catalogue: its targets per tier and its text endings.
struct Mission {
  // The index is the tier and must stay in step with kTierPrizeKey and kTierPrizeAmount. The three
  // values of a mission have to differ, or a drawn target would no longer point to one tier.
  int targets[3];
  const char* suffixPt;
  const char* suffixEn;
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Endings are compared byte for byte, including the two zero-width spaces written as
// escapes in the English text of prefeitura.
const std::map<std::string, Mission>& catalogue() {
  static const std::map<std::string, Mission> missions = {
      {"carro", {{150, 250, 500}, " carros!", " cars!"}},
      {"poste", {{150, 250, 500}, " postes!", " light poles!"}},
      {"casa", {{50, 75, 125}, " casas!", " houses!"}},
      {"predio", {{25, 50, 75}, " prédios!", " buildings!"}},
      {"hidrante", {{15, 30, 50}, " hidrantes!", " hydrant!"}},
      {"busao", {{15, 30, 50}, " busões!", " buses!"}},
      {"arvore", {{150, 250, 500}, " árvores!", " trees!"}},
      {"pedra", {{75, 150, 250}, " pedras! (Não o Kalbrun)", " rocks! (Not Kalbrun)"}},
      {"moita", {{250, 500, 750}, " moitas!", " bushes!"}},
      {"lixo", {{50, 75, 150}, " lixos!", " trashes!"}},
      {"fonte", {{5, 10, 15}, " fontes!", " fountains!"}},
      {"vaso", {{30, 75, 125}, " vasos!", " vases!"}},
      {"banco", {{30, 75, 100}, " bancos!", " benches!"}},
      {"ponto", {{30, 50, 75}, " pontos de onibus!", " bus stops!"}},
      {"cone", {{150, 250, 500}, " cones!", " traffic cones!"}},
      {"aranhaceu", {{15, 35, 75}, " arranha-céus!", " skyscrapers!"}},
      {"prefeitura", {{5, 8, 12}, " prefeituras!", " city \u200b\u200bhall buildings!"}},
      {"estadio", {{2, 3, 5}, " estádios!", " stadiums!"}},
      {"industria", {{30, 50, 75}, " industrias!", " industrial building!"}},
      {"gasolina", {{30, 75, 100}, " tanques de gás!", " gas tanks!"}},
  };
  return missions;
}

// What each tier pays: the smallest target a common box, then coins, then an epic box.
const char* const kTierPrizeKey[3] = {"numComum", "coins", "numEpico"};
const int kTierPrizeAmount[3] = {1, 350, 1};

class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ww-main-scene-XXXXXX";
    dir_ = mkdtemp(pattern);
    prefs_ = dir_ + "/prefs.sqlite3";
  }
  void TearDown() override { std::system(("rm -rf " + shellQuoted(dir_)).c_str()); }

  // The star stands outside the quotes so that the shell expands it. That also removes files whose
  // names start with the store's name, such as the journal files SQLite may keep beside a
  // database.
  void freshStore() { std::system(("rm -f " + shellQuoted(prefs_) + "*").c_str()); }

  // One headless run on this test's store.
  GameRun run(std::vector<std::string> args) {
    // The common options go in front, which leaves the caller's arguments, and with them the order
    // of the --do actions, as they were given.
    args.insert(args.begin(), {"--headless", "--prefs", prefs_});
    const std::string errFile = dir_ + "/stderr.txt";
    std::string command = WW_BINARY;
    for (const std::string& a : args) command += " " + shellQuoted(a);
    // The log goes to a file of its own because the pipe carries only standard output, where lines
    // are parsed as JSON. The file is overwritten by the next run.
    command += " 2>" + shellQuoted(errFile);
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    // A line longer than the buffer arrives in several pieces; they are simply joined, and the
    // split into lines waits until everything has been read.
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) r.out += buffer.data();
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself. A process ended by a signal has no
    // exit code and is reported as -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = linesOf(r.out);
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing, so a crashed run still reaches the caller's check of exitCode.
    if (!lines.empty()) r.result = json::parse(lines.back(), nullptr, false);
    for (const std::string& line : lines) {
      json parsed = json::parse(line, nullptr, false);
      // Both the dump and the result are JSON objects; the "frames" key is what tells them apart.
      // A stored key of that name would make the dump be taken for a result and leave prefs null.
      if (parsed.is_object() && !parsed.contains("frames")) r.prefs = parsed;
    }
    return r;
  }

  // Extra arguments follow the fixed ones. The date is always passed, so the daily reward and
  // missions do not depend on the day the tests are run.
  GameRun menu(const std::string& today, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scene", "Main", "--frames", "60", "--today", today, "--dump-prefs"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  static int intOf(const json& prefs, const std::string& key) {
    // A missing key reads as 0, and so does a key stored with another type. Tests that must tell
    // these from a real 0 compare the whole {"int", n} object instead. The contains check has to
    // come first, since indexing a const object with a missing key is undefined.
    return prefs.contains(key) ? prefs[key].value("int", 0) : 0;
  }
  static std::string textOf(const json& prefs, const std::string& key) {
    return prefs.contains(key) ? prefs[key].value("text", std::string()) : std::string();
  }

  // The three slots hold three different catalogue missions, each drawn
  // whole from one tier, in the run's language, with nothing done yet.
  static void expectFreshMissions(const json& prefs, bool portuguese) {
    std::set<std::string> kinds;
    for (int slot = 0; slot < 3; ++slot) {
      const std::string s = std::to_string(slot);
      const std::string id = textOf(prefs, "idm" + s);
      SCOPED_TRACE("slot " + s + " holds '" + id + "'");
      // An unknown id must stop here, because at() below would throw. The assertion leaves only
      // this helper; the calling test goes on.
      ASSERT_EQ(catalogue().count(id), 1u);
      kinds.insert(id);
      const Mission& m = catalogue().at(id);
      const int target = intOf(prefs, "targetm" + s);
      // The tier is worked back from the stored target, and the prize is then held against it:
      // carro with target 250 is tier 1, so the slot must promise 350 coins.
      int tier = -1;
      for (int t = 0; t < 3; ++t)
        if (m.targets[t] == target) tier = t;
      ASSERT_NE(tier, -1) << "target " << target;
      EXPECT_EQ(textOf(prefs, "premiom" + s), kTierPrizeKey[tier]);
      EXPECT_EQ(intOf(prefs, "qtdpm" + s), kTierPrizeAmount[tier]);
      EXPECT_EQ(prefs["progressm" + s], (json{{"int", 0}}));
      const std::string text = portuguese ? "Destrua " + std::to_string(target) + m.suffixPt
                                          : "Destroy " + std::to_string(target) + m.suffixEn;
      EXPECT_EQ(textOf(prefs, "descm" + s), text);
    }
    // The slots were checked one by one above; a set smaller than three means that two of them
    // hold the same mission.
    EXPECT_EQ(kinds.size(), 3u);
  }

  std::string dir_, prefs_;
};

// How many prizes of one kind can add up to `delta`, among 0..3 of them.
std::set<int> prizeCounts(int delta, const std::set<int>& amounts) {
  std::set<int> counts;
  // Holds the totals that exactly n prizes can reach, starting with 0 for no prize. With the
  // common box's coin amounts, a delta of 20 gives {1, 2}: one prize of 20 or two of 10, while
  // three make at least 30. A delta that cannot be reached gives an empty set.
  std::set<int> sums = {0};
  for (int n = 0; n <= 3; ++n) {
    if (sums.count(delta)) counts.insert(n);
    std::set<int> next;
    for (int s : sums)
      for (int a : amounts) next.insert(s + a);
    sums = next;
  }
  return counts;
}

}  // namespace

TEST_F(MainSceneTest, FirstDayPaysTheRewardAndDrawsThreeMissionsInTheRunsLanguage) {
  for (const char* lang : {"pt", "en"}) {
    SCOPED_TRACE(lang);
    freshStore();
    const GameRun r = menu("2026-03-07", {"--lang", lang, "--seed", "11"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A run can log an error and still exit with 0, so the log is searched as well.
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_EQ(r.result["scene"], "Main");
    EXPECT_EQ(r.prefs["diasLogados"], (json{{"int", 1}}));
    // Dates are stored as month/day/year without leading zeros, unlike the form --today takes.
    // Tests that write lastDay themselves must use this form.
    EXPECT_EQ(r.prefs["lastDay"], (json{{"text", "3/7/2026"}}));
    EXPECT_EQ(r.prefs["lastDayMission"], (json{{"text", "3/7/2026"}}));
    EXPECT_TRUE(intOf(r.prefs, "LVLAtual") > 0 || intOf(r.prefs, "XPAtual") > 0) << "day 1 pays experience";
    expectFreshMissions(r.prefs, std::string(lang) == "pt");
  }
}

TEST_F(MainSceneTest, DrawsAreSoundWhateverTheSeed) {
  for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
    SCOPED_TRACE(seed);
    // Missions already drawn today would be kept, so without an empty store the later seeds would
    // only recheck the first draw.
    freshStore();
    const GameRun r = menu("2026-03-07", {"--lang", "en", "--seed", seed});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectFreshMissions(r.prefs, false);
  }
}

TEST_F(MainSceneTest, ASecondRunOnTheSameDayChangesNothingAndTheNextDayPaysTheSpeedPerk) {
  // The three runs share one store on purpose; clearing it between them would turn each into a
  // first day.
  const GameRun first = menu("2026-03-07", {"--lang", "pt"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const GameRun again = menu("2026-03-07", {"--lang", "pt"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  // Only the two start counters move on a second start of the day.
  json before = first.prefs, after = again.prefs;
  for (const char* counter : {"RateUs", "vezesEntrouInter"}) {
    EXPECT_EQ(intOf(after, counter), intOf(before, counter) + 1) << counter;
    // With the two moving counters taken out, the rest of the store can be compared as a whole,
    // which also catches keys that were added or lost.
    before.erase(counter);
    after.erase(counter);
  }
  EXPECT_EQ(after, before);

  const GameRun next = menu("2026-03-08", {"--lang", "pt"});
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(next.prefs["qtdSpeed"], (json{{"int", 1}}));
  EXPECT_EQ(next.prefs["diasLogados"], (json{{"int", 2}}));
  EXPECT_EQ(next.prefs["lastDay"], (json{{"text", "3/8/2026"}}));
  EXPECT_EQ(next.prefs["lastDayMission"], (json{{"text", "3/8/2026"}}));
  for (int slot = 0; slot < 3; ++slot) {  // running missions stay as they were drawn
    const std::string key = "idm" + std::to_string(slot);
    EXPECT_EQ(next.prefs[key], first.prefs[key]) << key;
  }
}

TEST_F(MainSceneTest, OpeningACommonBoxUsesItUpAndCreditsThreePrizes) {
  // The amounts one prize of each kind may have. They need to be complete: a missing amount can
  // make a correct opening look impossible.
  const std::set<int> coinAmounts = {10, 15, 20, 25, 50, 75, 85, 95, 100, 250, 500};
  const std::set<int> gemAmounts = {1, 2, 3, 5, 10, 15};
  const std::set<int> perkAmounts = {1, 2, 3};
  for (const char* seed : {"1", "2", "3", "4"}) {
    SCOPED_TRACE(seed);
    freshStore();
    const GameRun r = menu("2026-03-07", {"--seed", seed, "--do", "set numComum int 1", "--do",
                                      "press LootBoxManager.AbrirLootBoxComum()"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.prefs["numComum"], (json{{"int", 0}}));
    EXPECT_EQ(r.prefs["openCommon"], (json{{"int", 1}}));
    // A fresh store has nothing but the box to credit from (day 1 pays XP).
    std::vector<std::set<int>> options = {prizeCounts(intOf(r.prefs, "coins"), coinAmounts),
                                          prizeCounts(intOf(r.prefs, "gems"), gemAmounts)};
    for (const char* perk : {"qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"})
      options.push_back(prizeCounts(intOf(r.prefs, perk), perkAmounts));
    // The kinds of prize are not reported, only the balances, so this collects every total number
    // of prizes the balances allow. Coins 20 allow 1 or 2 prizes and gems 5 allow 1, 2 or 3, so
    // the totals are 2 to 5 and three prizes are possible. A balance that no prizes explain
    // empties the set and fails the check.
    std::set<int> totals = {0};
    for (const std::set<int>& counts : options) {
      std::set<int> next;
      for (int t : totals)
        for (int c : counts) next.insert(t + c);
      totals = next;
    }
    EXPECT_EQ(totals.count(3), 1u) << r.prefs.dump();
  }
}

// Without --seed every launch draws its own stream and names it in the log;
// giving that seed back replays the launch exactly.
TEST_F(MainSceneTest, EachLaunchDrawsItsOwnPrizesAndLogsTheSeedThatRepeatsIt) {
  const std::vector<std::string> openBox = {"--do", "set numLendario int 1", "--do",
                                            "press LootBoxManager.AbrirLootBoxLendaria()"};
  // The group captures the digits alone, ready to be handed back to --seed; the space after it
  // makes sure the whole number was taken.
  const std::regex seedLine(R"(\[info\] random seed (\d+) )");
  std::set<std::string> prizes;
  std::string firstSeed;
  json firstPrefs;
  for (int launch = 0; launch < 5; ++launch) {
    freshStore();
    const GameRun r = menu("2026-03-07", openBox);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Without this, launches in which the box stayed shut would all credit nothing and tell
    // nothing about the draws.
    ASSERT_EQ(intOf(r.prefs, "openLegendary"), 1);
    std::smatch seed;
    ASSERT_TRUE(std::regex_search(r.err, seed, seedLine)) << r.err;
    std::string credited;
    for (const char* key : {"coins", "gems", "qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"})
      credited += std::to_string(intOf(r.prefs, key)) + " ";
    prizes.insert(credited);
    if (launch == 0) {
      firstSeed = seed[1];
      firstPrefs = r.prefs;
    }
  }
  // Two launches may draw the same prizes by chance, so it is enough that the five are not all
  // alike.
  EXPECT_GT(prizes.size(), 1u) << "five launches credited the same prizes";

  // The replay has to start from an empty store like the first launch, or its prizes would be
  // added to those of the fifth.
  freshStore();
  std::vector<std::string> again = openBox;
  again.insert(again.end(), {"--seed", firstSeed});
  const GameRun replay = menu("2026-03-07", again);
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_NE(replay.err.find("[info] random seed " + firstSeed + " "), std::string::npos);
  EXPECT_EQ(replay.prefs, firstPrefs);
}

// The menu's payouts at the 32-bit limits: a box, a mission and the login
// reward each stop at the top instead of wrapping, and a balance stored
// below 0 counts as 0 when it is next paid into.
TEST_F(MainSceneTest, PayoutsAtTheLimitsSaturateAndBalancesNeverGoBelowZero) {
  const std::string top = "2147483647";
  struct Case {
    const char* name;
    std::vector<std::string> before;   // written before the menu starts
    std::vector<std::string> actions;  // once it runs
    std::map<std::string, int> expected;
  };
  // A balance of 2147483600 leaves room for 47, so a mission paying 99 would overshoot by 52 and
  // has to stop at the limit. Where lastDay and lastDayMission hold the test's date, the day
  // counts as handled and the login reward stays out of the sum. The two login cases leave them
  // unset so that the reward is paid.
  const Case cases[] = {
      {"a legendary box",
       {"set coins int 2147483600", "set gems int " + top, "set qtdSize int " + top, "set qtdTime int " + top,
        "set qtdSpeed int " + top, "set qtdDoubleCoins int " + top, "set openLegendary int " + top,
        "set numLendario int 1", "set lastDay text 3/7/2026", "set lastDayMission text 3/7/2026"},
       {"press LootBoxManager.AbrirLootBoxLendaria()"},
       {{"coins", 2147483647}, {"gems", 2147483647}, {"openLegendary", 2147483647}, {"numLendario", 0}}},
      {"a mission's coins",
       {"set coins int 2147483600", "set completedMissions int " + top, "set rewardProgress int " + top,
        "set lastDay text 3/7/2026", "set lastDayMission text 3/7/2026", "set idm0 text carro",
        "set premiom0 text coins", "set targetm0 int 5", "set progressm0 int 5", "set qtdpm0 int 99"},
       {"press DailyMissionsCollect.ColetarMissao(0)"},
       {{"coins", 2147483647}, {"completedMissions", 2147483647}, {"rewardProgress", 2147483647}}},
      {"a mission's coins into a negative balance",
       {"set coins int -2147483648", "set lastDay text 3/7/2026", "set lastDayMission text 3/7/2026",
        "set idm0 text carro", "set premiom0 text coins", "set targetm0 int 5", "set progressm0 int 5",
        "set qtdpm0 int 99"},
       {"press DailyMissionsCollect.ColetarMissao(0)"},
       {{"coins", 99}}},
      {"the login reward's coins on the last day the count can reach",
       {"set coins int 2147483600", "set diasLogados int 2147483645"}, {}, {{"coins", 2147483647}, {"diasLogados", 2147483646}}},
      {"the login reward's XP at every limit",
       {"set diasLogados int " + top, "set LVLAtual int " + top, "set XPAtual int " + top}, {},
       {{"diasLogados", 2147483647}, {"LVLAtual", 2147483647}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshStore();
    // The starting values are written by a separate run in another scene, because the menu pays
    // the login reward as it starts and --do actions given to it would come too late.
    std::vector<std::string> setUp = {"--scene", "Empty"};
    for (const std::string& a : c.before) setUp.insert(setUp.end(), {"--do", a});
    ASSERT_EQ(run(setUp).exitCode, 0);
    // The seed is fixed because the box's prizes are drawn, and the expected balances hold only
    // for a draw large enough to reach the limits.
    std::vector<std::string> args = {"--seed", "3"};
    for (const std::string& a : c.actions) args.insert(args.end(), {"--do", a});
    const GameRun r = menu("2026-03-07", args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const auto& [key, value] : c.expected) EXPECT_EQ(intOf(r.prefs, key), value) << key;
    // This covers balances a case does not list: a sum that wrapped around would show up as a
    // negative number.
    for (const char* balance : {"coins", "gems", "qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins", "XPAtual"})
      EXPECT_GE(intOf(r.prefs, balance), 0) << balance;
  }
}

TEST_F(MainSceneTest, AnEmptyStockOpensNothing) {
  const GameRun r = menu("2026-03-07", {"--do", "press LootBoxManager.AbrirLootBoxLendaria()"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // A key that was never written also reads as 0 here, which fits: nothing was opened. Day 1 pays
  // only XP, so coins or gems could come only from the box.
  EXPECT_EQ(intOf(r.prefs, "openLegendary"), 0);
  EXPECT_EQ(intOf(r.prefs, "coins"), 0);
  EXPECT_EQ(intOf(r.prefs, "gems"), 0);
}

// The prices and wiring the scene gives the shops: skin 1 costs 500, skin 5
// (priced 69) is never sold, MegaCity costs 500.
TEST_F(MainSceneTest, TheShopsSellAtTheScenesPrices) {
  struct Case {
    const char* name;
    std::vector<std::string> actions;
    std::map<std::string, int> expected;
  };
  // The shop starts on skin 0 and each press moves one skin on, so one press selects skin 1 and
  // five select skin 5.
  const std::string next = "press ScriptCompraSkins.NextButtonPress()";
  const std::string buy = "press ScriptCompraSkins.Comprar()";
  // The pair 500 and 499 tests both sides of the price. For the skin priced 69 the balance of 100
  // is more than enough, so a refusal cannot be put down to lack of coins.
  const Case cases[] = {
      {"second skin", {"set coins int 500", next, buy}, {{"coins", 0}, {"idTornado", 1}, {"own1", 1}}},
      {"second skin, one coin short", {"set coins int 499", next, buy}, {{"coins", 499}, {"idTornado", 0}, {"own1", 0}}},
      {"the skin priced 69", {"set coins int 100", next, next, next, next, next, buy},
       {{"coins", 100}, {"idTornado", 0}, {"own5", 0}}},
      {"MegaCity", {"set coins int 500", "press BuyMapScript.CliqueBotaoCompraMapa()"}, {{"coins", 0}, {"MegaCity", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshStore();
    std::vector<std::string> args;
    for (const std::string& a : c.actions) args.insert(args.end(), {"--do", a});
    const GameRun r = menu("2026-03-07", args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const auto& [key, value] : c.expected) EXPECT_EQ(intOf(r.prefs, key), value) << key;
  }
}

TEST_F(MainSceneTest, TheStartUpSceneEndsInTheMenu) {
  // Uses run directly because menu would start in Main. The result names the scene the run ended
  // in, so Main here shows that the start-up scene moved on within 600 frames.
  const GameRun r = run({"--scene", "Boot", "--frames", "600"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.result["scene"], "Main") << r.out;
}

TEST_F(MainSceneTest, TheRatingPromptCountsStartsUntilRefusedForGood) {
  // The counter is set in a scene other than the menu, so the next start is the one that takes it
  // from 9 to 10.
  ASSERT_EQ(run({"--scene", "Empty", "--do", "set RateUs int 9"}).exitCode, 0);
  const GameRun tenth = menu("2026-03-07");
  ASSERT_EQ(tenth.exitCode, 0) << tenth.err;
  EXPECT_EQ(tenth.prefs["RateUs"], (json{{"int", 10}}));

  const GameRun refused = menu("2026-03-07", {"--do", "press RateUsScreen.NaoMostrarNovamente()"});
  ASSERT_EQ(refused.exitCode, 0) << refused.err;
  EXPECT_EQ(refused.prefs["RateUs"], (json{{"int", -1}}));
  // A further start must leave -1 alone; if it were counted like other values, it would become 0
  // and the prompt would begin counting again.
  EXPECT_EQ(menu("2026-03-07").prefs["RateUs"], (json{{"int", -1}}));
}

TEST_F(MainSceneTest, EveryStartOfTheMenuCountsForThePromotion) {
  // The store and the date stay the same throughout, so the count has to follow the starts and not
  // the days.
  for (int start = 1; start <= 3; ++start) {
    const GameRun r = menu("2026-03-07");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.prefs["vezesEntrouInter"], (json{{"int", start}}));
  }
}
