// Source to copy, for objects and components of a cloned tree. A reference
// to something outside the tree maps to itself.
#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

class CloneMap {
 public:
  void Add(const SceneObject& source, SceneObject& copy) { objects_[&source] = &copy; }
  void Add(const Component& source, Component& copy) { components_[&source] = &copy; }

  SceneObject* Find(const SceneObject* source) const {
    auto it = objects_.find(source);
    return it == objects_.end() ? nullptr : it->second;
  }

  Ref<SceneObject> Map(const Ref<SceneObject>& source) const {
    SceneObject* s = source.get();
    SceneObject* c = Find(s);
    return c ? Ref<SceneObject>(c) : source;
  }
  template <typename T>
  Ref<T> Map(const Ref<T>& source) const {
    T* s = source.get();
    if (!s) return source;
    auto it = components_.find(s);
    T* c = it == components_.end() ? nullptr : dynamic_cast<T*>(it->second);
    return c ? Ref<T>(c) : source;
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
