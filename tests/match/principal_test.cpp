// The start of a match and the drops.
#include "match/principal.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "profile/sons_manageur.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::Progression;
using testing_support::kFrame;

// Adds nothing to SoloFixture but its own suite name, so loading the scene, filling the hand and
// reading the screen come from the shared helpers.
class PrincipalTest : public SoloFixture {};

TEST_F(PrincipalTest, ThePlayersFirstJackComesTwoStepsAfterTheFade) {
  // With the defaults the computer's component is destroyed and the coin toss is off, so the white
  // side always receives the first jack and nothing throws by itself during the test.
  Demarre();
  EXPECT_TRUE(Principal::TOS);
  EXPECT_EQ(eng().time().targetFrameRate, 30);
  ASSERT_TRUE(eng().Find("Sons"));
  ASSERT_TRUE(eng().Find("Fade"));
  game::SonsManageur* sons = eng().Find("Sons")->GetComponent<game::SonsManageur>();
  ASSERT_TRUE(sons && sons->VitesseBec);
  EXPECT_FALSE(sons->VitesseBec());  // nothing in hand yet
  // The court is built by the start routine, before the fade has ended.
  te.Step(2);
  EXPECT_TRUE(eng().Find("sol"));
  EXPECT_TRUE(game::Fader::Fading);
  EXPECT_FALSE(Principal::bec);

  ASSERT_TRUE(te.RunUntil([] { return !game::Fader::Fading; }, 60));
  // Taken in the first step where the fade has ended, so the bound of three frames below measures
  // the delay from the end of the fade and not from the loading of the scene.
  const double fin = eng().time().time;
  ASSERT_TRUE(te.RunUntil([] { return bool(Principal::bec); }, 30));
  EXPECT_EQ(Principal::bec->name(), "Coch(Clone)");
  EXPECT_LE(eng().time().time - fin, 3 * kFrame);
  EXPECT_EQ(Principal::DropPoint, (Vec3{0, 1, -1.83f}));
  EXPECT_EQ(Principal::bec->transform().position(), Principal::DropPoint);
  EXPECT_TRUE(sons->VitesseBec());
  EXPECT_TRUE(Principal::Commence);
  EXPECT_TRUE(Principal::MonTour);
  // TOS was true just after loading and is false once the jack is in hand, which lets other tests
  // wait on it for the end of the start.
  EXPECT_FALSE(Principal::TOS);
  EXPECT_EQ(Principal::ResteBlanc, 3);
  EXPECT_EQ(Principal::ResteNoir, 3);
  EXPECT_EQ(Texte(ui().UIScoreBlanc[5]), "0 / 13");
  EXPECT_EQ(Texte(ui().UIScoreNoir[5]), "0 / 13");
  EXPECT_TRUE(TirePointeVisible());
  EXPECT_TRUE(log.Contains("----debutMene-----"));
}

TEST_F(PrincipalTest, LevelsAndBallSetsComeFromTheProfile) {
  struct Case {
    int niveau, level;
    // The expected results after loading. It is the chosen level that is compared with 25: 27 is
    // raised to 30, the level reached, and stored, while 3 stays 3 even for a profile that has
    // reached 26.
    int niv, lvl, storedLevel;
  };
  // Free play beyond level 25 is played at the highest level reached; a
  // fresh profile reaches level 1 at once.
  const Case cases[] = {{30, 27, 30, 30, 30}, {12, 5, 12, 5, 5}, {0, 1, 1, 1, 1}, {26, 3, 26, 3, 3}};
  for (const Case& c : cases) {
    // The profile must be written before Demarre, because the match reads it while the scene
    // starts.
    store().SetInt("niveau", c.niveau);
    store().SetInt("level", c.level);
    store().SetInt("choixBouleJ1", 2);
    // The computer is kept here, since its ball set is checked below against the level played.
    Demarre(true);
    EXPECT_EQ(principal().niv, c.niv) << c.niveau;
    EXPECT_EQ(principal().lvl, c.lvl) << c.niveau;
    EXPECT_EQ(store().GetInt("level"), c.storedLevel) << c.niveau;
    EXPECT_EQ(Progression::Niveau, c.niv) << c.niveau;
    EXPECT_TRUE(log.Contains("========> Start Jeu Solo niv " + std::to_string(c.niv) + " lvl " + std::to_string(c.lvl)));
    ASSERT_TRUE(AttendsEnMain("Coch"));
    // The stored choice 2 comes out as index 1.
    EXPECT_EQ(Principal::choixJ1, 1);
    EXPECT_FLOAT_EQ(Principal::resistanceJ1, 1.9f);
    EXPECT_EQ(Principal::choixJ2, game::IAPrincipal::TypeDuNiveau(c.lvl));
  }
}

TEST_F(PrincipalTest, DropsFollowTheirCodes) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal& p = principal();
  SceneObject* coch = Principal::bec.get();

  // Nothing while an object is in hand, nothing for an unknown code.
  p.Drop("b");
  EXPECT_EQ(Principal::bec.get(), coch);
  // Emptying the reference frees the hand but leaves the jack in the scene, so the object count is
  // taken after this line and has to stay the same through both unknown codes.
  Principal::bec = nullptr;
  const std::size_t objets = eng().ObjectCount();
  p.Drop("x");
  p.Drop("");
  EXPECT_FALSE(Principal::bec);
  EXPECT_EQ(eng().ObjectCount(), objets);

  p.Drop("b");
  ASSERT_TRUE(Principal::bec);
  EXPECT_EQ(Principal::bec->name(), "bouleBlanche(Clone)");
  EXPECT_EQ(Principal::bec->tag(), "blanche");
  EXPECT_TRUE(Principal::MonTour);
  // The count falls from 3 to 2 when the ball is handed out, before any throw, and the icons
  // follow at once.
  EXPECT_EQ(Principal::ResteBlanc, 2);
  EXPECT_EQ(p.Boules.size(), 1u);
  EXPECT_EQ(p.LastBec, "bouleBlanche(Clone)");
  EXPECT_EQ(Icones(true), 2);

  Principal::bec = nullptr;
  p.Drop("n");
  EXPECT_EQ(Principal::bec->tag(), "noire");
  // The colour of the ball dropped decides whose turn it is, and the throw-mode button goes away
  // with the white side's turn.
  EXPECT_FALSE(Principal::MonTour);
  EXPECT_EQ(Principal::ResteNoir, 2);
  EXPECT_FALSE(TirePointeVisible());
  EXPECT_EQ(p.Boules.size(), 2u);

  // A new jack clears the court of the balls left on it.
  Principal::bec = nullptr;
  p.Drop("c");
  EXPECT_EQ(Principal::bec->name(), "Coch(Clone)");
  EXPECT_TRUE(eng().FindAllWithTag("blanche").empty());
  EXPECT_TRUE(eng().FindAllWithTag("noire").empty());
  EXPECT_TRUE(p.Boules.empty());
}

TEST_F(PrincipalTest, ABallAskedForWithoutAJackBecomesAJack) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  // The jack must be gone before the wait starts, as one still alive could satisfy the condition
  // below without any new drop.
  eng().DestroyImmediate(*Principal::bec);
  principal().NextDrop = "n";
  ASSERT_TRUE(te.RunUntil([] { return bool(Principal::bec); }, 30));
  EXPECT_EQ(Principal::bec->name(), "Coch(Clone)");
}

TEST_F(PrincipalTest, SwappedColoursKeepTheRulesOnNamesAndTags) {
  // Set before loading so that the scene starts with the colours swapped.
  store().SetInt("coulBoul", 1);
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal& p = principal();
  Principal::bec = nullptr;
  p.Drop("b");
  auto* rend = Principal::bec->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(rend->material->color, p.MatBouleNoire->color);
  // The swap touches the material alone. The tag still says which side owns the ball, and the
  // fixture's Boules relies on it to pick the next place.
  EXPECT_EQ(Principal::bec->tag(), "blanche");
  Principal::bec = nullptr;
  p.Drop("n");
  EXPECT_EQ(Principal::bec->GetComponent<engine::MeshRenderer>()->material->color, p.MatBouleBlanche->color);
}

}  // namespace
}  // namespace game_test
