#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entrainement_fixture.h"
#include "training/eboule.h"

namespace game_test {
namespace {

// Throws scored through the scene: the contacts are the real balls of the
// layout, found by their role, so their names are what the scoring reads.
class ELogicScoreTest : public EntrainementFixture {
 protected:
  // The first ball of the layout that plays `quoi`: "Bat" the target,
  // "coch" a jack that is not the target, "noire" a black obstacle.
  SceneObject& Balle(const std::string& quoi) {
    for (SceneObject* o : eng().FindAllWithTag(quoi == "Bat" ? "blanche" : "noire")) {
      const auto* b = o->GetComponent<game::Eboule>();
      if (quoi == "Bat" ? o == logic().Bat.get() : o != logic().Bat.get() && b->Bouchon == (quoi == "coch"))
        return *o;
    }
    for (SceneObject* o : eng().FindAllWithTag("noire"))
      if (quoi == "Bat" && o == logic().Bat.get()) return *o;
    ADD_FAILURE() << "no " << quoi;
    return *logic().Bec;
  }
};

TEST_F(ELogicScoreTest, ContactsWithTheLayoutsBalls) {
  struct Case {
    bool tir;
    int lance;  // the series
    int epreuve;  // within Tout
    std::vector<std::string> contacts;
    int points;
    const char* log;
  };
  const Case cases[] = {
      {true, 1, 0, {"sol", "Bat", "coch"}, 1, "SCORE NORMAL"},
      {true, 1, 0, {"coch", "Bat"}, 0, "firstBat => false"},
      {true, 2, 0, {"Bat"}, 5, "SCORE NORMAL"},
      {true, 2, 0, {"noire", "Bat"}, 0, "firstBat => false"},
      {true, 4, 0, {"Bat"}, 3, "SCORE BOUCHON"},
      {true, 5, 4, {"Bat"}, 3, "SCORE BOUCHON"},
      {true, 5, 3, {"Bat"}, 5, "SCORE NORMAL"},
      {false, 0, 0, {"sol"}, 5, "Distance minimum des noirs"},
      {false, 0, 0, {"sol", "noire"}, 3, "Distance minimum des noirs"},
      {false, 0, 0, {}, 0, "Distance minimum des noirs"},
  };
  for (const Case& c : cases) {
    Demarre(c.tir);
    logic().Lance(c.lance);
    if (c.epreuve) {
      logic().indexToutesEpreuves = c.epreuve;
      logic().ChangeEtat(Etat::Avant);
    }
    ASSERT_TRUE(AttendsRepos());
    log.Clear();
    const Vec3 p = Cercle() + Vec3{-0.07f, kBoule - Cercle().y, -0.07f};
    Lache(p);
    for (const std::string& t : c.contacts) t == "sol" ? Sol(p) : logic().Touche(Balle(t));
    ASSERT_TRUE(AttendsEtat(Etat::Fin));
    ASSERT_EQ(logic().resultScore.size(), 1u);
    EXPECT_EQ(logic().resultScore[0], static_cast<float>(c.points)) << c.lance << " " << c.contacts.size();
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
    EXPECT_EQ(log.Count("CalculeScore "), 1) << "scored once";
  }
}

}  // namespace
}  // namespace game_test
