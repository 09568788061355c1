/*
 * Drives chains of coroutines, each chain having one RoutineState that its nested routines share.
 * An awaiter records in that state what the chain waits for, and a pass over the states resumes
 * the innermost routine once its wait is due. A routine that ends hands control to its parent, or
 * marks the chain finished if it has none. Frames are destroyed only while suspended, and Compact
 * drops the states afterwards.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // A child that failed, or whose chain was stopped while it ran, has finished already set, so its
  // parent is not continued.
  if (p.continuation && p.state && !p.state->finished) {
    p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine failed: ", e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
  // A failure ends the whole chain, not just the innermost routine.
  if (state) state->finished = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  const Time& t = s->scheduler->time();
  s->leaf = h;
  s->wait = kind;
  // ResumeWhere compares this number with its own, so a wait begun during a pass is not served by
  // that same pass.
  s->pass = s->scheduler->pass();
  s->frame = t.frameCount;
  if (kind == WaitKind::GameSeconds) s->until = t.time + amount;
  if (kind == WaitKind::RealSeconds) s->until = t.realTime + amount;
  s->condition = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_)
    if (s->root) s->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = &owner;
  state->scheduler = this;
  state->root = h;
  state->leaf = h;
  // Set before the first resume, because the awaiters reach the scheduler through the promise.
  h.promise().state = state.get();
  RoutineState& s = *state;
  states_.push_back(std::move(state));
  // A routine runs at once up to its first wait.
  Resume(s);
  return {s.id};
}

void RoutineScheduler::Resume(RoutineState& s) {
  // Cleared before resuming, since the routine may record its next wait before resume() returns.
  s.wait = WaitKind::None;
  s.condition = nullptr;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.finished || s.stopped) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  s.finished = true;
  // A routine that stops itself is still executing here, so its frame must stay; Resume calls
  // Finish again once it has suspended. Destroying the root also destroys the children awaited
  // inside its frame.
  if (s.root && !s.running) {
    s.root.destroy();
    s.root = nullptr;
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& s : states_)
    if (s->id == handle.id && !s->finished) {
      s->stopped = true;
      Finish(*s);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& s : states_)
    if (s->owner == &owner && !s->finished) {
      s->stopped = true;
      Finish(*s);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& s : states_)
    if (s->id == handle.id) return !s->finished;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& s : states_) n += s->finished ? 0 : 1;
  return n;
}

template <typename Pred>
void RoutineScheduler::ResumeWhere(Pred due) {
  ++pass_;
  // Routines started or re-waiting during this pass wait for the next one.
  const std::size_t n = states_.size();
  // Indexing is deliberate: a resumed routine may start another and make states_ reallocate, while
  // the state itself stays put behind its unique_ptr.
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& s = *states_[i];
    if (s.finished || s.pass >= pass_) continue;
    if (due(s)) Resume(s);
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  const Time& t = time_;
  ResumeWhere([this, &t](RoutineState& s) {
    switch (s.wait) {
      // The pass number alone is not enough: a wait begun in frame 10 before this step must hold
      // until frame 11.
      case WaitKind::NextFrame: return s.frame < t.frameCount;
      case WaitKind::GameSeconds: return t.time >= s.until;
      case WaitKind::RealSeconds: return t.realTime >= s.until;
      case WaitKind::Condition: {
        if (!s.condition) return true;
        try {
          return s.condition();
        } catch (const std::exception& e) {
          Log::Error("routine condition failed: ", e.what());
          s.stopped = true;
          Finish(s);
          // The frame is already destroyed, so the caller must not resume it.
          return false;
        }
      }
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere([](RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumePhysicsStep() {
  ResumeWhere([](RoutineState& s) { return s.wait == WaitKind::PhysicsStep; });
}

void RoutineScheduler::Compact() {
  // Run this between passes: ResumeWhere takes its count up front and would index past a shortened
  // list.
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->root; });
}

}  // namespace engine
