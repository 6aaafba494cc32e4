// The engine's world: owns every object, runs the frame loop and the component
// lifecycle, loads scenes, keeps time, timed sequences, delayed calls and the
// shared random generator, and hosts the facilities (systems and services)
// that other modules plug in. One Engine is current at a time; class-wide
// game operations reach it through Engine::current().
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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/SceneSource.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

namespace ww {

class Engine;

// A facility driven by the frame loop (physics, tweening, audio, ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void fixedStep(Engine&) {}                 // after every fixedUpdate of a step
  virtual void frame(Engine&) {}                     // after update and sequences
  virtual void objectDestroyed(GameObject&) {}       // before its components are freed
};

// An asynchronous scene load as its caller sees it.
class AsyncLoad {
 public:
  float progress() const { return progress_; }  // raw: rises to 0.9, then the swap
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class Engine;
  std::string name_;
  float progress_ = 0;
  bool done_ = false, failed_ = false;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();  // the most recently made engine still alive

  // ---- objects -------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);  // live at once
  GameObject* instantiate(const Prefab& prefab, Vec3 position, Quat rotation = Quat(1, 0, 0, 0),
                          GameObject* parent = nullptr);
  void destroy(GameObject& object, float delaySeconds = 0);  // at end of frame, or after the delay
  void keepAlive(GameObject& object);  // survives scene loads (its root is moved along)
  size_t objectCount() const;

  // ---- lookup (live, active objects, in creation order) ---------------------
  template <class T>
  T* findFirst() const {
    for (auto& o : objects_)
      if (isFindable(*o))
        for (auto& c : o->components())
          if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    for (auto& o : objects_)
      if (isFindable(*o))
        for (auto& c : o->components())
          if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
  }
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  GameObject* findByName(std::string_view name) const;
  GameObject* findById(std::string_view id) const;  // scene-data id

  // ---- scenes ---------------------------------------------------------------
  void addSceneSource(std::shared_ptr<SceneSource> source);
  bool hasScene(std::string_view name) const;
  bool loadScene(std::string_view name);        // replaces the scene before the next frame
  bool loadSceneNow(std::string_view name);     // builds and swaps at once (start-up, tools)
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return activeSceneName_; }
  Event<const std::string&> sceneLoaded;        // after the new scene's awake/onEnable

  // ---- frame loop -----------------------------------------------------------
  void tick(float unscaledDeltaSeconds);
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }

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
  // Services are facilities owned elsewhere (the store, the app, ads...).
  template <class T>
  void setService(T* service) { services_[typeid(T)] = service; }
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  // Scene builders reach dormant objects through EngineBuilders; objects and
  // components report their changes through the hooks.
  friend class EngineBuilders;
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

  bool isFindable(const GameObject& o) const { return o.live_ && o.activeInHierarchy_ && !o.destroying_; }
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

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updatables_, fixedUpdatables_, lateUpdatables_, pendingStart_;
  std::vector<std::unique_ptr<SequenceSlot>> sequences_;
  std::vector<Invocation> invocations_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::string pendingDirectLoad_;
  bool hasPendingDirectLoad_ = false;
  std::vector<std::shared_ptr<SceneSource>> sources_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::map<std::type_index, void*> services_;
  std::string activeSceneName_;
  int activeSceneId_ = 1;
  int buildingSceneId_ = 1;
  int nextSceneId_ = 2;
  bool anyDead_ = false;
  size_t deadObjects_ = 0;  // destroyed, not yet given back
  SequenceSlot* runningSequence_ = nullptr;
  Time time_;
  Random random_;
  Engine* previousCurrent_ = nullptr;
};

constexpr int kKeptAliveSceneId = 0;

}  // namespace ww
