/*
 * Feeds small scripts to the step parser, first as strings and then through a file, and checks the
 * steps or the message that come back. Both readers fill a vector given by the caller and return
 * something that tests false on success and otherwise holds the error text. The string tests fix
 * the exact wording of each refusal, and the file test checks how the path is put in front of it.
 */
#include "app/input_steps.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "support/temp_dir.h"

namespace app {
namespace {

TEST(InputSteps, ReadsEveryStepAndSkipsBlankAndCommentLines) {
  std::vector<InputStep> steps;
  const auto error = ParseInputSteps(
      "# the master\n"
      "screen Region\n"
      "\n"
      "  press ButServer\r\n"
      "type Jean  Pierre \n"
      "key Return\n"
      "wait 1.5\n"
      "screenshot /tmp/room.png\n"
      "log  UpdateRooms owners 1|2 \n",
      steps);
  ASSERT_FALSE(error) << *error;
  ASSERT_EQ(steps.size(), 7u);
  using K = InputStep::Kind;
  EXPECT_EQ(steps[0].kind, K::Screen);
  EXPECT_EQ(steps[0].text, "Region");
  EXPECT_EQ(steps[0].line, 2);
  EXPECT_EQ(steps[1].kind, K::Press);
  EXPECT_EQ(steps[1].text, "ButServer");
  EXPECT_EQ(steps[1].line, 4);
  // Typed text keeps its spaces: a name can hold two.
  EXPECT_EQ(steps[2].kind, K::Type);
  EXPECT_EQ(steps[2].text, "Jean  Pierre ");
  EXPECT_EQ(steps[3].kind, K::Key);
  EXPECT_EQ(steps[3].key, SDLK_RETURN);
  EXPECT_EQ(steps[4].kind, K::Wait);
  EXPECT_DOUBLE_EQ(steps[4].seconds, 1.5);
  EXPECT_EQ(steps[5].kind, K::Screenshot);
  EXPECT_EQ(steps[5].text, "/tmp/room.png");
  EXPECT_EQ(steps[5].line, 8);
  // A logged line is looked for by its text between the outer spaces.
  EXPECT_EQ(steps[6].kind, K::Log);
  EXPECT_EQ(steps[6].text, "UpdateRooms owners 1|2");
}

TEST(InputSteps, ABadLineIsRefusedByItsNumberAndNothingIsKept) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"screen Room\nclick Start\n", "line 2: unknown step \"click\""},
      {"press\n", "line 1: press needs a value"},
      {"\n\nscreen   \n", "line 3: screen needs a value"},
      {"type\n", "line 1: type needs a value"},
      {"log \n", "line 1: log needs a value"},
      {"wait soon\n", "line 1: wait takes seconds, 0 to 3600"},
      {"wait -1\n", "line 1: wait takes seconds, 0 to 3600"},
      {"wait 4000\n", "line 1: wait takes seconds, 0 to 3600"},
      {"wait 2s\n", "line 1: wait takes seconds, 0 to 3600"},
      {"key Nokey\n", "line 1: no key named \"Nokey\""},
      {"press Bouton Start\n", "line 1: press takes one name"},
      {"Screen Room\n", "line 1: unknown step \"Screen\""},
  };
  for (const Case& c : cases) {
    std::vector<InputStep> steps{InputStep{}};
    const auto error = ParseInputSteps(c.script, steps);
    ASSERT_TRUE(error) << c.script;
    EXPECT_EQ(*error, c.error) << c.script;
    EXPECT_EQ(steps.size(), 1u) << "a refused script left steps behind: " << c.script;
  }
}

TEST(InputSteps, AFileIsReadOrItsFaultNamesIt) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "master.txt").string();
  std::vector<InputStep> steps;
  const auto missing = ReadInputSteps(path, steps);
  ASSERT_TRUE(missing);
  EXPECT_EQ(*missing, "cannot read the input script " + path);
  std::ofstream(path) << "screen Join\nwait 0\npress\n";
  const auto bad = ReadInputSteps(path, steps);
  ASSERT_TRUE(bad);
  EXPECT_EQ(*bad, path + ", line 3: press needs a value");
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read.
  std::ofstream(path) << "screen Join\nwait 0";  // no newline at the end
  ASSERT_FALSE(ReadInputSteps(path, steps));
  // Exactly two: the valid screen and wait lines of the refused file before must not have been
  // added as well.
  EXPECT_EQ(steps.size(), 2u);
}

}  // namespace
}  // namespace app
