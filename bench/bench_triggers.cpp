// Trigger detection on a city map: our PhysicsWorld against Bullet's dbvt
// broadphase with pair-caching ghost objects, on one scene: static trigger
// boxes on a city-block lattice (N = 1,000 / 10,000 / 100,000 at one density,
// so the map grows with N), 1 or 8 upright movers crossing it for 600 steps.
// Both sides count the same enters; the run ends with one line per case.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kSteps = 600;                // one crossing
constexpr float kStepSeconds = 0.02f;
constexpr float kBlockSpacing = 10.0f;     // one prop per 10 m x 10 m block
constexpr float kMoverSpeed = 30.0f;       // m/s: 360 m per crossing
constexpr double kPi = 3.14159265358979323846;

struct Prop {
  float x, y, z, yawDegrees;
  float halfX, halfY, halfZ;
};

struct MoverPlace {
  float x, y, z, yawDegrees;
};

// Props (cars, kiosks, small houses) on a jittered lattice, any heading.
std::vector<Prop> buildCity(int count) {
  std::mt19937 random(1234u);
  const auto uniform = [&random](float low, float high) {
    return low + (high - low) * static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
  };
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  std::vector<Prop> props;
  props.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Prop prop{};
    prop.halfX = uniform(0.5f, 3.0f);
    prop.halfY = uniform(0.5f, 4.0f);
    prop.halfZ = uniform(0.5f, 3.0f);
    prop.x = (static_cast<float>(i % side) - side * 0.5f) * kBlockSpacing + uniform(-1.5f, 1.5f);
    prop.z = (static_cast<float>(i / side) - side * 0.5f) * kBlockSpacing + uniform(-1.5f, 1.5f);
    prop.y = prop.halfY;
    prop.yawDegrees = uniform(0.0f, 360.0f);
    props.push_back(prop);
  }
  return props;
}

// Movers run straight through the middle of the map from spread-out
// headings, so they also meet each other; odd ones are spinning boxes.
bool moverIsBox(int mover) { return mover % 2 == 1; }
constexpr float kMoverRadius = 3.0f;
constexpr float kMoverHalfBox = 2.5f;

MoverPlace moverAt(int mover, int step) {
  const double heading = (mover * 45.0 + 10.0) * kPi / 180.0;
  const float dirX = static_cast<float>(std::cos(heading));
  const float dirZ = static_cast<float>(std::sin(heading));
  const float travelled = kMoverSpeed * kStepSeconds * static_cast<float>(step) - kMoverSpeed * kStepSeconds * kSteps * 0.5f;
  const float sideways = (static_cast<float>(mover) - 3.5f) * 6.0f;
  return {dirX * travelled - dirZ * sideways, 2.5f, dirZ * travelled + dirX * sideways,
          static_cast<float>(mover) * 30.0f + static_cast<float>(step) * 3.0f};
}

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

// Enters of one step from the sorted sets of touching pairs before and after.
int countEnters(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after) {
  int enters = 0;
  std::size_t b = 0;
  for (const std::uint64_t key : after) {
    while (b < before.size() && before[b] < key) ++b;
    if (b == before.size() || before[b] != key) ++enters;
  }
  return enters;
}

class OurScene {
 public:
  OurScene(const std::vector<Prop>& props, int movers) {
    for (const Prop& prop : props) {
      ww::VolumeDesc desc;
      desc.shape = ww::Shape::box({prop.halfX, prop.halfY, prop.halfZ});
      desc.pose = {{prop.x, prop.y, prop.z}, prop.yawDegrees};
      desc.isTrigger = true;
      desc.isStatic = true;
      world_.add(desc);
    }
    for (int m = 0; m < movers; ++m) {
      ww::VolumeDesc desc;
      desc.shape = moverIsBox(m) ? ww::Shape::box(glm::vec3(kMoverHalfBox)) : ww::Shape::sphere(kMoverRadius);
      desc.isTrigger = true;
      movers_.push_back(world_.add(desc));
    }
  }

  int step(int step) {
    for (std::size_t m = 0; m < movers_.size(); ++m) {
      const MoverPlace place = moverAt(static_cast<int>(m), step);
      world_.setPose(movers_[m], {{place.x, place.y, place.z}, place.yawDegrees});
    }
    int enters = 0;
    for (const ww::ContactEvent& event : world_.step()) enters += event.kind == ww::ContactKind::TriggerEnter;
    return enters;
  }

 private:
  ww::PhysicsWorld world_;
  std::vector<ww::VolumeId> movers_;
};

// Bullet set up for a mostly static world: statics in the static filter group
// (never paired with each other), no per-step re-optimisation of the static
// tree, and only the movers' bounds refreshed each step instead of walking
// every object as performDiscreteCollisionDetection() would.
class BulletScene {
 public:
  BulletScene(const std::vector<Prop>& props, int movers)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    broadphase_.m_fupdates = 0;
    world_.setForceUpdateAllAabbs(false);
    for (const Prop& prop : props) addStatic(prop);
    for (int m = 0; m < movers; ++m) addMover(m);
    // Let the statics settle into the broadphase's fixed tree, then balance it.
    for (int i = 0; i < 4; ++i) world_.computeOverlappingPairs();
    broadphase_.optimize();
  }

  ~BulletScene() {
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  int step(int step) {
    for (std::size_t m = 0; m < ghosts_.size(); ++m) {
      const MoverPlace place = moverAt(static_cast<int>(m), step);
      btPairCachingGhostObject* ghost = ghosts_[m];
      ghost->setWorldTransform(transformOf(place.x, place.y, place.z, place.yawDegrees));
      world_.updateSingleAabb(ghost);
    }
    world_.computeOverlappingPairs();
    dispatcher_.dispatchAllCollisionPairs(broadphase_.getOverlappingPairCache(), world_.getDispatchInfo(),
                                          &dispatcher_);
    touching_.clear();
    for (btPairCachingGhostObject* ghost : ghosts_) collectTouching(ghost);
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    const int enters = countEnters(previous_, touching_);
    previous_.swap(touching_);
    return enters;
  }

 private:
  static btTransform transformOf(float x, float y, float z, float yawDegrees) {
    const btScalar yaw = static_cast<btScalar>(yawDegrees * kPi / 180.0);
    return btTransform(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(x, y, z));
  }

  // Boxes get no collision margin: with one, the sphere-box test rounds the
  // box's edges by it and reports grazing contacts late or never, so the two
  // sides would no longer test the same shapes. The box-box and sphere-box
  // algorithms do not need a margin.
  static std::unique_ptr<btBoxShape> exactBox(const btVector3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(halfExtents);
    box->setMargin(0);
    return box;
  }

  void addStatic(const Prop& prop) {
    shapes_.push_back(exactBox(btVector3(prop.halfX, prop.halfY, prop.halfZ)));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes_.back().get());
    object->setWorldTransform(transformOf(prop.x, prop.y, prop.z, prop.yawDegrees));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object->setUserIndex(static_cast<int>(objects_.size()));
    world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    objects_.push_back(std::move(object));
  }

  void addMover(int mover) {
    if (moverIsBox(mover)) {
      shapes_.push_back(exactBox(btVector3(kMoverHalfBox, kMoverHalfBox, kMoverHalfBox)));
    } else {
      shapes_.push_back(std::make_unique<btSphereShape>(kMoverRadius));
    }
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    ghost->setCollisionShape(shapes_.back().get());
    ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghost->setUserIndex(static_cast<int>(objects_.size()));
    world_.addCollisionObject(ghost.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
    ghosts_.push_back(ghost.get());
    objects_.push_back(std::move(ghost));
  }

  // A broadphase pair counts once its narrowphase manifold holds a point at
  // or inside contact; pairs whose fat bounds merely overlap do not.
  void collectTouching(btPairCachingGhostObject* ghost) {
    btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      btBroadphasePair* pair = world_.getPairCache()->findPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
      if (pair == nullptr || pair->m_algorithm == nullptr) continue;
      manifolds_.resize(0);
      pair->m_algorithm->getAllContactManifolds(manifolds_);
      if (!anyPointTouches()) continue;
      const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      touching_.push_back(pairKey(static_cast<std::uint32_t>(a->getUserIndex()),
                                  static_cast<std::uint32_t>(b->getUserIndex())));
    }
  }

  bool anyPointTouches() const {
    for (int m = 0; m < manifolds_.size(); ++m) {
      const btPersistentManifold* manifold = manifolds_[m];
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() <= 0) return true;
      }
    }
    return false;
  }

  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<btPairCachingGhostObject*> ghosts_;
  btGhostPairCallback ghostPairs_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  btManifoldArray manifolds_;
  std::vector<std::uint64_t> touching_;
  std::vector<std::uint64_t> previous_;
};

enum class Engine { Ours, Bullet };

struct Case {
  Engine engine;
  int statics;
  int movers;
};

struct Outcome {
  int firstCrossingEnters = -1;  // enters over the first, untimed crossing
  double microsecondsPerStep = 0.0;
};

std::map<std::string, Case>& cases() {
  static std::map<std::string, Case> registered;
  return registered;
}

std::map<std::string, Outcome>& outcomes() {
  static std::map<std::string, Outcome> measured;
  return measured;
}

std::string caseName(Engine engine, int statics, int movers) {
  return std::string("triggers/") + (engine == Engine::Ours ? "ours" : "bullet") + "/N:" + std::to_string(statics) +
         "/movers:" + std::to_string(movers);
}

const std::vector<Prop>& cityOf(int statics) {
  static std::map<int, std::vector<Prop>> cities;
  auto found = cities.find(statics);
  if (found == cities.end()) found = cities.emplace(statics, buildCity(statics)).first;
  return found->second;
}

// Scenes are built once per case: the benchmark library calls the body more
// than once while it settles the iteration count, and building 100,000
// Bullet objects each time would dominate the run.
template <class Scene>
Scene& sceneFor(const std::string& name, const Case& setup) {
  static std::map<std::string, std::unique_ptr<Scene>> scenes;
  auto found = scenes.find(name);
  if (found != scenes.end()) return *found->second;
  auto scene = std::make_unique<Scene>(cityOf(setup.statics), setup.movers);
  int enters = 0;
  for (int step = 0; step < kSteps; ++step) enters += scene->step(step);
  outcomes()[name].firstCrossingEnters = enters;
  return *scenes.emplace(name, std::move(scene)).first->second;
}

template <class Scene>
void runCrossings(benchmark::State& state, const std::string& name, const Case& setup) {
  Scene& scene = sceneFor<Scene>(name, setup);
  std::int64_t enters = 0;
  for (auto _ : state) {
    for (int step = 0; step < kSteps; ++step) enters += scene.step(step);
  }
  benchmark::DoNotOptimize(enters);
  state.counters["enters_per_crossing"] = static_cast<double>(outcomes()[name].firstCrossingEnters);
}

void runCase(benchmark::State& state, std::string name) {
  const Case setup = cases().at(name);
  if (setup.engine == Engine::Ours) {
    runCrossings<OurScene>(state, name, setup);
  } else {
    runCrossings<BulletScene>(state, name, setup);
  }
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : benchmark::ConsoleReporter(OO_Tabular) {}  // plain text: the output goes to logs
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      outcomes()[run.run_name.function_name].microsecondsPerStep = seconds * 1e6 / kSteps;
    }
  }
};

// One line per case; the 8-mover lines carry no movers field.
bool printSummary() {
  bool countsAgree = true;
  for (const int movers : {8, 1}) {
    for (const int statics : {1000, 10000, 100000}) {
      const auto ours = outcomes().find(caseName(Engine::Ours, statics, movers));
      const auto bullet = outcomes().find(caseName(Engine::Bullet, statics, movers));
      if (ours == outcomes().end() || bullet == outcomes().end()) continue;
      if (ours->second.microsecondsPerStep <= 0.0 || bullet->second.microsecondsPerStep <= 0.0) continue;
      const std::string moverField = movers == 8 ? "" : " movers=" + std::to_string(movers);
      std::printf("triggers N=%d%s ours_us=%.3f bullet_us=%.3f ratio=%.3f enters_ours=%d enters_bullet=%d\n", statics,
                  moverField.c_str(), ours->second.microsecondsPerStep, bullet->second.microsecondsPerStep,
                  ours->second.microsecondsPerStep / bullet->second.microsecondsPerStep,
                  ours->second.firstCrossingEnters, bullet->second.firstCrossingEnters);
      if (ours->second.firstCrossingEnters != bullet->second.firstCrossingEnters) countsAgree = false;
    }
  }
  if (!countsAgree) std::printf("triggers MISMATCH: the two engines counted different enters\n");
  return countsAgree;
}

}  // namespace

int main(int argc, char** argv) {
  for (const int movers : {1, 8}) {
    for (const int statics : {1000, 10000, 100000}) {
      for (const Engine engine : {Engine::Ours, Engine::Bullet}) {
        const std::string name = caseName(engine, statics, movers);
        cases()[name] = {engine, statics, movers};
        benchmark::RegisterBenchmark(name.c_str(), runCase, name)->Unit(benchmark::kMillisecond)->UseRealTime();
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::fflush(stdout);
  return printSummary() ? 0 : 1;
}
