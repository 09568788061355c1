/*
 * Pins down the order in which a frame runs component hooks, routines and tweens. A recording
 * component appends a word to a shared list at each step, and the tests step the engine by chosen
 * times and compare the list or count its entries. A second component creates a recorder in the
 * middle of a frame, to show when a newcomer joins in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

// Logs every hook, routine wait and tween callback into one shared list.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Awake() override { log_.push_back("Awake"); }
  void OnEnable() override { log_.push_back("OnEnable"); }
  // Starting the routines and the tween here ties them to the first frame, which is why that
  // frame's log differs from the next one's.
  void Start() override {
    log_.push_back("Start");
    StartRoutine(Frames());
    StartRoutine(EndFrames());
    StartRoutine(Physics());
    // Ten seconds outlast the frames whose order is compared, so the tween is still running in
    // them.
    engine().tweens().Value(object(), 0.0f, 1.0f, 10.0f, [this](float) { log_.push_back("tween"); });
  }
  void FixedUpdate() override { log_.push_back("FixedUpdate"); }
  void Update() override { log_.push_back("Update"); }
  void LateUpdate() override { log_.push_back("LateUpdate"); }

 private:
  // Each of the three loops waits before it logs, so starting a routine adds nothing to the list;
  // a word appears when its wait has ended.
  Routine Frames() {
    for (;;) {
      co_await NextFrame();
      log_.push_back("routine");
    }
  }
  Routine EndFrames() {
    for (;;) {
      co_await EndOfFrame();
      log_.push_back("endOfFrame");
    }
  }
  Routine Physics() {
    for (;;) {
      co_await NextPhysicsStep();
      log_.push_back("physics");
    }
  }
  std::vector<std::string>& log_;
};

// Spawns a recorder during its first Update.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& log) : log_(log) {}

 protected:
  // done_ is set before the object is created and limits the spawning to one frame; otherwise each
  // Update would add another recorder.
  void Update() override {
    if (done_) return;
    done_ = true;
    engine().CreateObject("late").AddComponent<Recorder>(log_);
    log_.push_back("spawned");
  }

 private:
  std::vector<std::string>& log_;
  bool done_ = false;
};

TEST(FrameOrder, HooksRoutinesAndTweensFollowTheFrameContract) {
  TestEngine t;
  std::vector<std::string> log;
  t->CreateObject("a").AddComponent<Recorder>(log);
  // Awake and OnEnable run inside AddComponent, before any Step.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
  log.clear();

  // Frame 1 of 0.02 s: no fixed hook yet (not started), then Start and the rest.
  t.Step(1, 0.02);
  // Of the three routines started in this frame, just the end-of-frame one is resumed in it. The
  // others and the tween first report in the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Update", "LateUpdate", "endOfFrame"}));
  log.clear();

  t.Step(1, 0.02);
  // From the second frame on, the physics part comes first, and a routine waiting for the next
  // frame resumes after Update but before the tweens and LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "physics", "Update", "routine", "tween", "LateUpdate",
                                           "endOfFrame"}));
}

TEST(FrameOrder, ComponentSpawnedDuringAFrameStartsOnTheNextFrame) {
  TestEngine t;
  std::vector<std::string> log;
  t->CreateObject("spawner").AddComponent<Spawner>(log);
  t.Step(1, 0.01);
  // Awake at once; Start waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "spawned"}));
  log.clear();
  t.Step(1, 0.01);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Start");
  EXPECT_EQ(log[1], "Update");
}

TEST(FrameOrder, FixedStepsCatchUpAndStopAtTimeScaleZero) {
  TestEngine t;
  std::vector<std::string> log;
  t->CreateObject("a").AddComponent<Recorder>(log);
  // Uses up the first frame, in which Start runs, so the counts below begin with a started
  // component.
  t.Step(1);
  log.clear();
  t.Step(1, 0.1);  // five steps of 0.02 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 5);
  log.clear();
  // Without the cap, one second would take fifty steps of 0.02 s; with it, 0.1 s gives five.
  t.Step(1, 1.0);  // a stall is capped at 0.1 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 5);
  log.clear();
  // At scale zero no game time passes, so no fixed step falls due, yet Update still runs once in
  // each of the three frames.
  t->time().timeScale = 0;
  t.Step(3, 0.1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Update"), 3);
}

}  // namespace
}  // namespace engine
