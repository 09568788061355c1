// The solo scene on the shared match fixture, and scripted throws: an object
// in hand is put down where the test says, as if it had been thrown there,
// and the match's own rest check, ranking and scoring take over.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "field/build_scene.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "match/ui_jeu.h"
#include "match/viseur.h"
#include "profile/progression.h"
#include "support/play/partie_fixture.h"

namespace game_test {

using engine::SceneObject;
using engine::Vec3;
using game::Principal;

class SoloFixture : public PartieFixture<Principal> {
 protected:
  static constexpr float kRayon = 0.0375f;
  // Heights of a resting ball's and jack's centre.
  static constexpr float kBoule = game::BuildScene::kHautSol + kRayon;
  static constexpr float kCoch = game::BuildScene::kHautSol + 0.015f;

  SoloFixture() { game::SceneSolo::Register(eng()); }

  Principal& principal() { return controleur(); }
  game::UIJeu& ui() { return *eng().FindComponent<game::UIJeu>(); }
  game::Message& message() { return *eng().FindComponent<game::Message>(); }

  // What the match screen shows.
  static std::string Texte(const engine::Ref<SceneObject>& widget) {
    return widget->GetComponent<engine::Text>()->text();
  }
  int Icones(bool blanc) {
    int n = 0;
    for (int i = 2; i <= 4; ++i) n += (blanc ? ui().UIScoreBlanc : ui().UIScoreNoir)[i]->activeSelf();
    return n;
  }
  // The throw-mode button has slid in (it takes taps only then).
  bool TirePointeVisible() { return ui().UITirePointe[1]->GetComponent<engine::Button>()->interactable(); }

  // Loads the match. Without the computer, the test throws for both sides;
  // without the coin toss, the player throws the first jack.
  void Demarre(bool avecIA = false, bool tirage = false) {
    eng().LoadSceneNow(game::SceneSolo::kNumero);
    principal().TirageAuSort = tirage;
    if (!avecIA)
      if (auto* ia = eng().FindComponent<game::IAPrincipal>()) eng().DestroyImmediate(*ia);
  }

  // The object in hand lands at rest at (x, its radius, z).
  SceneObject& Pose(float x, float z) {
    const bool coch = Principal::bec->name().find("och") != std::string::npos;
    SceneObject& o = PoseEnMain(x, coch ? kCoch : kBoule, z);
    principal().CheckSleep();
    return o;
  }

  // Puts the next object down where asked once it is in hand.
  SceneObject& Joue(const std::string& part, float x, float z) {
    EXPECT_TRUE(AttendsEnMain(part)) << "waiting for " << part;
    return Pose(x, z);
  }

  // Throws balls in the order the rules ask for them, each at the next
  // place of its side's list.
  void Boules(const std::vector<Vec3>& blanches, const std::vector<Vec3>& noires) {
    std::size_t b = 0, n = 0;
    while (b + n < blanches.size() + noires.size()) {
      ASSERT_TRUE(AttendsEnMain("oule"));
      const bool blanche = Principal::bec->tag() == "blanche";
      ASSERT_TRUE(blanche ? b < blanches.size() : n < noires.size()) << "unexpected " << Principal::bec->tag();
      const Vec3 p = blanche ? blanches[b++] : noires[n++];
      Pose(p.x, p.z);
      ASSERT_TRUE(Attends());
    }
  }
  void Mene(Vec3 coch, const std::vector<Vec3>& blanches, const std::vector<Vec3>& noires) {
    Joue("Coch", coch.x, coch.z);
    ASSERT_TRUE(Attends());
    Boules(blanches, noires);
  }

  // Throws the object in hand at `cible` through the reticle with the real
  // throw, without random error: a ball points or shoots as asked.
  void Lance(Vec3 cible, bool pointe = true) {
    SceneObject& v = *eng().Find("Viseur");
    game::Viseur& viseur = *v.GetComponent<game::Viseur>();
    viseur.ScaleFixe = true;
    SceneObject& o = *Principal::bec;
    if (o.GetComponent<game::Boule>()) (Principal::MonTour ? Principal::BlancPointe : Principal::NoirPointe) = pointe;
    v.transform().SetPosition(cible);
    viseur.Montre();
    viseur.UpdateCible(cible, false);
    if (auto* coch = o.GetComponent<game::Bouchon>())
      coch->Shoot();
    else
      o.GetComponent<game::Boule>()->Shoot();
  }

  // Clears the balls of the mène and asks for the next object.
  void Prochaine(const std::string& code) {
    for (const auto& b : principal().Boules)
      if (b) eng().Destroy(*b);
    principal().Boules.clear();
    Principal::ResteBlanc = Principal::ResteNoir = 3;
    principal().NextDrop = code;
  }
};

}  // namespace game_test
