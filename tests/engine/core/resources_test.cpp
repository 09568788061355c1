/*
 * Registers factories with an engine's resource store and checks when they run: none at
 * registration, one at the first load, and none at later loads, which hand back the same shared
 * object. A second test expects the same after a preparation spread over four threads. Both count
 * factory calls to tell a reuse from a rebuild.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/log_capture.h"

namespace {

struct Picture {
  std::string path;
};

TEST(Resources, AResourceIsMadeAtItsFirstUseAndSharedAfter) {
  engine::Engine e;
  int made = 0;
  e.resources().Register<Picture>("mat/fond1", [&](engine::Engine&) {
    ++made;
    return std::make_shared<Picture>(Picture{"mat/fond1"});
  });
  EXPECT_EQ(made, 0);
  auto a = e.resources().Load<Picture>(e, "mat/fond1");
  auto b = e.resources().Load<Picture>(e, "mat/fond1");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);

  // The capture starts here so that the two lines counted below belong to the two failing loads.
  testing_support::LogCapture log;
  EXPECT_FALSE(e.resources().Load<Picture>(e, "mat/fond2"));  // unknown
  EXPECT_FALSE(e.resources().Load<int>(e, "mat/fond1"));      // another kind
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
}

TEST(Resources, PrepareMakesEachOnceOnSeveralThreads) {
  engine::Engine e;
  // Atomic because Prepare may run the factories on different threads.
  std::atomic<int> made = 0;
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back("tex/" + std::to_string(i));
    e.resources().Register<Picture>(paths.back(), [&made, p = paths.back()](engine::Engine&) {
      ++made;
      return std::make_shared<Picture>(Picture{p});
    });
  }
  // Puts an already made resource in the list: the count must still end at 12, with this same
  // pointer handed out afterwards.
  auto early = e.resources().Load<Picture>(e, "tex/3");
  paths.push_back("tex/3");    // twice
  paths.push_back("unknown");  // skipped
  e.resources().Prepare(e, paths, 4);
  EXPECT_EQ(made.load(), 12);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(e.resources().Load<Picture>(e, "tex/" + std::to_string(i))->path, "tex/" + std::to_string(i));
  EXPECT_EQ(e.resources().Load<Picture>(e, "tex/3"), early);
  EXPECT_EQ(made.load(), 12);
}

}  // namespace
