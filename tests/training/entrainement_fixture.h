// The training scene on a headless engine, a screen that records what the
// controller asks of it, and scripted throws: the thrown ball is released
// and put down at rest where the test says, the contacts its trigger would
// report are fed to the controller, and the controller's own rest check,
// scoring and sequencing take over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "field/build_scene.h"
#include "profile/progression.h"
#include "support/play/scene_fixture.h"
#include "training/e_col_boule.h"
#include "training/e_logic.h"
#include "training/ecran_entrainement.h"
#include "training/eui.h"
#include "training/modeles_entrainement.h"
#include "training/scene_entrainement.h"

namespace game_test {

using engine::SceneObject;
using engine::Vec3;
using game::ELogic;
using Etat = game::ELogic::Etat;

class EcranTemoin : public game::EcranEntrainement {
 public:
  struct Cellule {
    int index, score;
    float pourcent;
  };
  std::vector<Cellule> cellules;  // the board's cells since it was last emptied
  std::vector<Cellule> toutes;    // every cell filled
  int vidages = 0;
  int resultats = 0;
  float total = -1, precision = -1;
  bool compteur = false, camPlan = true, menu = true, pause = false, alerte = false;
  int alertes = 0;

  void AfficheCompteur(bool m) override { compteur = m; }
  void AfficheCamPlan(bool m) override { camPlan = m; }
  void AfficheMenu(bool m) override { menu = m; }
  void AffichePause(bool m) override { pause = m; }
  bool AlerteAffichee() const override { return alerte; }
  void MontreAlerte() override {
    alerte = true;
    ++alertes;
  }
  void InitScore() override {
    cellules.clear();
    ++vidages;
  }
  void RegleScore(int index, int score, float pourcent) override {
    cellules.push_back({index, score, pourcent});
    toutes.push_back({index, score, pourcent});
  }
  void AfficheResultats(float t, float p) override {
    ++resultats;
    total = t;
    precision = p;
  }
};

class EntrainementFixture : public SceneFixture {
 protected:
  static constexpr float kBoule = game::BuildScene::kHautSol + game::ModelesEntrainement::kRayonBoule;

  EntrainementFixture() {
    game::SceneEntrainement::Register(eng());
    game::Progression::Boule = 1;
  }

  ELogic& logic() { return *eng().FindComponent<ELogic>(); }
  EcranTemoin& ecran() { return *eng().FindComponent<EcranTemoin>(); }
  Vec3 Cercle() { return logic().cibles[static_cast<std::size_t>(logic().indexDistances)]->transform().position(); }

  // Loads the scene for a series of that kind, the throw's wait shortened.
  void Demarre(bool tir = true, float timerFin = 0.2f) {
    eng().LoadSceneNow(game::SceneEntrainement::kNumero);
    // The stand-in takes the real screen's place before it starts: its menu
    // would catch the presses and its start reload the profile.
    if (auto* reel = eng().FindComponent<game::EUI>()) {
      if (reel->can) reel->can->SetActive(false);
      reel->SetEnabled(false);
      eng().Destroy(*reel);
    }
    logic().eui = &eng().Find("Main")->AddComponent<EcranTemoin>();
    logic().TimerFin = timerFin;
    ELogic::Tir = tir;
    te.Step(2);
  }

  bool AttendsEtat(Etat e, int frames = 900) {
    return te.RunUntil([&] { return logic().etat == e; }, frames);
  }

  // The layout has settled: every body rests.
  bool AttendsRepos(int frames = 300) {
    return te.RunUntil(
        [&] {
          for (const char* tag : {"blanche", "noire"})
            for (SceneObject* o : eng().FindAllWithTag(tag))
              if (o != logic().Bec.get() && !o->GetComponent<engine::Rigidbody>()->IsSleeping()) return false;
          return true;
        },
        frames);
  }

  // The thrown ball released and put down at rest at p; its contact
  // trigger is off, the test reports the contacts.
  void Lache(Vec3 p) {
    SceneObject& bec = *logic().Bec;
    bec.transform().GetChild(0)->object().GetComponent<game::EColBoule>()->SetEnabled(false);
    logic().ChangeEtat(Etat::Vise);
    logic().ChangeEtat(Etat::Air);
    bec.transform().SetPosition(p);
    auto* rb = bec.GetComponent<engine::Rigidbody>();
    rb->SetUseGravity(true);
    rb->SetVelocity({});
  }

  // What the thrown ball's trigger reports: the ground at `ou`, or a ball
  // by its name.
  void Sol(Vec3 ou) {
    if (logic().HitSol == Vec3{}) logic().HitSol = ou;
    logic().Touche(*eng().Find("sol"));
  }
  void Touche(const char* nom) { logic().Touche(*eng().Find(nom)); }

  // A whole throw: released at p with these contacts, then run until the
  // next throw is laid out or the results are shown.
  void Joue(Vec3 p, const std::vector<std::string>& contacts) {
    ASSERT_TRUE(AttendsRepos());
    Lache(p);
    for (const std::string& c : contacts) c == "sol" ? Sol(p) : Touche(c.c_str());
    ASSERT_TRUE(AttendsEtat(Etat::Fin));
    ASSERT_TRUE(te.RunUntil([&] { return logic().etat != Etat::Fin; }, 900));
  }
};

}  // namespace game_test
