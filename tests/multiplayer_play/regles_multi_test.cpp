// The multiplayer match's column of the rule table.
#include "multiplayer/regles_multi.h"

#include <gtest/gtest.h>

#include "multiplayer/multi_manager.h"
#include "support/play/table_regles.h"

namespace {

TEST(ReglesMulti, TheMultiplayerColumn) {
  for (const game_test::RegleMode& r : game_test::TableRegles())
    EXPECT_EQ(r.lit(game::MultiManager::kRegles), r.multi) << r.nom;
}

}  // namespace
