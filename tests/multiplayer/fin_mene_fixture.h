// Whole mènes of a multiplayer match played offline by scripted throws:
// each ball in hand is laid at rest at the next distance from the jack its
// side was given (or parked, as if shot off the court), and the match's own
// rest watch, ranking, turns, mène end and scoring flight take over.
#pragma once

#include <cmath>
#include <deque>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/sons_manageur.h"
#include "multiplayer_play/jeu_multi_fixture.h"

namespace game_test {

class FinMeneFixture : public JeuMultiFixture {
 protected:
  // A distance that parks the ball instead.
  static constexpr float kDehors = -1;

  FinMeneFixture() {
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    // The lobby the match leaves for.
    eng().scenes().Register(6, "MLobby", [](engine::Engine&) {});
  }

  game::MuiJeu& ui() { return *controleur().mj; }
  MultiManager::Joueur Siege(int i) { return MultiManager::ListeJeu[static_cast<std::size_t>(i)]; }
  bool JackEnMain() { return MultiManager::Bec && MultiManager::Bec == bm().Coch && !MultiManager::AnimFin; }

  // Seats, the scene, the toss won by seat 0 and the jack accepted at (0, 5).
  void Ouvre(const std::vector<int>& owners, int mode) {
    Assoit(owners, mode);
    Charge();
    Commence();
    Jack();
  }
  // The jack in hand thrown to (0, 5): the first ball is in hand.
  void Jack() {
    ASSERT_TRUE(JackEnMain());
    ASSERT_TRUE(Joue(0, 5));
    jetes_ = 0;
  }

  // The ball in hand laid `d` from the jack, at an angle of its own in the
  // mène; kDehors parks it.
  SceneObject& Place(float d) {
    SceneObject& b = *MultiManager::Bec;
    if (d == kDehors) {
      bm().Range(b);
      MultiManager::Mouvement = true;
      bm().CheckSleep();
      return b;
    }
    const engine::Vec3 coch = bm().Coch->transform().position();
    const float a = 0.5f * static_cast<float>(jetes_++);
    return Lance(coch.x + d * std::sin(a), coch.z - d * std::cos(a));
  }

  // Balls thrown while their side has distances left; stops before a side
  // without one, or at the mène's end.
  void Jette(std::deque<float> blanches, std::deque<float> noires) {
    while (MultiManager::Bec && MultiManager::Bec != bm().Coch && !MultiManager::AnimFin && !MultiManager::Fin) {
      std::deque<float>& file = MultiManager::Jec->equ == 1 ? blanches : noires;
      if (file.empty()) return;
      const float d = file.front();
      file.pop_front();
      const SceneObject* avant = &Place(d);
      ASSERT_TRUE(te.RunUntil([&] { return (MultiManager::Bec.get() != avant && !MultiManager::Mouvement) ||
                                           MultiManager::AnimFin; }, 600));
    }
  }

  // The ball in hand thrown into the jack, which leaves play as it rolls;
  // its rest watch then finds the pool parked.
  void Tue() {
    Place(0.2f);
    controleur().SortieBouchon();
    te.RunSeconds(0.2);
  }

  // Runs until the next mène's jack is in hand.
  bool ProchaineMene(int frames = 900) { return te.RunUntil([&] { return JackEnMain(); }, frames); }

 private:
  int jetes_ = 0;
};

}  // namespace game_test
