// The frame loop, the component lifecycle and object ownership.
#include "platform/core/Engine.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace ww {
namespace {

// Takes components from creation to destruction: objects enter one owning list, become live and
// active as whole trees, get their hooks in the phase order of tick, and are marked dead before
// their memory is released. Per-frame lists hold raw component pointers, so purgeDead clears those
// before it frees objects. Scenes are built dormant under an id of their own and then swapped in
// whole. Hooks can create, enable or stop things in mid-loop, which is why many loops go by index,
// copy a list first or flag entries for a later sweep. This pointer is the engine that current()
// reports.
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // waits end on the frame that reaches them
// At 0.02 s per step this caps a frame at 0.2 s of simulated time, so one long stall slows the
// simulation instead of making the following frames longer still.
constexpr int kMaxFixedStepsPerFrame = 10;
constexpr size_t kMinReclaimBatch = 256;

template <class F>
void forEachInTree(GameObject& root, F&& f) {
  // The visit comes before the copy of the child list, so children that the callback adds to this
  // object are visited too.
  f(root);
  const std::vector<GameObject*> children = root.children();  // callbacks may reparent
  for (GameObject* child : children) forEachInTree(*child, f);
}

GameObject& rootOf(GameObject& object) {
  GameObject* o = &object;
  while (o->parent()) o = o->parent();
  return *o;
}

}  // namespace

// Slots sit behind unique_ptr so their addresses hold while sequences_ grows during a resume;
// runningSequence_ points at one. An empty handle marks a finished slot waiting to be swept.
struct Engine::SequenceSlot {
  Sequence::Handle handle;
  Component* owner = nullptr;
  uint64_t suspendedFrame = 0;
  bool cancelled = false;
};

// The Ref tells whether the component still exists; the raw owner pointer serves only as an
// address to compare in cancelInvokes and is not dereferenced.
struct Engine::Invocation {
  Ref<Component> target;
  Component* owner = nullptr;
  std::string operation;
  double due = 0;
  uint64_t scheduledFrame = 0;
  bool cancelled = false;
};

struct Engine::PendingDestroy {
  Ref<GameObject> object;
  double due = 0;
};

struct Engine::PendingLoad {
  std::shared_ptr<AsyncLoad> operation;
  std::unique_ptr<SceneBuild> build;
  int sceneId = 0;
  bool built = false;
};

// ---- construction ---------------------------------------------------------------

Engine::Engine() : previousCurrent_(g_current) { g_current = this; }

Engine::~Engine() {
  // Destroying a coroutine frame runs the destructors of its locals, so this happens while the
  // objects still exist.
  for (auto& slot : sequences_)
    if (slot->handle) slot->handle.destroy();
  sequences_.clear();
  // Tear down without running hooks into a half-destroyed engine.
  for (auto& o : objects_) o->markDead();
  objects_.clear();
  if (g_current == this) g_current = previousCurrent_;
}

Engine* Engine::current() { return g_current; }
GameEngine* GameEngine::current() { return g_current; }

// ---- objects ----------------------------------------------------------------------

GameObject& Engine::makeObject(std::string name, GameObject* parent, bool live) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.live_ = live;
  ref.creationIndex_ = objectsMade_++;
  // A child takes its parent's scene. A live root joins the active scene, and a dormant root joins
  // the scene being built, which is how swapTo and a failed load find it later.
  ref.sceneId_ = parent ? parent->sceneId_ : (live ? activeSceneId_ : buildingSceneId_);
  objects_.push_back(std::move(object));
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  }
  return ref;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  // Under a dormant parent the child stays dormant too and gets its hooks when the whole tree goes
  // live.
  GameObject& object = makeObject(std::move(name), parent, parent ? parent->live_ : true);
  if (object.live_) activateTree(object);
  return object;
}

GameObject& Engine::createDormant(std::string name, GameObject* parent) {
  return makeObject(std::move(name), parent, false);
}

void Engine::makeLive(GameObject& root) {
  const int sceneId = root.parent() ? root.parent()->sceneId_ : activeSceneId_;
  // The whole tree turns live before any activation, because markActive stops at an object that is
  // not live.
  forEachInTree(root, [&](GameObject& o) {
    o.live_ = true;
    o.sceneId_ = sceneId;
  });
  activateTree(root);
}

void Engine::discardDormant(GameObject& root) {
  if (root.live_) return;
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  // A dormant object has never passed through enableComponent, so no hook is owed here and the
  // per-frame lists hold none of its components.
  forEachInTree(root, [](GameObject& o) {
    for (auto& c : o.components_) c->dead_ = true, c->markDead();
    o.markDead();
  });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

GameObject* GameEngine::instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent) {
  Engine& self = Engine::of(*this);
  GameObject* root = prefab.build(self);
  if (!root) {
    log::error(fmt::format("template '{}' built nothing", prefab.name()));
    return nullptr;
  }
  if (parent) root->setParent(parent, false);
  // Parent, position and rotation are set while the tree is still dormant, so awake() already sees
  // the final placement.
  root->transform().setPosition(position);
  // The identity rotation counts as "not given": the root then keeps the rotation the template
  // built it with, whereas the position is always replaced.
  if (rotation != Quat(1, 0, 0, 0)) root->transform().setRotation(rotation);
  self.makeLive(*root);
  return root;
}

void GameEngine::destroy(GameObject& object, float delaySeconds) {
  // Only queued here; the object stays usable until processDestroyQueue at the end of a tick. The
  // delay runs on scaled time, so it stands still at time scale 0, and a negative delay counts as
  // 0.
  Engine::of(*this).pendingDestroy_.push_back({Ref<GameObject>(&object), time_.time() + std::max(0.0f, delaySeconds)});
}

void GameEngine::keepAlive(GameObject& object) {
  // Moves the whole tree from its topmost parent down, since swapTo picks old objects by the scene
  // id of their roots and then destroys everything below them.
  forEachInTree(rootOf(object), [](GameObject& o) { o.sceneId_ = kKeptAliveSceneId; });
}

size_t Engine::objectCount() const {
  // The list also holds dormant objects and dead ones whose memory is not yet reclaimed, so its
  // size would overstate the count.
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](auto& o) { return o->alive() && o->live_; }));
}

GameObject* GameEngine::findWithTag(std::string_view tag) const {
  // New objects go to the back of the list and sweeps keep its order, so with several matches the
  // oldest one wins.
  for (auto& o : objects_)
    if (isFindable(*o) && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameEngine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (auto& o : objects_)
    if (isFindable(*o) && o->tag_ == tag) found.push_back(o.get());
  return found;
}

GameObject* Engine::findByName(std::string_view name) const {
  for (auto& o : objects_)
    if (isFindable(*o) && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* Engine::findById(std::string_view id) const {
  for (auto& o : objects_)
    if (isFindable(*o) && o->id_ == id) return o.get();
  return nullptr;
}

// ---- activation and the component lifecycle ------------------------------------

// Two passes, so that every object of a newly active tree already counts as
// active (and can be found) when the first awake() or onEnable() runs.
void Engine::activateTree(GameObject& root) {
  if (!root.live_ || root.destroying_) return;
  const bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
  if (!(root.activeSelf_ && parentActive)) {
    // Covers an object that was active and has just moved under an inactive parent; for one that
    // is already inactive this does nothing.
    deactivateTree(root);
    return;
  }
  std::vector<GameObject*> newlyActive;
  markActive(root, newlyActive);
  // The size and the active flag are read again on each turn, because a hook may attach a
  // component or switch its own object off, which ends the hooks for that object.
  for (GameObject* o : newlyActive)
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) enableComponent(*o->components_[i]);
}

void Engine::markActive(GameObject& object, std::vector<GameObject*>& newlyActive) {
  if (!object.live_ || object.destroying_ || !object.activeSelf_) return;
  // An object that is already active is not listed again, but its children are still searched,
  // since a new subtree may hang below it.
  if (!object.activeInHierarchy_) {
    object.activeInHierarchy_ = true;
    newlyActive.push_back(&object);
  }
  for (GameObject* child : object.children_) markActive(*child, newlyActive);
}

void Engine::deactivateTree(GameObject& root) {
  if (!root.activeInHierarchy_) return;
  root.activeInHierarchy_ = false;
  for (size_t i = 0; i < root.components_.size(); ++i) disableComponent(*root.components_[i]);
  // Runs after the onDisable hooks, so delayed calls scheduled by those hooks are cancelled as
  // well. New sequences are already refused, because the active flag fell first.
  stopSequencesOf(root);
  // An onDisable hook may move children about, so the loop walks a copy and skips any child that
  // has left this parent.
  const std::vector<GameObject*> children = root.children_;
  for (GameObject* child : children)
    if (child->parent_ == &root) deactivateTree(*child);
}

void Engine::onActiveChanged(GameObject& object) {
  // A dormant object only keeps its own flag; makeLive or swapTo acts on it when the tree goes
  // live.
  if (!object.live_) return;
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  if (object.activeSelf_ && parentActive)
    activateTree(object);
  else
    deactivateTree(object);
}

void Engine::enableComponent(Component& c) {
  if (c.dead_ || !c.owner_->activeInHierarchy_) return;
  if (!c.awoken_) {
    // Set before the call, so that awake() cannot run twice if it toggles its own component. A
    // component that starts out disabled still gets awake(), but no onEnable() or start() until it
    // is enabled.
    c.awoken_ = true;
    c.awake();
  }
  if (!c.enabled_ || c.enabledNotified_ || !c.owner_->activeInHierarchy_) return;  // awake may switch it off
  c.enabledNotified_ = true;
  registerComponent(c);
  // A component toggled off and on before its first start can be queued twice; runPendingStarts
  // skips the second entry because started_ is set by then.
  if (!c.started_) pendingStart_.push_back(&c);
  c.onEnable();
}

void Engine::disableComponent(Component& c) {
  if (!c.enabledNotified_) return;
  // The component stays in the per-frame lists, whose loops check isActiveAndEnabled, so enabling
  // it again costs no new registration.
  c.enabledNotified_ = false;
  c.onDisable();
}

void Engine::registerComponent(Component& c) {
  if (c.registered_) return;
  // Stays true for good. A hook left as the base version flags itself on its first call and drops
  // out of its list, and this keeps a later enable from adding it back.
  c.registered_ = true;
  updatables_.push_back(&c);
  fixedUpdatables_.push_back(&c);
  lateUpdatables_.push_back(&c);
}

void Engine::onComponentAttached(GameObject& object, Component& component) {
  component.owner_ = &object;
  if (object.live_ && object.activeInHierarchy_) enableComponent(component);
}

void Engine::onComponentEnabledChanged(Component& c) {
  // On an inactive or dormant object the flag is merely stored; enableComponent reads it once the
  // object becomes active.
  if (!c.owner_ || !c.owner_->live_ || !c.owner_->activeInHierarchy_) return;
  if (c.enabled_)
    enableComponent(c);
  else
    disableComponent(c);
}

// ---- frame loop -------------------------------------------------------------------

void Engine::tick(float unscaledDeltaSeconds) {
  Engine* outer = g_current;
  // Hooks may ask for current(), so this engine takes the place for the length of the tick and an
  // outer engine gets it back at the end.
  g_current = this;
  if (hasPendingDirectLoad_) {
    // Cleared before loading, so that an awake() in the new scene can request another load, which
    // the next tick then serves.
    hasPendingDirectLoad_ = false;
    loadSceneNow(pendingDirectLoad_);
  }
  const float dt = std::max(0.0f, unscaledDeltaSeconds);
  time_.unscaledDelta_ = dt;
  time_.delta_ = dt * time_.timeScale_;
  time_.time_ += time_.delta_;
  time_.unscaledTime_ += dt;
  time_.frameCount_ += 1;

  runPendingStarts();
  runFixedSteps();
  runUpdates();
  runSequences();
  runInvokes();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame(*this);
  runLateUpdates();
  // Asynchronous loads swap scenes after this frame's hooks have run, so the new scene's start()
  // calls wait for the next tick. A direct load swaps before runPendingStarts and gets them in the
  // same tick.
  advanceLoads();
  processDestroyQueue();
  g_current = outer ? outer : this;
}

void Engine::runPendingStarts() {
  // start() may enable further components; they start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // A component that is disabled right now loses its entry when the queue is cleared;
    // enableComponent queues it again because started_ is still false.
    if (c->dead_ || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  pendingStart_.clear();
}

void Engine::runFixedSteps() {
  time_.fixedAccumulator_ += time_.delta_;
  int steps = 0;
  while (time_.fixedAccumulator_ + kTimeEpsilon >= Time::kFixedDelta) {
    time_.fixedAccumulator_ -= Time::kFixedDelta;
    // The loop keeps draining the accumulator past the cap: a frame of 0.5 s holds 25 steps, of
    // which 10 run and 15 are thrown away, leaving no backlog for the next frame.
    if (++steps > kMaxFixedStepsPerFrame) continue;  // drop what a stalled frame can't catch up
    time_.inFixedStep_ = true;
    const size_t count = fixedUpdatables_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = fixedUpdatables_[i];
      if (c->dead_ || c->skipFixedUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
      c->fixedUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(*this);
    time_.inFixedStep_ = false;
  }
  // The tolerance lets a step run up to a microsecond early, which can leave the remainder
  // slightly below zero.
  if (time_.fixedAccumulator_ < 0) time_.fixedAccumulator_ = 0;
  std::erase_if(fixedUpdatables_, [](Component* c) { return c->skipFixedUpdate_; });
}

void Engine::runUpdates() {
  // The count is fixed before the loop and items are reached by index, because an update() that
  // creates components appends to this list and may move its storage.
  const size_t count = updatables_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updatables_[i];
    if (c->dead_ || c->skipUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->update();
  }
  // Swept after the loop, since erasing inside it would shift entries not yet visited.
  std::erase_if(updatables_, [](Component* c) { return c->skipUpdate_; });
}

void Engine::runLateUpdates() {
  const size_t count = lateUpdatables_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lateUpdatables_[i];
    if (c->dead_ || c->skipLateUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->lateUpdate();
  }
  std::erase_if(lateUpdatables_, [](Component* c) { return c->skipLateUpdate_; });
}

// ---- sequences ----------------------------------------------------------------------

void Engine::startSequence(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return;
  if (!owner.owner_ || !owner.owner_->activeInHierarchy_ || owner.dead_) {
    handle.destroy();  // an inactive object runs no sequences
    return;
  }
  handle.promise().engine = this;
  auto slot = std::make_unique<SequenceSlot>();
  slot->handle = handle;
  slot->owner = &owner;
  SequenceSlot* raw = slot.get();
  sequences_.push_back(std::move(slot));
  SequenceSlot* outer = runningSequence_;
  runningSequence_ = raw;
  handle.resume();
  runningSequence_ = outer;
  // Stamped after the resume, so a sequence started during update() is not resumed a second time
  // by runSequences in the same frame.
  raw->suspendedFrame = time_.frameCount_;
  // The first stretch may already have finished the sequence or stopped its own component's
  // sequences; the emptied slot stays in the list until the next sweep.
  if (handle.done() || raw->cancelled) {
    handle.destroy();
    raw->handle = {};
  }
}

void Engine::runSequences() {
  // Sequences started by a resumed one lie past this count and have already run to their first
  // wait.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceSlot& slot = *sequences_[i];
    if (!slot.handle || slot.cancelled) continue;
    if (slot.suspendedFrame >= time_.frameCount_) continue;  // waits at least to the next frame
    const Sequence::promise_type& p = slot.handle.promise();
    // Timed waits follow scaled time and stand still at time scale 0, while frame waits go on.
    const bool ready = p.waitsForTime ? time_.time_ + kTimeEpsilon >= p.resumeAt
                                      : time_.frameCount_ >= p.resumeFrame;
    if (!ready) continue;
    SequenceSlot* outer = runningSequence_;
    runningSequence_ = &slot;
    slot.handle.resume();
    runningSequence_ = outer;
    slot.suspendedFrame = time_.frameCount_;
    if (slot.handle.done() || slot.cancelled) {
      slot.handle.destroy();
      slot.handle = {};
    }
  }
  std::erase_if(sequences_, [](const std::unique_ptr<SequenceSlot>& s) { return !s->handle; });
}

void Engine::stopSequences(Component& owner) {
  for (auto& slot : sequences_) {
    if (slot->owner != &owner || !slot->handle) continue;
    // A coroutine may only be destroyed while suspended, so one that stops itself is flagged and
    // cleaned up by whoever resumed it.
    if (slot.get() == runningSequence_) {
      slot->cancelled = true;  // destroyed once it suspends
      continue;
    }
    slot->handle.destroy();
    slot->handle = {};
  }
}

void Engine::stopSequencesOf(const GameObject& object) {
  for (auto& c : object.components_) {
    stopSequences(*c);
    cancelInvokes(*c);
  }
}

size_t Engine::runningSequenceCount() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](auto& s) { return s->handle && !s->cancelled; }));
}

// ---- delayed calls -------------------------------------------------------------------

void Engine::invoke(Component& owner, std::string operation, float delaySeconds) {
  invocations_.push_back({Ref<Component>(&owner), &owner, std::move(operation),
                          time_.time_ + std::max(0.0f, delaySeconds), time_.frameCount_, false});
}

void Engine::cancelInvokes(Component& owner) {
  for (auto& inv : invocations_)
    if (inv.owner == &owner) inv.cancelled = true;
}

void Engine::runInvokes() {
  for (size_t i = 0; i < invocations_.size(); ++i) {
    // Copied because the operation may schedule another call, which can move the vector's storage
    // under a reference.
    Invocation inv = invocations_[i];
    if (inv.cancelled || !inv.target) {
      invocations_[i].cancelled = true;
      continue;
    }
    // Even a zero delay waits for the next frame, which also keeps an operation that schedules
    // itself again from looping here without end.
    if (inv.scheduledFrame >= time_.frameCount_ || time_.time_ + kTimeEpsilon < inv.due) continue;
    // Marked as spent before the lookup and the call, so an unknown or failing operation is logged
    // once and not retried.
    invocations_[i].cancelled = true;
    Component& target = *inv.target;
    const ComponentType* type = TypeRegistry::global().typeOf(target);
    const OperationInfo* op = type ? type->operation(inv.operation) : nullptr;
    if (!op) {
      log::error(fmt::format("delayed call to unknown operation '{}'", inv.operation));
      continue;
    }
    if (FieldError e = op->call(target, FieldValue::null()))
      log::error(fmt::format("delayed call '{}' failed: {}", inv.operation, *e));
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- destruction ----------------------------------------------------------------------

void Engine::processDestroyQueue() {
  // Due objects are gathered first because onDestroy() may call destroy() and grow the queue; such
  // requests wait for the next tick. An object queued twice, or below another due object, is
  // skipped once its Ref reads empty.
  std::vector<Ref<GameObject>> due;
  for (auto& pending : pendingDestroy_)
    if (pending.object && time_.time_ + kTimeEpsilon >= pending.due) due.push_back(pending.object);
  std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
    return !p.object || time_.time_ + kTimeEpsilon >= p.due;
  });
  for (auto& object : due)
    if (object && !object->destroying_) destroyTreeNow(*object);
  purgeDead();
}

// Works in passes over the whole tree: every onDisable() comes before the first onDestroy(), and
// nothing is marked dead until all hooks and systems are done, so they can still reach any object
// of the tree. The destroying flag, set first, keeps a hook from activating the tree again.
void Engine::destroyTreeNow(GameObject& root) {
  std::vector<GameObject*> tree;
  forEachInTree(root, [&](GameObject& o) {
    o.destroying_ = true;
    tree.push_back(&o);
  });
  for (GameObject* o : tree) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) disableComponent(*c);
    stopSequencesOf(*o);
  }
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->awoken_) c->onDestroy();
  for (GameObject* o : tree)
    for (auto& system : systems_) system->objectDestroyed(*o);
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      c->dead_ = true;
      c->markDead();
    }
    o->markDead();
  }
  anyDead_ = true;
  deadObjects_ += tree.size();
}

// Destroyed objects are already unreachable (their Refs read empty and
// lookups skip them); their memory is given back in batches, because
// compacting the object list costs a pass over every object of the map and
// a match destroys something nearly every frame.
void Engine::purgeDead(bool all) {
  if (!anyDead_) return;
  anyDead_ = false;
  auto deadComponent = [](Component* c) { return c->dead_; };
  // These lists hold raw pointers, so they are cleaned on every pass with deaths, even when the
  // objects themselves stay for a later batch.
  std::erase_if(updatables_, deadComponent);
  std::erase_if(fixedUpdatables_, deadComponent);
  std::erase_if(lateUpdatables_, deadComponent);
  std::erase_if(pendingStart_, deadComponent);
  std::erase_if(sequences_, [](const std::unique_ptr<SequenceSlot>& s) { return !s->handle; });
  // With 1600 objects an eighth is 200, so the floor of 256 dead applies; with 8000 it takes 1000.
  const size_t batch = std::max<size_t>(kMinReclaimBatch, objects_.size() / 8);
  if (!all && deadObjects_ < batch) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
  deadObjects_ = 0;
}

// ---- scenes -----------------------------------------------------------------------------

void Engine::addSceneSource(std::shared_ptr<SceneSource> source) { sources_.push_back(std::move(source)); }

bool Engine::hasScene(std::string_view name) const {
  for (auto& source : sources_)
    if (source->has(name)) return true;
  return false;
}

// Sources are asked in the order they were added, so an earlier one hides a later one that has the
// same scene name.
std::unique_ptr<SceneBuild> Engine::beginBuild(std::string_view name) {
  for (auto& source : sources_)
    if (source->has(name)) return source->begin(name);
  log::error(fmt::format("no scene named '{}'", name));
  return nullptr;
}

bool GameEngine::loadScene(std::string_view name) {
  Engine& self = Engine::of(*this);
  if (!self.hasScene(name)) {
    log::error(fmt::format("no scene named '{}'", name));
    return false;
  }
  // Only recorded here, so a hook that calls this does not have its own scene torn down around it.
  // A second request before the next tick replaces the first, while an unknown name leaves an
  // earlier request in place.
  self.pendingDirectLoad_ = std::string(name);
  self.hasPendingDirectLoad_ = true;
  return true;
}

bool Engine::loadSceneNow(std::string_view name) {
  std::unique_ptr<SceneBuild> build = beginBuild(name);
  if (!build) return false;
  const int sceneId = nextSceneId_++;
  buildingSceneId_ = sceneId;
  float done = 0;
  while (done < 1.0f && !build->failed()) done = build->step(*this);
  // A failed build leaves the active scene running: only the dormant objects made under the new id
  // are dropped, and no hook of theirs has run.
  if (build->failed()) {
    log::error(build->error());
    for (auto& o : objects_)
      if (o->sceneId_ == sceneId && !o->live_) o->markDead();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
    return false;
  }
  return swapTo(std::string(name), sceneId);
}

std::shared_ptr<AsyncLoad> GameEngine::loadSceneAsync(std::string_view name) {
  Engine& self = Engine::of(*this);
  auto operation = std::make_shared<AsyncLoad>();
  operation->name_ = std::string(name);
  std::unique_ptr<SceneBuild> build = self.beginBuild(name);
  if (!build) {
    // The caller still gets an operation to poll, already done and failed, instead of a null
    // pointer.
    operation->failed_ = true;
    operation->done_ = true;
    return operation;
  }
  auto load = std::make_unique<Engine::PendingLoad>();
  load->operation = operation;
  load->build = std::move(build);
  load->sceneId = self.nextSceneId_++;
  self.loads_.push_back(std::move(load));
  return operation;
}

void Engine::advanceLoads() {
  if (loads_.empty()) return;
  bool anyFailedLoad = false;
  for (size_t i = 0; i < loads_.size(); ++i) {
    PendingLoad& load = *loads_[i];
    // The swap comes one tick after the last build step, so that a single frame does not carry
    // both.
    if (load.built) {
      load.operation->progress_ = 0.9f;
      swapTo(load.operation->name_, load.sceneId);
      load.operation->done_ = true;
      continue;
    }
    // Several loads can take turns, one step each per frame, so the id is set again before every
    // step to file new dormant roots under the right scene.
    buildingSceneId_ = load.sceneId;
    const float fraction = load.build->step(*this);
    if (load.build->failed()) {
      log::error(load.build->error());
      for (auto& o : objects_)
        if (o->sceneId_ == load.sceneId && !o->live_) o->markDead();
      load.operation->failed_ = true;
      load.operation->done_ = true;
      anyFailedLoad = true;
      continue;
    }
    // The last tenth stands for the swap: a half-finished build reports 0.45 and a finished one
    // 0.9.
    load.operation->progress_ = 0.9f * std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 1.0f) load.built = true;
  }
  std::erase_if(loads_, [](const std::unique_ptr<PendingLoad>& l) { return l->operation->done_; });
  if (anyFailedLoad)
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive() && !o->live_; });
}

bool Engine::swapTo(const std::string& name, int newSceneId) {
  // Collected before anything is destroyed, because the hooks that run during destruction may add
  // to the object list. Roots are enough, since destroyTreeNow takes their children along.
  std::vector<GameObject*> oldRoots;
  for (auto& o : objects_)
    if (o->live_ && o->sceneId_ == activeSceneId_ && !o->parent_ && !o->destroying_) oldRoots.push_back(o.get());
  for (GameObject* root : oldRoots) destroyTreeNow(*root);
  // Frees the old scene's memory at once, without waiting for a full batch.
  purgeDead(true);
  activeSceneId_ = newSceneId;
  activeSceneName_ = name;
  std::vector<GameObject*> newRoots;
  for (auto& o : objects_)
    if (!o->live_ && o->sceneId_ == newSceneId && !o->parent_) newRoots.push_back(o.get());
  for (GameObject* root : newRoots)
    forEachInTree(*root, [](GameObject& o) { o.live_ = true; });
  // All new roots are live and marked active before the first awake(), so a hook in the first tree
  // can already find objects in the last one.
  std::vector<GameObject*> newlyActive;
  for (GameObject* root : newRoots) markActive(*root, newlyActive);
  for (GameObject* o : newlyActive)
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) enableComponent(*o->components_[i]);
  // Listeners hear of the scene after its awake() and onEnable() hooks, but before its start()
  // calls, which wait for runPendingStarts.
  sceneLoaded.emit(name);
  return true;
}

}  // namespace ww
