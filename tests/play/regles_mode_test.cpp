// The solo match plays with the default rule data.
#include "play/regles_mode.h"

#include <gtest/gtest.h>

#include "support/play/table_regles.h"

namespace game_test {
namespace {

TEST(ReglesMode, TheSoloColumn) {
  const game::ReglesMode solo;
  for (const RegleMode& r : TableRegles()) EXPECT_EQ(r.lit(solo), r.solo) << r.nom;
}

}  // namespace
}  // namespace game_test
