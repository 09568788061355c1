// The multiplayer match with real throws: the ball or jack in hand turned
// toward a mark and released through its own component, the reticle's
// `vis` standing where the test puts it.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/rigidbody.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_viseur.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {

using engine::Vec3;
using game::MBoules;
using game::MCoch;
using game::MViseur;

class JeuMultiFixture : public SeatingFixture {
 protected:
  MCoch& coch() { return *controleur().mCoch; }
  MViseur& viseur() { return *eng().Find("Viseur")->GetComponent<MViseur>(); }
  MBoules& EnMain() { return *MultiManager::Bec->GetComponent<MBoules>(); }
  static engine::Rigidbody& Corps(const SceneObject& o) { return *o.GetComponent<engine::Rigidbody>(); }
  int Detecteurs() { return static_cast<int>(eng().FindAllWithTag("detecteur").size()); }

  // The mark a ball's throw is measured to.
  SceneObject& Vis(Vec3 p) {
    SceneObject& v = eng().CreateObject("visEssai");
    v.transform().SetPosition(p);
    MViseur::vis = &v;
    return v;
  }
  // The reticle with its circle at `cercle`, or with a fixed size.
  void Cercle(float cercle, bool fixe = false) {
    SceneObject& c = eng().CreateObject("CercleEssai");
    c.transform().SetLocalScale({cercle, cercle, 1});
    viseur().CercleViseur = &c;
    viseur().ScaleFixe = fixe;
  }

  // Seats, the scene, the toss and the jack thrown and accepted at (x, z):
  // the first ball is in hand.
  void Mene(const std::vector<int>& owners, int mode, float x = 0, float z = 5, const std::vector<int>& jeux = {}) {
    Assoit(owners, mode, jeux);
    Charge();
    Commence();
    ASSERT_TRUE(Joue(x, z));
    ASSERT_NE(MultiManager::Bec, bm().Coch);
  }

  // The ball in hand released toward `vis` (a shot, or a point); returns the
  // impulse it took.
  Vec3 Lache(bool tire) {
    SceneObject& bec = *MultiManager::Bec;
    if (MViseur::vis) bec.transform().LookAt(MViseur::vis->transform().position());
    EnMain().Shoot(tire);
    return Corps(bec).velocity() * Corps(bec).mass();
  }

  // The jack in hand released toward the reticle at `p`.
  Vec3 LacheCoch(Vec3 p) {
    SceneObject& jack = *bm().Coch;
    viseur().transform().SetPosition(p);
    jack.transform().LookAt(p);
    coch().Shoot();
    return Corps(jack).velocity() * Corps(jack).mass();
  }

  // Runs until every body rests and the next object is in hand.
  bool Repos(const SceneObject* avant, int frames = 900) { return AttendsDrop(avant, frames); }

  // The ball in hand laid at rest at (x, z), then the next one shot straight
  // at it with a fixed reticle; none when the first never rests.
  struct Tir {
    SceneObject* cible;  // the ball shot at
    Vec3 place;          // where it rested
    SceneObject* boule;  // the shot
  };
  std::optional<Tir> TireSur(float x, float z) {
    SceneObject& cible = *MultiManager::Bec;
    if (!Joue(x, z)) return std::nullopt;
    const Tir tir{&cible, cible.transform().position(), MultiManager::Bec.get()};
    Cercle(0.3f, true);
    Vis(tir.place);
    log.Clear();
    Lache(true);
    return tir;
  }
  static float AuSol(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

}  // namespace game_test
