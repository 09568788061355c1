// The candidate list on hand-made situations: plain objects named like the
// balls and the jack, the statics set as the choice routine sets them.
#include "match/ia_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "match/ia_principal.h"
#include "match/principal.h"
#include "profile/progression.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec3;
using game::IAList;
using game::Principal;
using Liste = std::vector<std::string>;

class IAListTest : public ::testing::Test {
 protected:
  IAListTest() {
    IAList::Classement.clear();
    IAList::Solutions.clear();
    IAList::Devant = IAList::Cible = nullptr;
    IAList::DistanceDevant = 0;
    IAList::ScoreMene = 0;
    IAList::Bouchon = &Objet("Coch(Clone)", {0, 0.015f, 5});
  }

  SceneObject& Objet(const std::string& name, Vec3 p) {
    SceneObject& o = te->CreateObject(name);
    o.transform().SetPosition(p);
    return o;
  }
  SceneObject& Blanche(float x, float z) { return Objet("bouleBlanche(Clone)", {x, 0.0375f, z}); }
  SceneObject& Noire(float x, float z) { return Objet("bouleNoire(Clone)", {x, 0.0375f, z}); }

  Liste Make(int level, int style, int b, int n, int score) {
    game::Progression::Level = level;
    Principal::choixJ2 = style;
    Principal::ResteBlanc = b;
    Principal::ResteNoir = n;
    IAList::ScoreMene = score;
    IAList::Solutions.clear();
    IAList::MakeList();
    return IAList::Solutions;
  }

  testing_support::TestEngine te;
};

// The two side-pointing throws come in either order.
bool FinitParLesCotes(const Liste& l, std::size_t debut) {
  if (l.size() != debut + 2) return false;
  Liste fin(l.begin() + static_cast<long>(debut), l.end());
  std::sort(fin.begin(), fin.end());
  return fin == Liste{"pointe droite", "pointe gauche"};
}

TEST_F(IAListTest, TheComputerHoldingThePointPlacesItsNextBallByLevel) {
  SceneObject& noire = Noire(0.3f, 5.4f);  // 0.5 from the jack
  IAList::Classement = {&noire};
  Liste l = Make(3, 2, 2, 2, -1);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "place oppose");
  EXPECT_EQ(l[1], "pointe simple");
  EXPECT_TRUE(FinitParLesCotes(l, 2));
  l = Make(8, 2, 2, 2, -1);
  EXPECT_EQ(l[0], "place entre");
  // With more balls left than the player, it may shoot; a ball a metre off
  // is not worth placing against.
  noire.transform().SetPosition({0, 0.0375f, 6.1f});
  l = Make(8, 0, 1, 2, -1);
  EXPECT_EQ((Liste{l[0], l[1]}), (Liste{"pointe simple", "tir"}));
}

TEST_F(IAListTest, ALevelMeneOnlyPoints) {
  for (int level : {1, 12, 25}) {
    const Liste l = Make(level, 4, 3, 3, 0);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "pointe simple");
    EXPECT_TRUE(FinitParLesCotes(l, 1)) << level;
  }
}

// The player's ball 0.4 beyond the jack, a black ball 0.3 from it, and a
// white ball 0.5 in front of the jack on its right that the front ray meets.
class IAListJoueurTest : public IAListTest {
 protected:
  IAListJoueurTest() {
    IAList::Classement = {&Blanche(0, 5.4f), &Noire(0.3f, 5.4f), &devant};
    IAList::Cible = IAList::Classement[0];
    IAList::Devant = &devant;
    IAList::DistanceDevant = 0.5f;
  }
  SceneObject& devant = Blanche(0.1f, 4.5f);
};

TEST_F(IAListJoueurTest, ThePlayerHoldingThePointIsShotAtFirst) {
  struct Cas {
    int level, style, b, n, score;
    Liste attendu;
  };
  const Cas cases[] = {
      {12, 1, 1, 2, 1, {"tir pousse", "tir", "place oppose", "pointe simple", "lob", "pousse simple", "pointe gauche"}},
      // Up to level 10: no off-centre shot, no straight push unless the style's own.
      {10, 1, 1, 2, 1, {"tir", "place oppose", "pointe simple", "lob", "pointe gauche"}},
      {4, 0, 1, 2, 1, {"tir", "place entre", "pointe simple", "lob", "pousse simple"}},
      // As many balls left as the player: the shot only comes last.
      {12, 1, 2, 2, 1, {"place oppose", "pointe simple", "lob", "pousse simple", "pointe gauche", "tir"}},
      // The player has thrown all and holds two points: the jack is shot.
      {10, 3, 0, 2, 2, {"tir", "place oppose", "pointe simple", "lob", "tir bouchon"}},
      // Side pushes only above level 10, on the front ball's side.
      {11, 3, 2, 2, 1, {"place oppose", "pointe simple", "lob", "pousse simple", "pousse gauche", "tir"}},
      {11, 2, 1, 2, 1, {"tir pousse", "tir", "place oppose", "pointe simple", "lob", "pousse simple", "pousse gauche"}},
  };
  for (const Cas& c : cases)
    EXPECT_EQ(Make(c.level, c.style, c.b, c.n, c.score), c.attendu) << "level " << c.level << " style " << c.style;
}

TEST_F(IAListJoueurTest, AFrontBallInLineWithTheJackAddsNoSideThrow) {
  devant.transform().SetPosition({0, 0.0375f, 4.5f});
  for (int style : {1, 3}) {
    const Liste l = Make(12, style, 2, 2, 1);
    for (const char* cote : {"pointe droite", "pointe gauche", "pousse droite", "pousse gauche"})
      EXPECT_EQ(std::count(l.begin(), l.end(), cote), 0) << style << " " << cote;
  }
}

TEST_F(IAListTest, WithoutAFrontBallThePlayersPointIsShotLast) {
  IAList::Classement = {&Blanche(0.2f, 6.2f)};  // over a metre from the jack
  IAList::Cible = IAList::Classement[0];
  Liste l = Make(12, 1, 2, 2, 1);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], "pointe simple");
  EXPECT_TRUE(FinitParLesCotes(Liste(l.begin(), l.begin() + 3), 1));
  EXPECT_EQ((Liste{l[3], l[4]}), (Liste{"pousse simple", "tir"}));
  IAList::DistanceDevant = 0.3f;  // something other than a white ball in front
  l = Make(9, 1, 2, 2, 1);
  EXPECT_EQ((Liste{l[3], l[4]}), (Liste{"lob", "tir"}));
}

// Style 4 draws another style at each turn; whatever it draws, the list
// holds no name twice and always points and, against the player, shoots.
TEST_F(IAListJoueurTest, TheRandomStyleKeepsTheListWhole) {
  for (int i = 0; i < 40; ++i) {
    for (int score : {-1, 1}) {
      const Liste l = Make(15, 4, 1, 2, score);
      Liste tri = l;
      std::sort(tri.begin(), tri.end());
      EXPECT_EQ(std::adjacent_find(tri.begin(), tri.end()), tri.end());
      EXPECT_NE(std::find(l.begin(), l.end(), "pointe simple"), l.end());
      if (score > 0) {
        EXPECT_NE(std::find(l.begin(), l.end(), "tir"), l.end());
      }
    }
  }
}

// A seed under which the random style's draws come out as asked: the side
// order first when the list draws one (`cote`, 1 for left first), then the style.
unsigned GraineOuLeStyleTire(int style, int cote = -1) {
  for (unsigned seed = 0; seed < 10000; ++seed) {
    engine::Random::Seed(seed);
    if (cote >= 0 && engine::Random::Range(0, 2) != cote) continue;
    if (engine::Random::Range(0, 4) == style) return seed;
  }
  ADD_FAILURE() << "no seed draws style " << style;
  return 0;
}

// Style 4 plays, turn by turn, the style it draws: what each draw adds.
TEST_F(IAListJoueurTest, TheRandomStyleAddsWhatTheDrawnStyleAdds) {
  const Liste debut = {"place oppose", "pointe simple", "lob"};
  struct Cas {
    int level, tirage;
    Liste suite;
  };
  const Cas contreLeJoueur[] = {
      {10, 0, {"pousse simple", "tir"}},
      {10, 1, {"pointe gauche", "tir"}},
      {10, 2, {"tir"}},
      {10, 3, {"tir"}},
      {15, 0, {"pousse simple", "tir", "pousse gauche"}},
      {15, 1, {"pousse simple", "pointe gauche", "tir"}},
      {15, 2, {"pousse simple", "tir", "pousse gauche"}},
      {15, 3, {"pousse simple", "pousse gauche", "tir"}},
  };
  for (const Cas& c : contreLeJoueur) {
    engine::Random::Seed(GraineOuLeStyleTire(c.tirage));
    Liste attendu = debut;
    attendu.insert(attendu.end(), c.suite.begin(), c.suite.end());
    EXPECT_EQ(Make(c.level, 4, 2, 2, 1), attendu) << "level " << c.level << " draw " << c.tirage;
  }

  // The computer holding the point, no ball left to the player: the mène's styles.
  const Liste tete = {"place entre", "pointe simple", "pointe gauche", "pointe droite", "lob"};
  const std::pair<int, Liste> tenant[] = {
      {0, {"pousse simple"}}, {1, {}}, {2, {"tir"}}, {3, {"pousse gauche"}}};
  for (const auto& [tirage, suite] : tenant) {
    engine::Random::Seed(GraineOuLeStyleTire(tirage, 1));
    Liste attendu = tete;
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(Make(15, 4, 0, 0, -1), attendu) << "draw " << tirage;
  }
}

}  // namespace
}  // namespace game_test
