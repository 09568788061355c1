/*
 * Runs coroutines on a component frame by frame and checks when each wait lets them go on and what
 * ends them. The host gets its routine body before the first step, because that step runs Start,
 * which launches it. Progress is recorded in variables outside the coroutine, so it can still be
 * read once the routine and its object are gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/log_capture.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

// Runs a routine given by the test when it starts.
class Host : public Component {
 public:
  // Must be set before Start, since calling an empty std::function throws. It also has to stay
  // here while the routine runs: a lambda coroutine reads its captures through the closure object,
  // not from its own frame.
  std::function<Routine(Host&)> body;
  RoutineHandle handle;

 protected:
  void Start() override { handle = StartRoutine(body(*this)); }
};

struct Probe {
  int steps = 0;
  bool done = false;
};

Host& MakeHost(TestEngine& t, std::function<Routine(Host&)> body) {
  Host& h = t->CreateObject("host").AddComponent<Host>();
  h.body = std::move(body);
  return h;
}

TEST(Routine, EachWaitResumesWhenDue) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;
    double frameDelta;
    int framesUntilDone;  // frames after the one in which the routine started
  };
  const Case cases[] = {
      {"end of frame", [] { return EndOfFrame(); }, 1.0 / 30, 0},
      {"next frame", [] { return NextFrame(); }, 1.0 / 30, 1},
      {"next physics step", [] { return NextPhysicsStep(); }, 0.02, 1},
      {"game seconds", [] { return Seconds(0.5); }, 0.1, 5},
      {"real seconds", [] { return RealSeconds(0.5); }, 0.1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    Probe p;
    MakeHost(t, [&](Host&) -> Routine {
      co_await c.wait();
      p.done = true;
    });
    t.Step(1, c.frameDelta);  // Start runs the routine to its wait
    // Half a second at 0.1 s a frame takes five passes, each finding the routine still waiting
    // before it steps. With zero frames the loop is skipped, so the wait must have ended within
    // the first step.
    for (int i = 0; i < c.framesUntilDone; ++i) {
      EXPECT_FALSE(p.done) << "frame " << i;
      t.Step(1, c.frameDelta);
    }
    EXPECT_TRUE(p.done);
  }
}

TEST(Routine, GameSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
  TestEngine t;
  Probe game, real;
  MakeHost(t, [&](Host&) -> Routine {
    co_await Seconds(0.2);
    game.done = true;
  });
  MakeHost(t, [&](Host&) -> Routine {
    co_await RealSeconds(0.2);
    real.done = true;
  });
  // Both routines reach their waits before the clock is frozen.
  t.Step(1);
  t->time().timeScale = 0;
  t.Step(30, 0.1);
  EXPECT_FALSE(game.done);
  EXPECT_TRUE(real.done);
  t->time().timeScale = 1;
  t.Step(3, 0.1);
  EXPECT_TRUE(game.done);
}

TEST(Routine, ConditionAndNestedRoutines) {
  TestEngine t;
  bool flag = false;
  std::vector<int> order;
  auto child = [&]() -> Routine {
    order.push_back(1);
    co_await Until([&] { return flag; });
    order.push_back(2);
  };
  MakeHost(t, [&](Host&) -> Routine {
    co_await child();
    order.push_back(3);
  });
  t.Step(5);
  EXPECT_EQ(order, (std::vector<int>{1}));
  flag = true;
  // One step has to carry the child past its condition and also resume the parent that awaits it,
  // so 2 and 3 arrive in the same frame.
  t.Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, StopsWithItsObjectDeactivationOrHandle) {
  enum class How { DestroyNow, DestroyDeferred, Deactivate, StopHandle, StopAll };
  for (How how : {How::DestroyNow, How::DestroyDeferred, How::Deactivate, How::StopHandle, How::StopAll}) {
    SCOPED_TRACE(static_cast<int>(how));
    TestEngine t;
    Probe p;
    Host& h = MakeHost(t, [&](Host&) -> Routine {
      for (;;) {
        co_await NextFrame();
        ++p.steps;
      }
    });
    t.Step(3);
    // The first step only reaches the wait; the other two each resume the loop once.
    EXPECT_EQ(p.steps, 2);
    switch (how) {
      case How::DestroyNow: t->DestroyImmediate(h.object()); break;
      case How::DestroyDeferred: t->Destroy(h.object()); break;
      case How::Deactivate: h.object().SetActive(false); break;
      case How::StopHandle: h.StopRoutine(h.handle); break;
      case How::StopAll: h.StopAllRoutines(); break;
    }
    int at = p.steps;
    t.Step(5);
    // A deferred destroy lets the current frame's routines run once more.
    EXPECT_LE(p.steps, at + (how == How::DestroyDeferred ? 1 : 0));
    // A count of zero shows the routine was removed, not just left waiting.
    EXPECT_EQ(t->routines().Count(), 0u);
  }
}

TEST(Routine, RoutineDestroyingItsOwnObjectEndsCleanly) {
  TestEngine t;
  Probe p;
  MakeHost(t, [&](Host& self) -> Routine {
    co_await NextFrame();
    // The object goes while its own coroutine is still executing, so the next wait is the last
    // thing that coroutine reaches.
    self.engine().DestroyImmediate(self.object());
    co_await NextFrame();
    p.done = true;  // never reached
  });
  t.Step(5);
  EXPECT_FALSE(p.done);
  EXPECT_EQ(t->Find("host"), nullptr);
  EXPECT_EQ(t->routines().Count(), 0u);
}

TEST(Routine, FailureIsLoggedAndOtherRoutinesGoOn) {
  testing_support::LogCapture logs;
  TestEngine t;
  Probe other;
  MakeHost(t, [&](Host&) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  });
  MakeHost(t, [&](Host&) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++other.steps;
    }
  });
  t.Step(4);
  EXPECT_TRUE(logs.Contains("boom"));
  // One step to reach the wait and three resumptions, including the frame in which the other
  // routine throws.
  EXPECT_EQ(other.steps, 3);
}

}  // namespace
}  // namespace engine
