// The multiplayer match on a headless engine with a seating made in the
// test: owner codes, teams, levels and ball sets, the format stored as the
// lobby leaves it. Throws are scripted: the object in hand is released and
// put down at rest where the test says, with what its throw would set, and
// the pool's rest watch, ranking and turn engine take over.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "field/build_scene.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/modeles_multi.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer/sieges_directs.h"
#include "room/placement.h"
#include "support/play/partie_fixture.h"

namespace game_test {

using engine::SceneObject;
using game::BoulesManager;
using game::MultiManager;

class SeatingFixture : public PartieFixture<MultiManager> {
 protected:
  static constexpr float kSolBoule = game::BuildScene::kHautSol + game::ModelesMulti::kRayonBoule;
  static constexpr float kSolCoch = game::BuildScene::kHautSol + game::ModelesMulti::kRayonBouchon;

  SeatingFixture() {
    game::Placement::Reset();
    MultiManager::DernierALancer = nullptr;
    game::SceneMulti::Register(eng());
  }
  ~SeatingFixture() override { game::Placement::Reset(); }

  // Seats as the offline set-up makes them, teams alternating from white;
  // `jeux` gives each seat's ball set when not empty.
  void Assoit(const std::vector<int>& owners, int mode, const std::vector<int>& jeux = {}) {
    store().SetInt("Mode", mode);
    game::SiegesDirects::Remplit(owners);
    for (std::size_t i = 0; i < jeux.size() && i < MultiManager::ListeJeu.size(); ++i)
      MultiManager::ListeJeu[i]->bou = jeux[i];
  }

  void Charge() {
    eng().LoadSceneNow(game::SceneMulti::kNumero);
    te.Step(2);
  }

  BoulesManager& bm() { return *controleur().bm; }
  int Tour() const { return MultiManager::IndexDe(MultiManager::Jec); }
  int IndexBec() { return bm().IndexDans(MultiManager::Bec.get()); }

  // The toss over, won by the side of seat 0: the result shows for two
  // seconds, then the first jack is in hand.
  void Commence(bool commence = true) {
    controleur().FinTos(commence, {}, true);
    ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 150));
  }

  // The object in hand released and laid at rest at (x, z) on the ground.
  SceneObject& Lance(float x, float z) {
    SceneObject& o = *MultiManager::Bec;
    const bool coch = &o == bm().Coch.get();
    if (coch) {
      MultiManager::DernierALancer = MultiManager::Jec;
      controleur().TourDesBlancs = MultiManager::Jec->equ == 1;
    }
    PoseEnMain(x, coch ? kSolCoch : kSolBoule, z);
    MultiManager::Mouvement = true;
    bm().CheckSleep();
    return o;
  }

  // Runs until the object in hand is another one than `avant`, or none.
  bool AttendsDrop(const SceneObject* avant, int frames = 600) {
    return te.RunUntil([&] { return MultiManager::Bec.get() != avant && !MultiManager::Mouvement; }, frames);
  }

  // A whole throw: laid at (x, z), then run until the next object is dropped.
  bool Joue(float x, float z) {
    const SceneObject* avant = &Lance(x, z);
    return AttendsDrop(avant);
  }
};

}  // namespace game_test
