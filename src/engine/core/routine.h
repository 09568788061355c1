// Routines: C++20 coroutines owned by a component and resumed by the frame
// loop. A routine waits with
//   co_await NextFrame();        step 5 of the next frame
//   co_await EndOfFrame();       step 10 of this frame
//   co_await NextPhysicsStep();  after the next fixed step
//   co_await Seconds(s);         game time (frozen at time scale 0)
//   co_await RealSeconds(s);     real time
//   co_await Until(pred);        checked each frame at step 5
//   co_await OtherRoutine();     runs it to its end first
// It stops when its component's object is destroyed or deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Condition };

struct RoutineState {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost routine, resumed next
  WaitKind wait = WaitKind::None;
  double until = 0;
  long frame = 0;
  std::uint64_t pass = 0;  // the pass during which the wait began
  std::function<bool()> condition;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  struct ChildAwaiter {
    Handle child;
    bool await_ready() { return !child || child.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      child.promise().state->leaf = child;
      return child;
    }
    void await_resume() {}
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Waits. Each records itself in the running routine's state.
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;
  bool await_ready() const { return kind == WaitKind::Condition && condition && condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0, {}}; }
inline WaitAwaiter Seconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Condition, 0, std::move(pred)}; }

struct Time;

// Owns every running routine and resumes them at their frame steps.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void ResumeFrameWaits();    // next frame, seconds, real seconds, conditions
  void ResumeEndOfFrame();
  void ResumePhysicsStep();
  void Compact();             // drops finished routines

  const Time& time() const { return time_; }
  std::uint64_t pass() const { return pass_; }

 private:
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  template <typename Pred>
  void ResumeWhere(Pred due);

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  std::uint64_t nextId_ = 1;
  std::uint64_t pass_ = 1;
};

}  // namespace engine
