// The engine as game code sees it: lookups of live objects, spawning and
// lifetime, scene changes, the clock, the shared random generator and the
// facilities (services). The full Engine (core/Engine.h) derives from it and
// adds setup and hosting (making objects, systems, services, scene sources,
// the frame loop); game code reaches only this part.
// Depends on: core (objects, components, prefabs, time, random, events).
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
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace ww {

// An asynchronous scene load as its caller sees it.
class AsyncLoad {
 public:
  float progress() const { return progress_; }  // raw: rises to 0.9, then the swap
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class Engine;
  friend class GameEngine;
  std::string name_;
  float progress_ = 0;
  bool done_ = false, failed_ = false;
};

// Only Engine makes one; every GameEngine is an Engine.
class GameEngine {
 public:
  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  static GameEngine* current();  // the most recently made engine still alive

  // ---- spawning and lifetime -------------------------------------------------
  GameObject* instantiate(const Prefab& prefab, Vec3 position, Quat rotation = Quat(1, 0, 0, 0),
                          GameObject* parent = nullptr);
  void destroy(GameObject& object, float delaySeconds = 0);  // at end of frame, or after the delay
  void keepAlive(GameObject& object);  // survives scene loads (its root is moved along)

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

  // ---- scene changes ---------------------------------------------------------
  bool loadScene(std::string_view name);  // replaces the scene before the next frame
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  Event<const std::string&> sceneLoaded;  // after the new scene's awake/onEnable

  // ---- clock, shared generator, facilities -----------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  // Services are facilities owned elsewhere (the store, the app, ads...).
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class Engine;
  GameEngine() = default;
  ~GameEngine() = default;

  bool isFindable(const GameObject& o) const { return o.live_ && o.activeInHierarchy_ && !o.destroying_; }

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::map<std::type_index, void*> services_;
  Time time_;
  Random random_;
};

}  // namespace ww
