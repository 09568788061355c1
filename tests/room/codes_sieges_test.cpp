/*
 * Checks the text form of six seat codes joined by bars, read by LireCodes and written by
 * JoindreCodes, then the seat count per mode. Reading is all or nothing: a wrong count, an empty
 * field or a number beyond 32 bits gives nullopt.
 */
#include "room/codes_sieges.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CodesSieges, SixCodesReadAndJoinBack) {
  struct Case {
    const char* texte;
    std::optional<CodesSieges> attendu;
  };
  const Case cases[] = {
      {"0|0|0|0|0|0", CodesSieges{}},
      {"3|-1|-2|-5|0|2147483647", CodesSieges{3, -1, -2, -5, 0, 2147483647}},
      {"0|0|0|0|0", std::nullopt},
      {"0|0|0|0|0|0|", std::nullopt},
      {"|0|0|0|0|0", std::nullopt},
      {"0|0|0|0|0|2147483648", std::nullopt},
      {"0|0|0|0|0|x", std::nullopt},
      {"0|0|0|0|0|-", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LireCodes(c.texte), c.attendu) << c.texte;
    if (c.attendu) {
      EXPECT_EQ(JoindreCodes(*c.attendu), c.texte);
    }
  }
}

TEST(CodesSieges, MinusFiveReadsAsEmptyAndFormatsGiveTheirSeats) {
  EXPECT_EQ(CodeLu(-5), 0);
  for (int code : {-2, -1, 0, 1, 6}) EXPECT_EQ(CodeLu(code), code);
  // Entry mode + 1 belongs to mode: modes 0 to 3 give 2, 2, 4 and 6 seats, while -1 and 4 give 0.
  const int sieges[] = {0, 2, 2, 4, 6, 0};
  for (int mode = -1; mode <= 4; ++mode) EXPECT_EQ(NbSieges(mode), sieges[mode + 1]) << mode;
}

}  // namespace
}  // namespace game
