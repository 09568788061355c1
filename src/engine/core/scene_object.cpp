/*
 * Changes an object's own state and passes on to the engine what has effects beyond it: active
 * flags and new components.
 */
#include "engine/core/scene_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  // Layers run from 0 to 31; a bad value leaves the old layer.
  if (layer < 0 || layer > 31) {
    Log::Error("layer out of range: ", layer, " for ", name_);
    return;
  }
  layer_ = layer;
}

void SceneObject::SetActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  activeSelf_ = on;
  engine_.RefreshActive(*this);
}

void SceneObject::HierarchyChanged() {
  if (!destroyed_) engine_.RefreshActive(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  // Comes last, so that the engine receives a component that already has its object and is stored
  // there.
  engine_.Register(c);
}

}  // namespace engine
