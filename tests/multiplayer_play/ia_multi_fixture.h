// A multiplayer match of a same-screen player (white, seat 0) against a
// computer (black, seat 1): the jack thrown by the player, then balls of the
// pool laid at rest where the test says, and the computer's turn read from
// there, its steps called one by one or played through.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "multiplayer_play/jeu_multi_fixture.h"
#include "multiplayer_play/m_ia_liste.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/m_ia_propose.h"
#include "multiplayer_play/m_ia_valide.h"
#include "room/codes_sieges.h"

namespace game_test {

using game::MIAPrincipal;
using game::MIAPropose;
using game::MIAValide;

class IAMultiFixture : public JeuMultiFixture {
 protected:
  SceneObject& ia() { return *eng().Find("IA"); }
  MIAPrincipal& principalIA() { return *ia().GetComponent<MIAPrincipal>(); }
  MIAPropose& propose() { return *ia().GetComponent<MIAPropose>(); }
  MIAValide& valide() { return *ia().GetComponent<MIAValide>(); }
  MultiManager::Joueur Ordinateur() { return MultiManager::ListeJeu[1]; }

  // The match with the computer at `niv` playing ball set `bou`, the jack
  // accepted at `coch`; the first white ball is in hand.
  void Ouvre(int niv, int bou, Vec3 coch = {0, 0, 5.5f}) {
    Assoit({game::kOwnerMemeEcran, game::kOwnerOrdinateur}, 0, {0, bou});
    Ordinateur()->niv = niv;
    Charge();
    Commence(false);  // no device player: the toss goes to white
    ASSERT_TRUE(Joue(coch.x, coch.z));
  }

  // Pool ball `index` (1 to 6 white, 7 to 12 black) at rest at (x, z).
  SceneObject& Pose(int index, float x, float z) {
    SceneObject& b = *bm().Collection[static_cast<std::size_t>(index)];
    b.SetActive(true);
    b.transform().SetPosition({x, kSolBoule, z});
    auto& rb = Corps(b);
    rb.SetVelocity({});
    rb.SetAngularVelocity({});
    return b;
  }

  // The court as a computer turn reads it: the jack at `coch` when given,
  // `blanches` and `noires` laid down, ranked by their distance to the jack,
  // the computer to throw with the guide at the drop point facing the jack.
  // The turn engine no longer calls on the computer: the test does.
  void Court(const std::vector<Vec3>& blanches, const std::vector<Vec3>& noires, const Vec3* coch = nullptr) {
    controleur().iap = nullptr;
    PoseCoch(coch);
    for (std::size_t i = 0; i < blanches.size(); ++i) Pose(1 + static_cast<int>(i), blanches[i].x, blanches[i].z);
    for (std::size_t i = 0; i < noires.size(); ++i) Pose(7 + static_cast<int>(i), noires[i].x, noires[i].z);
    te.Step(1);
    PoseCoch(coch);  // exactly there, however the step moved it
    const Vec3 j = bm().Coch->transform().position();
    bm().Classement.clear();
    for (std::size_t i = 1; i < bm().Collection.size(); ++i)
      if (bm().Collection[i]->transform().position().z > MIAValide::kZEnJeu) bm().Classement.push_back(bm().Collection[i]);
    std::sort(bm().Classement.begin(), bm().Classement.end(), [&](const auto& a, const auto& b) {
      return Vec3::Distance(a->transform().position(), j) < Vec3::Distance(b->transform().position(), j);
    });
    MultiManager::Jec = Ordinateur();
    SceneObject& guide = *principalIA().Guide;
    guide.transform().SetPosition({bm().DropPoint.x, MIAPrincipal::kHauteurGuide, bm().DropPoint.z});
    guide.transform().LookAt({j.x, MIAPrincipal::kHauteurGuide, j.z});
    principalIA().Type = game::ModeIAMulti::StyleDe(*Ordinateur());
    propose().LitSituation();
  }

  void PoseCoch(const Vec3* coch) {
    if (!coch) return;
    bm().Coch->transform().SetPosition({coch->x, kSolCoch, coch->z});
    Corps(*bm().Coch).SetVelocity({});
  }

  // Candidate `sol` prepared and tested at once, its rays cast one after
  // the other: refused (false) or accepted.
  bool Verdict(const std::string& sol) {
    if (!propose().Preliminaires(sol)) return false;
    MIAValide::Chemin c;
    if (!valide().Calcule(sol, c) || !c.teste) return false;
    bool libre = true;
    for (int i = 0; i < 3; ++i) libre = !valide().Rayon(i, c.de, c.a) && libre;
    return libre;
  }
};

}  // namespace game_test
