// The computer's candidate list is one set of rules for the solo and the
// multiplayer match: each situation is laid out twice, once as each mode
// names it, and with the same seed both modes list the same throws in the
// same order. Where the modes read a situation differently, the row says
// how: the solo's computer is always black and reads the white and black
// balls left as they are; the multiplayer computer plays either team and
// reads its own team's balls left first, its own balls by its team's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "match/ia_list.h"
#include "match/principal.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/m_ia_liste.h"
#include "profile/progression.h"
#include "room/placement.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec3;
using game::IAList;
using game::MIAListe;
using game::MultiManager;
using Liste = std::vector<std::string>;

struct Boule {
  Vec3 p;
  bool propre;  // the computer's side's
};

struct Situation {
  const char* ligne;
  int score;  // positive: the other side holds the point
  std::vector<Boule> classement;
  std::optional<Boule> devant;
  float distanceDevant;
  int niveau, style;
  int resteBlanc, resteNoirs;  // as the rules read them
  Liste attendue;               // empty: only the two modes compared
};

constexpr Vec3 kCoch{0, 0.015f, 5};

class IADeuxModes : public ::testing::Test {
 protected:
  ~IADeuxModes() override {
    game::Placement::Reset();
    MultiManager::Jec = nullptr;
  }

  SceneObject& Objet(const std::string& nom, Vec3 p) {
    SceneObject& o = te->CreateObject(nom);
    o.transform().SetPosition(p);
    return o;
  }

  // The solo: black is the computer.
  Liste Solo(const Situation& s, std::uint64_t graine) {
    auto nom = [](const Boule& b) { return b.propre ? "bouleNoire(Clone)" : "bouleBlanche(Clone)"; };
    IAList::Classement.clear();
    for (const Boule& b : s.classement) IAList::Classement.emplace_back(&Objet(nom(b), b.p));
    IAList::Devant = s.devant ? &Objet(nom(*s.devant), s.devant->p) : nullptr;
    IAList::Bouchon = &Objet("Coch(Clone)", kCoch);
    IAList::DistanceDevant = s.distanceDevant;
    IAList::ScoreMene = s.score;
    game::Progression::Level = s.niveau;
    game::Principal::choixJ2 = s.style;
    game::Principal::ResteBlanc = s.resteBlanc;
    game::Principal::ResteNoir = s.resteNoirs;
    IAList::Solutions.clear();
    engine::Random::Seed(graine);
    IAList::MakeList();
    return IAList::Solutions;
  }

  // The multiplayer match: the computer of team `equ`, one team-mate and
  // one opponent holding the other balls left.
  Liste Multi(const Situation& s, std::uint64_t graine, int equ) {
    const char* propre = equ == 1 ? "blancheMj(Clone)" : "noireMj(Clone)";
    const char* autre = equ == 1 ? "noireMj(Clone)" : "blancheMj(Clone)";
    auto nom = [&](const Boule& b) { return b.propre ? propre : autre; };
    MIAListe::Classement.clear();
    for (const Boule& b : s.classement) MIAListe::Classement.emplace_back(&Objet(nom(b), b.p));
    MIAListe::Devant = s.devant ? &Objet(nom(*s.devant), s.devant->p) : nullptr;
    MIAListe::Bouchon = &Objet("CochMj(Clone)", kCoch);
    MIAListe::DistanceDevant = s.distanceDevant;
    MIAListe::ScoreMene = s.score;
    auto joueur = [](int e, int reste) {
      return std::make_shared<game::Mjoueur>(game::Mjoueur{.equ = e, .ResteBoules = reste});
    };
    MultiManager::ListeJeu.clear();
    MultiManager::Jec = joueur(equ, s.resteBlanc / 2);
    MultiManager::Jec->niv = s.niveau;
    MultiManager::Jec->bou = s.style;
    MultiManager::ListeJeu = {MultiManager::Jec, joueur(3 - equ, s.resteNoirs), joueur(equ, s.resteBlanc - s.resteBlanc / 2)};
    MIAListe::Solutions.clear();
    engine::Random::Seed(graine);
    MIAListe::MakeList();
    return MIAListe::Solutions;
  }

  testing_support::TestEngine te;
};

// The two side points in the drawn order, written as "pointes".
Liste Developpe(const Liste& attendue, const Liste& obtenue) {
  Liste out;
  for (const std::string& s : attendue) {
    if (s != "pointes") {
      out.push_back(s);
      continue;
    }
    const auto it = std::find_if(obtenue.begin(), obtenue.end(), [](const std::string& o) {
      return o == "pointe droite" || o == "pointe gauche";
    });
    const bool droite = it != obtenue.end() && *it == "pointe droite";
    out.emplace_back(droite ? "pointe droite" : "pointe gauche");
    out.emplace_back(droite ? "pointe gauche" : "pointe droite");
  }
  return out;
}

TEST_F(IADeuxModes, BothModesListTheSameThrowsForTheSameSituation) {
  const Boule loin{{0.3f, 0.0375f, 6.3f}, false};
  const Situation cases[] = {
      {"the mène's first ball", 0, {}, std::nullopt, 0, 10, 1, 3, 3, {"pointe simple", "pointes"}},
      {"holding, own ball 0.5 off, level 5, no front ball", -1, {{{0.3f, 0.0375f, 5.4f}, true}}, std::nullopt, 0, 5,
       1, 2, 2, {"place oppose", "pointe simple", "pointes"}},
      {"holding, level 6: place between", -1, {{{0.3f, 0.0375f, 5.4f}, true}}, std::nullopt, 0, 6, 1, 2, 2,
       {"place entre", "pointe simple", "pointes"}},
      {"holding with fewer balls left: the shot after the point", -1, {{{0.3f, 0.0375f, 5.4f}, true}}, std::nullopt,
       0, 6, 1, 1, 2, {"place entre", "pointe simple", "tir", "pointes"}},
      {"holding, a front ball 0.3 off, style 0", -1, {{{0, 0.0375f, 5.2f}, true}}, Boule{{0, 0.0375f, 4.7f}, false},
       0.3f, 8, 0, 2, 2, {"place entre", "pointe simple", "pointes", "lob", "pousse simple"}},
      {"holding, a front ball, style 2, last ball", -1, {{{0, 0.0375f, 5.2f}, true}}, Boule{{0, 0.0375f, 4.7f}, false},
       0.1f, 8, 2, 0, 2, {"place entre", "pointe simple", "tir", "pointes"}},
      {"losing 0.3 off, own ball second 0.25 behind, 1 against 2, level 12, no front ball, beyond the jack", 1,
       {{{0, 0.0375f, 5.3f}, false}, {{0, 0.0375f, 5.55f}, true}}, std::nullopt, 0.25f, 12, 1, 1, 2,
       {"tir pousse", "tir", "place oppose", "pointe simple", "pointes", "lob", "pousse simple"}},
      {"losing by 2 with the last ball and a front ball: the shot at the jack after the lob", 2, {loin},
       Boule{{0.1f, 0.0375f, 4.6f}, false}, 0.4f, 8, 1, 0, 2,
       {"pointe simple", "lob", "tir bouchon", "tir", "pointe gauche"}},
      {"losing, a front ball on the jack's x: no side point, no side push", 1, {loin}, Boule{{0, 0.0375f, 4.6f}, false},
       0.1f, 12, 1, 2, 2, {"pointe simple", "pousse simple", "tir"}},
      {"losing, style 3 above level 10: the side push", 1, {loin}, Boule{{0.2f, 0.0375f, 4.6f}, false}, 0.1f, 11, 3, 2,
       2, {"pointe simple", "pousse simple", "pousse gauche", "tir"}},
      {"losing, style 4 draws its style again", 1, {loin}, Boule{{-0.2f, 0.0375f, 4.6f}, false}, 0.3f, 12, 4, 1, 2, {}},
      {"holding, style 4 draws its style again", -1, {{{0, 0.0375f, 5.2f}, true}}, Boule{{0.2f, 0.0375f, 4.7f}, false},
       0.3f, 12, 4, 1, 2, {}},
  };
  for (const Situation& s : cases) {
    for (std::uint64_t graine = 1; graine <= 6; ++graine) {
      const Liste solo = Solo(s, graine);
      EXPECT_EQ(Multi(s, graine, 2), solo) << s.ligne << ", a black computer, seed " << graine;
      EXPECT_EQ(Multi(s, graine, 1), solo) << s.ligne << ", a white computer, seed " << graine;
      if (!s.attendue.empty()) {
        EXPECT_EQ(solo, Developpe(s.attendue, solo)) << s.ligne;
      }
    }
  }
}

TEST_F(IADeuxModes, TheMultiplayerSumsTheBallsLeftOverTheComputersTeam) {
  // Two team-mates with 1 ball each and an opponent with 3.
  const Situation s{"", -1, {{{0.3f, 0.0375f, 5.4f}, true}}, std::nullopt, 0, 6, 1, 2, 3, {}};
  Multi(s, 1, 1);
  EXPECT_EQ(MIAListe::ResteBlanc, 2);
  EXPECT_EQ(MIAListe::ResteNoirs, 3);
  // A thrower of neither team: both counts stay 0.
  MultiManager::Jec->equ = 0;
  MIAListe::MakeList();
  EXPECT_EQ(MIAListe::ResteBlanc, 0);
  EXPECT_EQ(MIAListe::ResteNoirs, 0);
}

}  // namespace
}  // namespace game_test
