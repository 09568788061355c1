// Whole offline matches with computer seats, unattended from the start of
// the match to past 12: computers against each other in every format, six
// computers (no device player at all), and computers against a scripted
// player who lays his jack and balls at seeded spots. Each match ends
// within its frame budget and logs every computer throw's choice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "fin_mene_fixture.h"
#include "multiplayer_play/m_ia_principal.h"
#include "room/codes_sieges.h"

namespace game_test {
namespace {

constexpr int kIA = game::kOwnerOrdinateur;
constexpr int kJoueur = game::kOwnerMemeEcran;

struct Partie {
  const char* nom;
  int mode;
  std::vector<int> owners;
  std::vector<int> niveaux;  // by seat
  std::vector<int> jeux;     // ball sets by seat
  std::uint64_t graine;
  friend void PrintTo(const Partie& p, std::ostream* os) { *os << p.nom; }
};

class PartieIA : public FinMeneFixture, public ::testing::WithParamInterface<Partie> {
 protected:
  // A match at 10 frames a second lasts well under this.
  static constexpr int kBudget = 12000;
  static constexpr double kPas = 0.1;

  struct Bilan {
    int frames = 0;
    int tours = 0;  // computer balls dropped into hand
    int choix = 0;  // their logged choices
    int blanc = 0, noir = 0;  // the scores as the match left them
  };

  Bilan Joue(const Partie& p) {
    engine::Random::Seed(p.graine);
    Assoit(p.owners, p.mode, p.jeux);
    for (std::size_t i = 0; i < p.niveaux.size() && i < MultiManager::ListeJeu.size(); ++i)
      MultiManager::ListeJeu[i]->niv = p.niveaux[i];
    Charge();
    game::MIAPrincipal::De(controleur().iap)->Debog = true;
    Commence();
    Bilan bilan;
    const SceneObject* enMain = nullptr;
    while (eng().activeScene().number != 6 && bilan.frames < kBudget) {
      SceneObject* bec = MultiManager::Bec.get();
      const bool attend = bec && !MultiManager::Mouvement && !MultiManager::AnimFin && MultiManager::Jec;
      if (attend && bec != enMain) {
        enMain = bec;
        if (MultiManager::Jec->owner == kJoueur) LanceJoueur(*bec);
      }
      if (const MultiManager* mm = eng().FindComponent<MultiManager>()) {
        bilan.blanc = mm->ScoreBlanc;
        bilan.noir = mm->ScoreNoir;
      }
      te.Step(1, kPas);
      ++bilan.frames;
    }
    bilan.choix = log.Count("Solution ");
    bilan.tours = log.Count("Drop => IA ");
    return bilan;
  }

  // The scripted player's throw: the jack in its zone, a ball within a
  // metre of the jack, both at seeded spots.
  void LanceJoueur(SceneObject& bec) {
    const bool coch = &bec == bm().Coch.get();
    const Vec3 j = bm().Coch->transform().position();
    if (coch)
      Lance(engine::Random::Range(-0.8f, 0.8f), engine::Random::Range(4.5f, 6.5f));
    else
      Lance(j.x + engine::Random::Range(-0.6f, 0.6f), j.z + engine::Random::Range(-0.8f, 0.4f));
  }
};

TEST_P(PartieIA, PlaysUnattendedPastTwelve) {
  const Partie& p = GetParam();
  const Bilan bilan = Joue(p);
  ASSERT_EQ(eng().activeScene().number, 6) << "the match ended in " << bilan.frames << " frames";
  EXPECT_GT(std::max(bilan.blanc, bilan.noir), 12);
  EXPECT_LT(std::min(bilan.blanc, bilan.noir), 13);
  EXPECT_GT(bilan.choix, 0);
  // Every computer ball is chosen; the match's last one may be cut short.
  EXPECT_GE(bilan.choix + 1, bilan.tours);
  std::printf("%s: %d-%d in %d frames, %d computer balls, %d choices\n", p.nom, bilan.blanc, bilan.noir,
              bilan.frames, bilan.tours, bilan.choix);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, PartieIA,
    ::testing::Values(Partie{"TeteATete", 0, {kIA, kIA}, {3, 20}, {1, 2}, 11},
                      Partie{"TeteATeteTroisBoules", 1, {kIA, kIA}, {12, 6}, {4, 0}, 12},
                      Partie{"Doublettes", 2, {kIA, kIA, kIA, kIA}, {8, 8, 15, 2}, {0, 1, 2, 3}, 13},
                      Partie{"SixOrdinateurs", 3, {kIA, kIA, kIA, kIA, kIA, kIA}, {1, 5, 9, 13, 17, 24},
                             {0, 1, 2, 3, 4, 4}, 14},
                      Partie{"ContreUnJoueur", 0, {kJoueur, kIA}, {10, 10}, {0, 3}, 15},
                      Partie{"DoublettesContreJoueurs", 2, {kJoueur, kIA, kJoueur, kIA}, {10, 11, 10, 4}, {0, 2, 0, 4},
                             16},
                      Partie{"TroisBoulesContreUnJoueur", 1, {kIA, kJoueur}, {25, 1}, {2, 0}, 17},
                      Partie{"TriplettesMelees", 3, {kJoueur, kIA, kIA, kJoueur, kIA, kIA}, {10, 7, 14, 10, 3, 22},
                             {0, 1, 2, 0, 3, 4}, 18}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace game_test
