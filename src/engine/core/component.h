// Behaviour attached to a scene object. The frame loop calls the hooks in
// the order of the frame contract; a hook that fails is logged and the
// others go on. Routines started here stop with the object.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
struct Time;

class Component : public Handled {
 public:
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  template <typename T>
  T* GetComponent() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  long createdFrame_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool awakePending_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine

// GetComponent's body needs the whole SceneObject.
#include "engine/core/scene_object.h"
