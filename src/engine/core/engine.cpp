/*
 * Owns the scene objects, runs their components' hooks and moves the game on one frame at a time.
 * New components pass through Register, are woken at once or when the outermost build ends, and
 * get Start in a later frame. Destruction is split: DestroyImmediate runs the last hooks and flags
 * everything dead, while the memory and the stale list entries stay until Compact. Scene loads
 * asked for by LoadScene wait for the end of RunFrame, when the frame's passes are over.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

Engine::Engine() = default;

Engine::~Engine() {
  // Roots are enough, since each takes its whole tree along. Destroyed objects leave null entries,
  // hence the test on o.
  for (auto& o : objects_)
    if (o && !o->destroyed() && !o->transform().parent()) DestroyImmediate(*o);
  Compact();
  // Systems go last: components may still reach them while being destroyed.
  while (!systems_.empty()) systems_.pop_back();
}

// Exceptions from a hook stop here, so one failing component does not end the pass for the others.
template <typename Hook>
void Engine::Call(Component& c, Hook hook, const char* name) {
  try {
    hook(c);
  } catch (const std::exception& e) {
    Log::Error(name, " failed on ", c.object().name(), ": ", e.what());
  } catch (...) {
    Log::Error(name, " failed on ", c.object().name());
  }
}

// Runs a hook on every started, enabled component of an active object that
// existed when the pass began.
template <typename Hook>
void Engine::ForEachRunning(Hook hook, const char* name) {
  const std::size_t n = components_.size();
  // Goes by index because a hook may add components and make the vector reallocate.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
    Call(*c, hook, name);
  }
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  ref.id_ = nextObjectId_++;
  // The object's index in objects_, which lets Retire find the owning pointer without a search.
  ref.slot_ = objects_.size();
  objects_.push_back(std::move(obj));
  if (parent) ref.transform().SetParent(&parent->transform(), false);
  return ref;
}

SceneObject* Engine::Spawn(std::string_view path, SceneObject* parent) {
  const Templates::Builder* builder = templates_.Find(path);
  if (!builder) {
    Log::Error("template not found: ", path);
    return nullptr;
  }
  // Holds back Awake until the tree is complete, named and attached to its parent.
  BeginBuild();
  SceneObject* root = nullptr;
  try {
    root = &(*builder)(*this);
  } catch (const std::exception& e) {
    Log::Error("template ", path, " failed: ", e.what());
  }
  if (root) {
    std::size_t slash = path.rfind('/');
    // "props/tree" gives "tree(Clone)"; a path without a slash is used whole.
    root->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)) + "(Clone)");
    if (parent) root->transform().SetParent(&parent->transform(), false);
  }
  EndBuild();
  return root;
}

SceneObject* Engine::Spawn(std::string_view path, Vec3 position, Quat rotation, SceneObject* parent) {
  BeginBuild();  // Awake sees the final pose
  // The inner Spawn only lowers the build count to this call's level, so its components stay
  // queued until the EndBuild below, after the pose is set.
  SceneObject* root = Spawn(path, parent);
  if (root) root->transform().SetPositionAndRotation(position, rotation);
  EndBuild();
  return root;
}

void Engine::Register(Component& c) {
  // RunStarts compares this with the current frame to put Start off to a later one.
  c.createdFrame_ = time_.frameCount;
  components_.push_back(&c);
  for (auto& [type, list] : typeLists_)
    if (list.matches(&c)) list.members.push_back(&c);
  unstarted_.push_back(&c);
  // Three cases: queued during a build, woken now on an active object, or left until RefreshActive
  // finds the object active.
  if (building_ > 0) {
    c.awakePending_ = true;
    awakeQueue_.push_back(&c);
  } else if (c.object_->activeInHierarchy_) {
    AwakeComponent(c);
  }
}

void Engine::AwakeComponent(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  // Set before the hook, so that a call coming back here from within Awake does not run it twice.
  c.awoken_ = true;
  Call(c, [](Component& x) { x.Awake(); }, "Awake");
  // Tested after Awake, which may itself have disabled, deactivated or destroyed the component.
  if (c.enabled_ && c.object_->activeInHierarchy_ && !c.destroyed_) EnableHook(c, true);
}

void Engine::EnableHook(Component& c, bool on) {
  // Keeps the two hooks strictly alternating, so OnDisable never comes without an OnEnable before
  // it.
  if (c.onEnableCalled_ == on) return;
  c.onEnableCalled_ = on;
  if (on) Call(c, [](Component& x) { x.OnEnable(); }, "OnEnable");
  else Call(c, [](Component& x) { x.OnDisable(); }, "OnDisable");
}

void Engine::EndBuild() {
  // Builds nest; only the outermost one wakes the queue.
  if (--building_ > 0) return;
  // Awake and OnEnable run once the whole tree exists, component by component.
  std::vector<Component*> queue;
  // Taken out first, because an Awake may start a build of its own that fills and empties
  // awakeQueue_.
  queue.swap(awakeQueue_);
  for (Component* c : queue) {
    c->awakePending_ = false;
    // Components of inactive objects are passed over; with awakePending_ cleared, RefreshActive
    // can wake them later.
    if (!c->destroyed_ && c->object_->activeInHierarchy_) AwakeComponent(*c);
  }
}

// Recomputes an object's effective state from its own flag and its parent's, then goes down the
// tree, so a parent must be settled before its children.
void Engine::RefreshActive(SceneObject& o) {
  Transform* parent = o.transform().parent();
  bool now = o.activeSelf_ && (!parent || parent->object().activeInHierarchy_);
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.destroyed_) continue;
      if (now) {
        if (!c.awoken_) {
          // One still in the build queue is left to EndBuild.
          if (!c.awakePending_) AwakeComponent(c);
        } else if (c.enabled_) {
          EnableHook(c, true);
        }
      } else {
        EnableHook(c, false);
        // Deactivating the object ends its routines, whereas disabling a single component leaves
        // them running.
        routines_.StopAll(c);
      }
    }
  }
  for (Transform* child : o.transform().children()) RefreshActive(child->object());
}

void Engine::ComponentEnabledChanged(Component& c) {
  // Before Awake nothing is raised; AwakeComponent reads enabled_ itself.
  if (c.awoken_ && c.object_->activeInHierarchy_) EnableHook(c, c.enabled_);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
  // The delay counts in game time, so it stands still while timeScale is 0. A Ref is kept because
  // the object may be destroyed earlier by another route.
  pendingDestroys_.push_back({Ref<SceneObject>(object), {}, time_.time + delaySeconds});
}

void Engine::Destroy(Component& component) {
  pendingDestroys_.push_back({{}, Ref<Component>(component), time_.time});
}

void Engine::Collect(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) Collect(child->object(), out);
}

void Engine::DestroyImmediate(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> tree;
  Collect(object, tree);
  // The whole tree is flagged before any hook runs, so searches no longer return its objects and a
  // hook destroying one of them again has no effect.
  for (SceneObject* o : tree) o->destroyed_ = true;
  // Every OnDisable in the tree comes before the first OnDestroy, and the handles are marked dead
  // only after both rounds.
  for (SceneObject* o : tree)
    for (auto& c : o->components_) EnableHook(*c, false);
  for (SceneObject* o : tree)
    for (auto& c : o->components_)
      if (c->awoken_ && !c->destroyed_) Call(*c, [](Component& x) { x.OnDestroy(); }, "OnDestroy");
  for (SceneObject* o : tree) {
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      routines_.StopAll(*c);
      c->MarkDead();
    }
    tweens_.CancelAll(*o);
    o->MarkDead();
  }
  // Unlinks the root from a surviving parent; the links inside the tree are left alone.
  object.transform().Detach();
  for (SceneObject* o : tree) Retire(*o);
  needsCompact_ = true;
}

// The component leaves its object's list at once, but components_ keeps a raw pointer to it until
// Compact, so passes rely on destroyed_ to skip it.
void Engine::DestroyImmediate(Component& c) {
  if (c.destroyed_) return;
  EnableHook(c, false);
  if (c.awoken_) Call(c, [](Component& x) { x.OnDestroy(); }, "OnDestroy");
  c.destroyed_ = true;
  routines_.StopAll(c);
  c.MarkDead();
  auto& list = c.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
  }
  needsCompact_ = true;
}

// Leaves a null entry rather than erasing it, so the slot_ of other objects stays right until
// Compact renumbers them.
void Engine::Retire(SceneObject& o) {
  // Memory stays until the frame ends, so callers up the stack stay valid.
  deadObjects_.push_back(std::move(objects_[o.slot_]));
}

// Marks the root, since a scene load looks only at roots when it decides what to destroy.
void Engine::DontDestroyOnLoad(SceneObject& object) { object.transform().root().object().persistent_ = true; }

// Returns the first match in order of creation; inactive objects are not found.
SceneObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

std::size_t Engine::ObjectCount() const {
  std::size_t n = 0;
  for (const auto& o : objects_) n += (o && !o->destroyed_) ? 1 : 0;
  return n;
}

void Engine::Compact() {
  if (needsCompact_) {
    // The raw pointers go first: these tests read destroyed_ from components whose memory is
    // released only by the clears at the end.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(unstarted_, [](Component* c) { return c->destroyed_; });
    for (auto& [type, list] : typeLists_) std::erase_if(list.members, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
    // With slots 0, 1, 2 and object 1 retired, the last object moves to slot 1.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    needsCompact_ = false;
  }
  routines_.Compact();
  deadComponents_.clear();
  deadObjects_.clear();
}

// ---- scenes ----

void Engine::LoadScene(int number) {
  if (!scenes_.Find(number)) {
    Log::Error("scene not found: ", number);
    return;
  }
  // Only noted here; a second request in the same frame replaces the first.
  pendingScene_ = number;
}

void Engine::LoadSceneNow(int number) { PerformSceneLoad(number); }

void Engine::KeepAlive() {
  for (auto& s : systems_) s->KeepAlive();
}

void Engine::PerformSceneLoad(int number) {
  const SceneList::Entry* entry = scenes_.Find(number);
  if (!entry) {
    Log::Error("scene not found: ", number);
    return;
  }
  // Gathered beforehand because destroying empties entries of objects_ and hooks may add new ones.
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->transform().parent() && !o->persistent_) roots.push_back(o.get());
  for (SceneObject* o : roots) DestroyImmediate(*o);
  // Frees the old scene before the systems hear of the unloading and the new one is built.
  Compact();
  for (auto& s : systems_) s->SceneUnloading();
  KeepAlive();
  activeScene_ = SceneInfo{number, entry->name, ++loadCounter_};
  time_.timeSinceLevelLoad = 0;
  // The whole scene exists before its first Awake. If the builder throws, EndBuild still runs and
  // wakes what was made.
  BeginBuild();
  try {
    entry->builder(*this);
  } catch (const std::exception& e) {
    Log::Error("scene ", number, " failed to build: ", e.what());
  }
  KeepAlive();
  EndBuild();
  KeepAlive();
  for (auto& s : systems_) s->SceneLoaded();
}

// ---- the frame ----

void Engine::RunStarts() {
  // Only components made before this frame began start now.
  // The ready ones move, in order, behind those that still wait.
  const long frame = time_.frameCount;
  // True means "keep waiting": a component made in frame 5 is ready in frame 6 at the earliest,
  // and a disabled one stays here until enabled.
  auto firstReady = std::stable_partition(unstarted_.begin(), unstarted_.end(), [frame](const Component* c) {
    return c->destroyed_ || c->createdFrame_ >= frame || !c->awoken_ || !c->enabled_ ||
           !c->object_->activeInHierarchy_;
  });
  if (firstReady == unstarted_.end()) return;
  // Copied out, since a Start hook may create components and so append to unstarted_.
  const std::vector<Component*> ready(firstReady, unstarted_.end());
  unstarted_.erase(firstReady, unstarted_.end());
  for (Component* c : ready) {
    // An earlier Start in this list may have destroyed this one.
    if (c->destroyed_ || c->started_) continue;
    c->started_ = true;
    Call(*c, [](Component& x) { x.Start(); }, "Start");
  }
}

void Engine::RunDeferredDestroys() {
  // Due entries are moved out first, because OnDestroy may queue further destroys; those wait for
  // the next frame's round.
  std::vector<PendingDestroy> due;
  std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
    if (p.due > time_.time) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (PendingDestroy& p : due) {
    if (SceneObject* o = p.object.get()) DestroyImmediate(*o);
    if (Component* c = p.component.get()) DestroyImmediate(*c);
  }
}

void Engine::RunFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  Time& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(realDelta);
  t.realTime += realDelta;
  // Caps first, then scales: with a maximum of 0.1 and a timeScale of 0.5, a 2 s stall advances
  // the game by 0.05 s. The unscaled values above keep the full 2 s.
  const double gameDelta = std::min(realDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
  t.deltaTime = static_cast<float>(gameDelta);
  t.time += gameDelta;
  t.timeSinceLevelLoad += gameDelta;

  // 1. Input.
  for (auto& s : systems_) s->BeginFrame();

  // 2. Fixed steps, on their own clock that trails the frame's game time.
  if (t.timeScale > 0) {
    fixedAccumulator_ += gameDelta;
    const double step = t.fixedDeltaTime;
    const double frameTime = t.time;
    const float frameDelta = t.deltaTime;
    // The time of the last fixed step. With a step of 0.02, 0.05 accumulated and a frame time of
    // 1.00, it starts at 0.95, steps at 0.97 and 0.99, and leaves 0.01 for the next frame.
    double fixedTime = frameTime - fixedAccumulator_;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ >= step - 1e-9 && steps < t.maxFixedStepsPerFrame) {
      fixedAccumulator_ -= step;
      fixedTime += step;
      // Hooks read the clock through time(), so during a fixed step it shows the step's own time
      // and delta; both are put back after the loop.
      t.time = fixedTime;
      t.deltaTime = t.fixedDeltaTime;
      ForEachRunning([](Component& c) { c.FixedUpdate(); }, "FixedUpdate");
      for (auto& s : systems_) s->PhysicsStep(t.fixedDeltaTime);
      routines_.ResumePhysicsStep();
      ++steps;
    }
    // At the step limit the backlog is dropped, so one slow frame does not burden those that
    // follow.
    if (steps == t.maxFixedStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0;
    t.time = frameTime;
    t.deltaTime = frameDelta;
  }

  // 3, 4. Start hooks, then Update.
  RunStarts();
  ForEachRunning([](Component& c) { c.Update(); }, "Update");

  // 5, 6, 7. Routines, tweens, LateUpdate.
  routines_.ResumeFrameWaits();
  // Gets both deltas, the scaled one and the one that ignores timeScale and the cap.
  tweens_.Advance(t.deltaTime, t.unscaledDeltaTime);
  ForEachRunning([](Component& c) { c.LateUpdate(); }, "LateUpdate");

  // 8. Deferred destroys.
  RunDeferredDestroys();

  // 9. Rendering.
  for (auto& s : systems_) s->Render();

  // 10. End of frame, then a pending scene load.
  routines_.ResumeEndOfFrame();
  if (pendingScene_ >= 0) {
    int scene = pendingScene_;
    // Cleared before loading, so a LoadScene called while the new scene wakes is kept for the next
    // frame.
    pendingScene_ = -1;
    PerformSceneLoad(scene);
  }
  // The frame's passes are over, so what was destroyed on the way can now be freed.
  Compact();
}

// Reaches running components only: one that is disabled, inactive or not yet started is not told.
void Engine::NotifyApplicationPause(bool paused) {
  ForEachRunning([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

void Engine::NotifyApplicationQuit() {
  ForEachRunning([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
}

}  // namespace engine
