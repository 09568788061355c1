// Handles to scene objects and components. A handle reads as empty once its
// target is destroyed, which is how game code asks "does X still exist".
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

struct AliveFlag {
  bool alive = true;
};

// Base of everything a Ref can point to.
class Handled {
 public:
  Handled() = default;
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  const std::shared_ptr<AliveFlag>& aliveToken() const { return alive_; }
  bool alive() const { return alive_->alive; }

 protected:
  ~Handled() = default;
  void MarkDead() { alive_->alive = false; }

 private:
  std::shared_ptr<AliveFlag> alive_ = std::make_shared<AliveFlag>();
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), alive_(target ? target->aliveToken() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}

  T* get() const { return alive_ && alive_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <typename U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<AliveFlag> alive_;
};

}  // namespace engine
