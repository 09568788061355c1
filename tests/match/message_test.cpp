#include "match/message.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Message, AWinAddsItsStarsToTheCodeAndKeepsTheOldOnes) {
  struct Cas {
    const char* avant;
    int grav, ecart;
    const char* apres;  // "" : nothing to save
  };
  const Cas cases[] = {
      {"110", 0, 7, "111"},  {"100", 2, 3, "110"}, {"111", 3, 10, ""},   {"101", 1, 3, "111"},
      {"100", 1, 11, "111"}, {"000", 1, 11, "111"}, {"000", 0, 5, "100"}, {"100", 0, 5, ""},
      {"", 0, 0, "100"},  // no code yet counts as no star
  };
  for (const Cas& c : cases)
    EXPECT_EQ(Message::NouveauCode(c.avant, c.grav, c.ecart), c.apres) << c.avant << " " << c.grav << " " << c.ecart;
}

}  // namespace
}  // namespace game
