// The stored room filter: what reads as six integers, the default it falls
// back to, and one field replaced.
#include <gtest/gtest.h>

#include "lobby/code_filtre.h"

namespace game_test {
namespace {

using game::CodeFiltre;

// Lire and Repare are checked on the same inputs because they must agree: a code that reads comes
// back unchanged, and one that doesn't is replaced whole by kDefaut.
TEST(CodeFiltre, OnlySixIntegersRead) {
  struct Cas {
    const char* code;
    bool lu;
  };
  // The refused codes have five or seven fields, an empty sixth after a trailing bar, a letter, a
  // space before a number, or a number too large for 32 bits.
  for (const Cas& c : {Cas{"-1|-1|1|1|1|1", true}, Cas{"5|12|0|1|0|1", true}, Cas{"", false}, Cas{"-1|-1|1|1|1", false},
                       Cas{"-1|-1|1|1|1|1|1", false}, Cas{"-1|-1|1|1|1|", false}, Cas{"a|-1|1|1|1|1", false},
                       Cas{"-1| -1|1|1|1|1", false}, Cas{"99999999999|0|1|1|1|1", false}}) {
    EXPECT_EQ(CodeFiltre::Lire(c.code).has_value(), c.lu) << c.code;
    EXPECT_EQ(CodeFiltre::Repare(c.code), c.lu ? std::string(c.code) : CodeFiltre::kDefaut) << c.code;
  }
}

// Fields count from 0, so 5 is the last one, and an index of 6 or -1 leaves the code as it was.
TEST(CodeFiltre, AFieldReplacedKeepsTheOthers) {
  EXPECT_EQ(CodeFiltre::AvecChamp(CodeFiltre::kDefaut, 0, 5), "5|-1|1|1|1|1");
  EXPECT_EQ(CodeFiltre::AvecChamp("5|-1|1|1|1|1", 1, 0), "5|0|1|1|1|1");
  EXPECT_EQ(CodeFiltre::AvecChamp("5|0|1|1|1|1", 5, 0), "5|0|1|1|1|0");
  EXPECT_EQ(CodeFiltre::AvecChamp("5|0|1|1|1|1", 6, 0), "5|0|1|1|1|1") << "no seventh field";
  EXPECT_EQ(CodeFiltre::AvecChamp("5|0|1|1|1|1", -1, 0), "5|0|1|1|1|1");
  EXPECT_EQ(CodeFiltre::AvecChamp("5|0|x", 0, 1), "5|0|x") << "an unreadable code is not written over";
}

}  // namespace
}  // namespace game_test
