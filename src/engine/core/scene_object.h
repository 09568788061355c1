// An object of the scene: name, tag, layer, active flag, a transform and
// its components. Objects are made and destroyed through the Engine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;

// Holds one transform and owns its components. The lookups match by dynamic_cast, so T may be a
// base class, and they pass over components marked destroyed but still in the list. The tree
// searches walk the transforms, since objects keep no child list of their own.
class SceneObject : public Handled {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }
  std::uint64_t id() const { return id_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return engine_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    // The constructor runs before Attach, so a component has no object yet while it is being
    // constructed.
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    // Components are tried in the order they were added, and the first match wins.
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) return t;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) out.push_back(t);
    return out;
  }

  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    // An inactive object ends the search for its whole subtree, unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // The object itself comes first, then each child's full subtree in turn, so a deep match under
    // the first child beats a shallow one under the second.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    // One vector is passed down the recursion, which keeps the results in the same parent-first
    // order as the single search.
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <typename T>
  T* GetComponentInParent() {
    // Starts at this object and climbs to the root; unlike the downward searches it takes no
    // account of active flags.
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->object().GetComponent<T>()) return c;
    return nullptr;
  }

  // The raw list, which can still hold components marked destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  void HierarchyChanged();
  static bool IsDestroyed(const Component& c) { return c.destroyed(); }

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->object().CollectInChildren(out, includeInactive);
  }

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // activeSelf_ is this object's own switch; this one is the state the searches test.
  bool activeInHierarchy_ = true;
  // No method of this class writes this flag, persistent_, id_ or slot_; being private, they can
  // change only through a friend.
  bool destroyed_ = false;
  bool persistent_ = false;
  std::uint64_t id_ = 0;
  std::size_t slot_ = 0;
  Transform transform_;
  // Declared after the transform and so destroyed before it: components go while the object's
  // transform and name still exist.
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  // Needs the full SceneObject, hence its place here; object_ must have been set by Attach first.
  return object_->GetComponent<T>();
}

}  // namespace engine
