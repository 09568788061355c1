// The training's match objects play with the training's column.
#include <gtest/gtest.h>

#include "support/play/table_regles.h"
#include "training/e_jeu.h"

namespace game_test {
namespace {

TEST(ReglesEntrainement, TheTrainingColumn) {
  for (const RegleMode& r : TableRegles()) EXPECT_EQ(r.lit(game::EJeu::kRegles), r.entrainement) << r.nom;
}

}  // namespace
}  // namespace game_test
