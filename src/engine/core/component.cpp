/*
 * Forwards to the owning object and its engine, so object_ must be set before these methods are
 * used; a constructor is too early.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }

void Component::SetEnabled(bool on) {
  // Setting the same value again raises no hook.
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  object_->engine().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's activity counts: a disabled component on an active object can still start
  // routines.
  if (destroyed_ || !object_->activeInHierarchy()) return {};
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }

void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

}  // namespace engine
