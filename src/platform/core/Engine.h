// The engine's world: owns every object, runs the frame loop and the component
// lifecycle, loads scenes, keeps time, timed sequences, delayed calls and the
// shared random generator, and hosts the facilities (systems and services)
// that other modules plug in. What game code may call is GameEngine, its base;
// this class adds setup and hosting for the runner, the window and tests. One
// Engine is current at a time; class-wide game operations reach it through
// GameEngine::current().
// Depends on: nothing else of the platform (glm, fmt through core).
//
// Frame order (tick); this list is the one place it is written down:
//   1. a direct scene load asked for last frame replaces the scene
//   2. time advances (scaled by the time scale)
//   3. pending start() calls
//   4. physics steps: fixedUpdate of every component, then each system's
//      fixedStep (physics delivers trigger/collision enters there)
//   5. update()
//   6. timed sequences and delayed calls that are due
//   7. each system's frame() (tweens, audio)
//   8. lateUpdate()
//   9. asynchronous loads advance; destroyed objects go away
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameEngine.h"
#include "platform/core/SceneSource.h"
#include "platform/core/Sequence.h"

namespace ww {

class Engine : public GameEngine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();  // the most recently made engine still alive
  // The whole engine behind a game-facing one (every GameEngine is an Engine).
  static Engine& of(GameEngine& engine) { return static_cast<Engine&>(engine); }
  static const Engine& of(const GameEngine& engine) { return static_cast<const Engine&>(engine); }

  // ---- objects -------------------------------------------------------------
  // (instantiate, destroy, keepAlive: GameEngine)
  GameObject& createObject(std::string name, GameObject* parent = nullptr);  // live at once
  size_t objectCount() const;

  // ---- lookup (findFirst, findAll, findWithTag, findAllWithTag: GameEngine) --
  GameObject* findByName(std::string_view name) const;
  GameObject* findById(std::string_view id) const;  // scene-data id

  // ---- scenes ---------------------------------------------------------------
  void addSceneSource(std::shared_ptr<SceneSource> source);
  bool hasScene(std::string_view name) const;
  bool loadSceneNow(std::string_view name);     // builds and swaps at once (start-up, tools)
  const std::string& activeSceneName() const { return activeSceneName_; }
  // (loadScene, loadSceneAsync, sceneLoaded: GameEngine)

  // ---- frame loop -----------------------------------------------------------
  void tick(float unscaledDeltaSeconds);  // (time, random: GameEngine)

  // ---- sequences and delayed calls (usually reached through Component) ------
  void startSequence(Component& owner, Sequence sequence);
  void stopSequences(Component& owner);
  void invoke(Component& owner, std::string operation, float delaySeconds);
  void cancelInvokes(Component& owner);
  size_t runningSequenceCount() const;

  // ---- systems and services -------------------------------------------------
  template <class T, class... Args>
  T& addSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
    return nullptr;
  }
  // Services are facilities owned elsewhere (the store, the app, ads...); the
  // game reads them with GameEngine::service.
  template <class T>
  void setService(T* service) { services_[typeid(T)] = service; }

 private:
  // Scene builders reach dormant objects through EngineBuilders; objects and
  // components report their changes through the hooks.
  friend class EngineBuilders;
  friend class GameEngine;  // its operations run on the whole engine
  friend class GameObject;
  friend class Component;

  GameObject& createDormant(std::string name, GameObject* parent = nullptr);
  void makeLive(GameObject& root);        // a dormant tree joins the active scene
  void discardDormant(GameObject& root);  // drops a tree that never went live, at once
  void onActiveChanged(GameObject& object);
  void onComponentAttached(GameObject& object, Component& component);
  void onComponentEnabledChanged(Component& component);

  struct SequenceSlot;
  struct Invocation;
  struct PendingDestroy;
  struct PendingLoad;

  GameObject& makeObject(std::string name, GameObject* parent, bool live);
  void activateTree(GameObject& root);
  void markActive(GameObject& object, std::vector<GameObject*>& newlyActive);
  void deactivateTree(GameObject& root);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void registerComponent(Component& c);
  void runPendingStarts();
  void runFixedSteps();
  void runUpdates();
  void runLateUpdates();
  void runSequences();
  void runInvokes();
  void advanceLoads();
  void processDestroyQueue();
  void destroyTreeNow(GameObject& root);
  void purgeDead(bool all = false);
  void stopSequencesOf(const GameObject& object);
  std::unique_ptr<SceneBuild> beginBuild(std::string_view name);
  bool swapTo(const std::string& name, int newSceneId);

  std::vector<Component*> updatables_, fixedUpdatables_, lateUpdatables_, pendingStart_;
  std::vector<std::unique_ptr<SequenceSlot>> sequences_;
  std::vector<Invocation> invocations_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::string pendingDirectLoad_;
  bool hasPendingDirectLoad_ = false;
  std::vector<std::shared_ptr<SceneSource>> sources_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::string activeSceneName_;
  int activeSceneId_ = 1;
  int buildingSceneId_ = 1;
  int nextSceneId_ = 2;
  std::uint64_t objectsMade_ = 0;
  bool anyDead_ = false;
  size_t deadObjects_ = 0;  // destroyed, not yet given back
  SequenceSlot* runningSequence_ = nullptr;
  Engine* previousCurrent_ = nullptr;
};

constexpr int kKeptAliveSceneId = 0;

}  // namespace ww
