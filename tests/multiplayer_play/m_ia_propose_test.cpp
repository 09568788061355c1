// The multiplayer computer's reading of the court and its candidates'
// checks on laid-out courts. Where the solo's computer reads the same court
// otherwise, the row says so.
#include "multiplayer_play/m_ia_propose.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "ia_multi_fixture.h"

namespace game_test {
namespace {

using game::MIAListe;

class MIAProposeTest : public IAMultiFixture {};

TEST_F(MIAProposeTest, TheFrontBallTargetAndScoreAreReadFromTheComputersTeam) {
  Ouvre(10, 1);
  // An empty court: the front ray leaves the volumes behind the line out.
  Court({}, {});
  EXPECT_FALSE(MIAListe::Devant);
  EXPECT_EQ(MIAListe::DistanceDevant, 0);
  EXPECT_FALSE(MIAListe::Cible);
  EXPECT_EQ(MIAPropose::MesBoules.size(), 6u) << "every black ball, parked ones too";

  // Its own ball in front: no front ball, but the distance to it.
  Court({}, {{0, 0, 5.2f}});
  EXPECT_FALSE(MIAListe::Devant);
  EXPECT_NEAR(MIAListe::DistanceDevant, 0.3f - game::ModelesMulti::kRayonBoule, 0.03f);

  // The other team's ball in front is the front ball; the target is the
  // best-ranked white ball even when a black one ranks first.
  Court({{0, 0, 5.0f}, {0.5f, 0, 5.9f}}, {{0.1f, 0, 5.6f}});
  ASSERT_TRUE(MIAListe::Devant);
  EXPECT_EQ(MIAListe::Devant.get(), bm().Collection[1].get());
  ASSERT_TRUE(MIAListe::Cible);
  EXPECT_EQ(MIAListe::Cible.get(), bm().Collection[1].get());

  // The mène score seen from black: white holding two is +2 for it.
  controleur().scoreMeneBlanc = 2;
  propose().LitSituation();
  EXPECT_EQ(MIAListe::ScoreMene, 2);
  // The same court from a white computer: its own balls are the whites.
  MultiManager::Jec = MultiManager::ListeJeu[0];
  propose().LitSituation();
  EXPECT_EQ(MIAListe::ScoreMene, -2);
  EXPECT_FALSE(MIAListe::Devant) << "its own white ball in front";
  ASSERT_TRUE(MIAListe::Cible);
  EXPECT_EQ(MIAListe::Cible.get(), bm().Collection[7].get());
}

// Each row: the court, the candidate, its verdict (refused at once, refused
// on its geometry, blocked by a ray, or accepted).
TEST_F(MIAProposeTest, CandidatesAreCheckedOnTheCourt) {
  struct Cas {
    const char* ligne;
    Vec3 coch;
    std::vector<Vec3> blanches, noires;
    const char* sol;
    bool accepte;
  };
  const Cas cases[] = {
      {"plain point on an empty court", {0, 0, 5.5f}, {}, {}, "pointe simple", true},
      {"plain point with a ball on its path", {0, 0, 5.5f}, {{0, 0, 4.8f}}, {}, "pointe simple", false},
      {"side point, jack at x 1.4", {1.4f, 0, 5.5f}, {}, {}, "pointe droite", false},
      {"side point, jack at x -1.4", {-1.4f, 0, 5.5f}, {}, {}, "pointe gauche", false},
      {"side point with room", {0, 0, 5.5f}, {}, {}, "pointe gauche", true},
      {"lob without a front ball", {0, 0, 5.5f}, {}, {}, "lob", false},
      {"lob over a front ball 0.29 off", {0, 0, 5.5f}, {{0, 0, 5.21f}}, {}, "lob", false},
      {"lob over a front ball 0.31 off", {0, 0, 5.5f}, {{0, 0, 5.19f}}, {}, "lob", true},
      {"lob with the jack at z 6.7", {0, 0, 6.7f}, {{0, 0, 6.2f}}, {}, "lob", false},
      {"shot with no target", {0, 0, 5.5f}, {}, {}, "tir", false},
      {"shot, nothing in front of the target", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {}, "tir", true},
      {"shot, a ball 0.2 in front of the target", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {{0.3f, 0, 5.3f}}, "tir", false},
      {"shot, a ball touching one side ray", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {{0.36f, 0, 5.3f}}, "tir", false},
      {"shot, a ball clear of the side rays", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {{0.42f, 0, 5.3f}}, "tir", true},
      {"shot, a ball beyond the path's end", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {{0.3f, 0, 4.9f}}, "tir", true},
      {"push, target 0.11 from the jack", {0, 0, 5.5f}, {{0, 0, 5.39f}}, {}, "pousse simple", false},
      {"push, target 0.13 from the jack", {0, 0, 5.5f}, {{0, 0, 5.37f}}, {}, "pousse simple", true},
      {"side pushes are never played", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {}, "pousse droite", false},
      {"side pushes are never played", {0, 0, 5.5f}, {{0.3f, 0, 5.5f}}, {}, "pousse gauche", false},
      {"place between, target 0.5 off", {0, 0, 5.5f}, {{0.5f, 0, 5.5f}}, {}, "place entre", true},
      {"place opposite, target 1.01 off", {0, 0, 5.5f}, {{1.01f, 0, 5.5f}}, {}, "place oppose", false},
      {"shot at the jack", {0, 0, 5.5f}, {}, {}, "tir bouchon", true},
      {"no such throw", {0, 0, 5.5f}, {}, {}, "lancer", false},
  };
  for (const Cas& c : cases) {
    Ouvre(10, 1);
    Court(c.blanches, c.noires, &c.coch);
    EXPECT_EQ(Verdict(c.sol), c.accepte) << c.ligne;
  }
}

TEST_F(MIAProposeTest, WhereTheMultiplayerRulesRefuseWhatTheSolosAccept) {
  Ouvre(10, 0);
  const Vec3 coch{1.9f, 0, 5.5f};
  Court({{1.5f, 0, 5.5f}}, {}, &coch);
  // "place oppose" aims inside x 1.5 (the solo: 1.8): over seeds, whatever
  // lands between the two limits is refused here.
  int entre = 0;
  for (int seed = 1; seed < 40; ++seed) {
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    propose().Preliminaires("place oppose");
    MIAValide::Chemin c;
    const bool teste = valide().Calcule("place oppose", c);
    const float x = MIAValide::Position.x;
    EXPECT_EQ(teste, x <= 1.5f) << "x " << x;
    if (x > 1.5f && x <= 1.8f) ++entre;
  }
  EXPECT_GT(entre, 0);

  // The side pushes leave the aim as it was (the solo works one out).
  propose().Preliminaires("pousse droite");
  const Vec3 avant = MIAValide::Position;
  MIAValide::Chemin c;
  EXPECT_FALSE(valide().Calcule("pousse droite", c));
  EXPECT_EQ(MIAValide::Position, avant);

  // The candidate accepted this turn is refused when proposed again.
  const Vec3 milieu{0, 0, 5.5f};
  bm().Range(*bm().Collection[1]);
  Court({{0.3f, 0, 5.5f}}, {}, &milieu);
  EXPECT_TRUE(Verdict("tir"));
  MIAPropose::lastSolution = "tir";
  EXPECT_FALSE(Verdict("tir"));
  MIAPropose::lastSolution.clear();

  // Any collider on the balls' layer blocks a ray (the solo: only a ball).
  SceneObject& mur = eng().CreateObject("mur");
  mur.SetLayer(game::ModelesMulti::kCoucheBoules);
  mur.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.05f});
  mur.transform().SetPosition({0.3f, 0.2f, 5.3f});
  te.Step(1);
  EXPECT_FALSE(Verdict("tir"));
}

TEST_F(MIAProposeTest, TheSideTestOfTirPousseLooksOnlyAtOwnBallsInPlay) {
  struct Cas {
    const char* ligne;
    std::vector<Vec3> noires;
    bool refuse;
  };
  // The target at x 0.4 beside the jack at 0.45: P0 lies within 0.1 of it.
  const Cas cases[] = {
      {"no own ball in play: no side test", {}, false},
      {"an own ball in play: the jack too near P0", {{-0.6f, 0, 4.0f}}, true},
      {"an own ball further out than P0", {{0.9f, 0, 4.0f}}, true},
  };
  for (const Cas& c : cases) {
    Ouvre(12, 2);
    const Vec3 coch{0.45f, 0, 5.5f};
    Court({{0.4f, 0, 5.6f}}, c.noires, &coch);
    propose().Preliminaires("tir pousse");
    MIAValide::Chemin chemin;
    EXPECT_EQ(!valide().Calcule("tir pousse", chemin), c.refuse) << c.ligne;
  }
}

}  // namespace
}  // namespace game_test
