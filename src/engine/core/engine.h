// The engine core: scene objects with components, driven by one frame loop
// on one thread. RunFrame runs, in order:
//   1 input (systems' BeginFrame)    2 fixed steps: FixedUpdate, physics, routines
//   3 Start hooks                    4 Update
//   5 routines (frame, seconds, real seconds, conditions)
//   6 tweens    7 LateUpdate    8 deferred destroys    9 rendering
//   10 end-of-frame routines, then a pending scene load.
// Objects are owned here; game code holds Ref handles, never raw pointers
// across frames. Scenes are built by number; persistent objects survive.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace engine {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Objects.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A copy of a template named after the path's last part + "(Clone)";
  // null (and an error log) when no such template exists.
  SceneObject* Spawn(std::string_view path, SceneObject* parent = nullptr);
  SceneObject* Spawn(std::string_view path, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  void Destroy(SceneObject& object, float delaySeconds = 0);
  void Destroy(Component& component);
  void DestroyImmediate(SceneObject& object);
  void DestroyImmediate(Component& component);
  void DontDestroyOnLoad(SceneObject& object);

  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  template <typename T>
  T* FindComponent() const;
  template <typename T>
  std::vector<T*> FindComponents() const;
  std::size_t ObjectCount() const;

  // Templates and scenes.
  Templates& templates() { return templates_; }
  Resources& resources() { return resources_; }
  SceneList& scenes() { return scenes_; }
  const SceneInfo& activeScene() const { return activeScene_; }
  void LoadScene(int number);     // at the end of this frame
  void LoadSceneNow(int number);  // outside a frame: start-up and tests
  // Long work calls this between its steps (see EngineSystem::KeepAlive).
  void KeepAlive();

  // Time and the loop.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void RunFrame(double realDelta);
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  RoutineScheduler& routines() { return routines_; }
  Tweens& tweens() { return tweens_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Systems, constructed as T(engine, args...), one per type.
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto sys = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *sys;
    systemsByType_[std::type_index(typeid(T))] = sys.get();
    systems_.push_back(std::move(sys));
    return ref;
  }
  template <typename T>
  T* GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class SceneObject;
  friend class Component;

  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due = 0;
  };

  void Register(Component& c);
  void RefreshActive(SceneObject& object);
  void ComponentEnabledChanged(Component& c);
  void BeginBuild() { ++building_; }
  void EndBuild();
  void AwakeComponent(Component& c);
  void EnableHook(Component& c, bool on);
  template <typename Hook>
  void Call(Component& c, Hook hook, const char* name);
  template <typename Hook>
  void ForEachRunning(Hook hook, const char* name);
  void RunStarts();
  void RunDeferredDestroys();
  void PerformSceneLoad(int number);
  void Collect(SceneObject& root, std::vector<SceneObject*>& out);
  void Retire(SceneObject& object);
  void Compact();
  // The live components that are a T, in creation order (inactive ones
  // included), kept up to date from the first lookup of T on.
  template <typename T>
  const std::vector<Component*>& ComponentsOfType() const;

  struct TypeList {
    bool (*matches)(const Component*);
    std::vector<Component*> members;
  };

  Time time_;
  RoutineScheduler routines_{time_};
  Tweens tweens_{time_};
  Screen screen_;
  Templates templates_;
  Resources resources_;
  SceneList scenes_;
  SceneInfo activeScene_;
  std::uint64_t loadCounter_ = 0;
  int pendingScene_ = -1;
  int building_ = 0;
  bool quitRequested_ = false;
  double fixedAccumulator_ = 0;
  std::uint64_t nextObjectId_ = 1;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; null once destroyed
  std::vector<Component*> components_;                 // creation order
  std::vector<Component*> unstarted_;
  std::vector<Component*> awakeQueue_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool needsCompact_ = false;
  // Lookups by type read these lists instead of casting every component.
  mutable std::unordered_map<std::type_index, TypeList> typeLists_;
};

template <typename T>
const std::vector<Component*>& Engine::ComponentsOfType() const {
  auto [it, added] = typeLists_.try_emplace(std::type_index(typeid(T)));
  TypeList& list = it->second;
  if (added) {
    list.matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    for (Component* c : components_)
      if (!c->destroyed() && list.matches(c)) list.members.push_back(c);
  }
  return list.members;
}

template <typename T>
T* Engine::FindComponent() const {
  for (Component* c : ComponentsOfType<T>())
    if (!c->destroyed() && c->object().activeInHierarchy()) return dynamic_cast<T*>(c);
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindComponents() const {
  std::vector<T*> out;
  for (Component* c : ComponentsOfType<T>())
    if (!c->destroyed() && c->object().activeInHierarchy()) out.push_back(dynamic_cast<T*>(c));
  return out;
}

}  // namespace engine
