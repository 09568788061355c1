// The coin toss at the start of a solo match.
#include "match/piece.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "panneau_fixture.h"

namespace game_test {
namespace {

using game::Message;
using game::Piece;

// Follows the toss from the question, through the flip, to the jack that comes into hand once the
// result is acknowledged. The landing is left to physics, so expectations are computed from how
// the coin comes to rest.
class PieceTest : public PanneauFixture {
 protected:
  // Nothing but the coin has been spawned.
  bool SeulementLaPiece() {
    return !eng().Find(Principal::kCopieBouchon) && eng().FindAllWithTag("blanche").empty() &&
           eng().FindAllWithTag("noire").empty() && Principal::bec && Principal::bec->name() == "euro2(Clone)";
  }
};

TEST_F(PieceTest, TheCoinDecidesWhoThrowsTheFirstJack) {
  for (const bool pile : {true, false}) {
    Demarre(true, true);
    ASSERT_TRUE(AttendsEnMain("euro")) << pile;
    EXPECT_EQ(message().Affichage, 3);
    te.Step(60);  // the player takes a while to choose
    EXPECT_TRUE(SeulementLaPiece());
    EXPECT_TRUE(Principal::TOS);
    // The Ref turns empty once the coin is destroyed, which the end of the loop relies on.
    engine::Ref<SceneObject> piece = Principal::bec;
    SceneObject* marque = &piece->transform().GetChild(0)->object();
    EXPECT_EQ(marque->name(), "pile");

    if (pile)
      message().RetourOui();
    else
      message().RetourNon();
    EXPECT_EQ(Piece::ChoixPile, pile);
    EXPECT_EQ(message().Affichage, 0);
    // The flip waits half a second, then spins for 0.6 to 1 s while in the air.
    te.RunSeconds(0.45);
    EXPECT_FALSE(piece->GetComponent<Piece>()->Turn);
    te.RunSeconds(0.1);
    EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->useGravity());
    // Tourne is an end time on the level clock, so subtracting the present time gives the spin
    // left. About 0.05 s of a 0.6 to 1 s spin is gone by now, hence the bounds 0.5 and 1.
    const float tourne = piece->GetComponent<Piece>()->Tourne;
    EXPECT_GE(tourne - eng().time().timeSinceLevelLoad, 0.5f);
    EXPECT_LE(tourne - eng().time().timeSinceLevelLoad, 1.0f);

    ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 4; }, 600)) << pile;
    EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->IsSleeping());
    // The child named "pile" marks that face: when it is higher than the coin's own position, pile
    // lies upward.
    const bool dessus = marque->transform().position().y > piece->transform().position().y;
    EXPECT_EQ(Piece::Pile, dessus);
    // A correct guess gives the player the start, for either face: choosing face (false) with the
    // mark down (false) compares equal.
    EXPECT_EQ(Principal::Commence, dessus == pile);
    EXPECT_EQ(Principal::MonTour, Principal::Commence);
    EXPECT_EQ(Label(11), "Ok");
    EXPECT_EQ(Texte(13), dessus ? "Pile" : "Face");
    EXPECT_EQ(Texte(12), Principal::Commence ? "Vous commencez" : "IA commence");
    te.Step(60);  // nothing happens until the result is acknowledged
    EXPECT_TRUE(SeulementLaPiece());

    message().RetourOk();
    EXPECT_FALSE(Principal::TOS);
    ASSERT_TRUE(AttendsEnMain("Coch"));
    EXPECT_FALSE(piece);
    EXPECT_EQ(Principal::Commence, dessus == pile);
  }
}

TEST_F(PieceTest, WithoutTheTossThePlayerThrowsFirst) {
  Demarre(true, false);
  ASSERT_TRUE(AttendsEnMain("Coch"));
  EXPECT_TRUE(Principal::Commence);
  EXPECT_FALSE(eng().Find("euro2(Clone)"));
}

TEST_F(PieceTest, TheSoloSceneStartsWithTheToss) {
  // Loaded directly and not through Demarre, whose arguments choose the toss, so this sees the
  // scene's own setting.
  eng().LoadSceneNow(game::SceneSolo::kNumero);
  EXPECT_TRUE(principal().TirageAuSort);
}

}  // namespace
}  // namespace game_test
