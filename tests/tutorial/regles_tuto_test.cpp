// The tutorial's match objects play with the tutorial's column.
#include <gtest/gtest.h>

#include "support/play/table_regles.h"
#include "tutorial/principal_tuto.h"

namespace game_test {
namespace {

TEST(ReglesTuto, TheTutorialColumn) {
  for (const RegleMode& r : TableRegles()) EXPECT_EQ(r.lit(game::PrincipalTuto::kRegles), r.tuto) << r.nom;
}

}  // namespace
}  // namespace game_test
