// Pick-up placement: the draws in their order, never two pick-ups on one
// location, every location used when all three tries place, and a map with
// too few locations that stops placing instead of drawing forever.
#include <gtest/gtest.h>

#include <set>

#include "match/MatchFixture.h"
#include "match/PowerUpSpawner.h"
#include "platform/core/Random.h"

namespace ww::test {
namespace {

// Builds a scene of numbered locations with one PowerUpSpawner under a chosen seed, then reads the
// placed pick-ups back by their tags. A replay of the draws on a separate generator supplies the
// expected result, so the two agree only while both draw in the same order. Many seeds are run
// because a single one may place few pick-ups or none. The last test uses no spawner and walks the
// tornado into a pick-up of a time-attack scene.
class PickUpsTest : public MatchTest {
 protected:
  void loadSpawner(int locations, uint32_t seed) {
    std::vector<std::string> objects;
    std::string list;
    for (int i = 0; i < locations; ++i) {
      const std::string id = "spot" + std::to_string(i);
      // Location i stands at x = z = 10 * (i + 1), so a pick-up's x alone tells its index: x = 30
      // gives 30 / 10 - 1 = 2.
      const std::string at = std::to_string(10 * (i + 1));
      objects.push_back(R"({"id": ")" + id + R"(", "position": [)" + at + ", 7, " + at + "]}");
      list += (list.empty() ? "\"@" : ", \"@") + id + "\"";
    }
    objects.push_back(R"({"id": "spawner", "components": [{"type": "PowerUpSpawner", "PowerUpTempo": "@timePickUp",
        "PowerUpNuke": "@nukePickUp", "spawnLocations": [)" + list + "]}]}");
    // The seed must be set before the load and its first frame, or the spawner's draws would not
    // start where the replay's do.
    t.engine().random().seed(seed);
    load(sceneOf(objects));
    t.frames(1);
  }
  struct Placed {
    std::vector<Vec3> time, nuke;
    size_t count() const { return time.size() + nuke.size(); }
  };
  Placed placed() {
    Placed p;
    for (GameObject* o : t.engine().findAllWithTag("time")) p.time.push_back(o->transform().position());
    for (GameObject* o : t.engine().findAllWithTag("atomica")) p.nuke.push_back(o->transform().position());
    return p;
  }
};

// The placement rule replayed on a generator of the same seed.
std::vector<std::pair<int, bool>> expectedPlacements(uint32_t seed, int locations) {
  Random r(seed);
  std::vector<int> taken(static_cast<size_t>(locations), 0);
  std::vector<std::pair<int, bool>> out;  // location, is a time pick-up
  for (int i = 0; i < 3; ++i) {
    if (r.range(0, 100) >= 50) continue;
    // Redraws until a free location turns up, so callers need at least three locations: with two,
    // a third successful try would never leave this loop.
    int a = r.range(0, locations);
    while (taken[static_cast<size_t>(a)]) a = r.range(0, locations);
    taken[static_cast<size_t>(a)] = 1;
    // The kind is drawn only after the location is settled; a skipped try uses up one draw, a
    // placing one three or more.
    out.emplace_back(a, r.range(0, 100) < 60);
  }
  return out;
}

TEST_F(PickUpsTest, PlacesOnDistinctLocationsByTheDrawsInOrder) {
  int allThree = 0, times = 0, nukes = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    loadSpawner(3, seed);
    const Placed p = placed();
    // A multiset keeps duplicates, which lets the size comparison with a plain set below detect
    // two pick-ups on one location.
    std::multiset<int> spots;
    for (const Vec3& at : p.time) spots.insert(static_cast<int>(at.x) / 10 - 1);
    for (const Vec3& at : p.nuke) spots.insert(static_cast<int>(at.x) / 10 - 1);
    std::multiset<int> wantSpots;
    int wantTimes = 0;
    for (auto [spot, isTime] : expectedPlacements(seed, 3)) wantSpots.insert(spot), wantTimes += isTime;
    ASSERT_EQ(spots, wantSpots) << "seed " << seed;
    ASSERT_EQ(static_cast<int>(p.time.size()), wantTimes) << "seed " << seed;
    ASSERT_EQ(std::set<int>(spots.begin(), spots.end()).size(), spots.size()) << "seed " << seed;
    // The locations have y = 7, so 0.5 shows that the height is replaced while x and z are kept.
    for (const std::vector<Vec3>* kind : {&p.time, &p.nuke})
      for (const Vec3& at : *kind) ASSERT_EQ(at, Vec3(at.x, 0.5f, at.x)) << "seed " << seed;
    if (p.count() == 3) ++allThree;
    times += static_cast<int>(p.time.size());
    nukes += static_cast<int>(p.nuke.size());
    EXPECT_EQ(component<PowerUpSpawner>("spawner").posicoesDisponiveis.size(), 3u);
  }
  EXPECT_GT(allThree, 0);  // and then every location holds one, by the distinctness above
  EXPECT_GT(times, nukes);
  EXPECT_GT(nukes, 0);
}

TEST_F(PickUpsTest, TooFewLocationsStopPlacingWithAWarning) {
  int warned = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // Clearing the log keeps a warning from an earlier seed from being counted again for this one.
    logLines.clear();
    loadSpawner(2, seed);
    EXPECT_LE(placed().count(), 2u);
    warned += logged(LogLevel::Warning, "PowerUpSpawner: every pick-up location is taken; placing no more");
  }
  EXPECT_GT(warned, 0);
}

TEST_F(PickUpsTest, TimePickUpWithoutATimedMatchIsStillTaken) {
  load(timeAttackScene({R"({"prefab": "timePickUp", "id": "pickUp", "position": [30, 0, 0]})"}));
  finishCountdown();
  moveTornadoTo(Vec3(30, 0, 0));
  EXPECT_EQ(t.engine().findWithTag("time"), nullptr);
  EXPECT_EQ(playsOf("pickup_time"), 1);
  EXPECT_NE(t.engine().findByName("TimeFx"), nullptr);
  EXPECT_TRUE(PontuacaoScript::isValendo);  // the time attack runs on untouched
}

}  // namespace
}  // namespace ww::test
