// The tutorial scene on the shared match fixture, with the flags of the
// cameras and reticle played by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "field/build_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/play_main.h"
#include "profile/progression.h"
#include "support/play/partie_fixture.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"

namespace game_test {

using engine::SceneObject;
using game::MessagesTuto;
using game::PrincipalTuto;

class TutoFixture : public PartieFixture<PrincipalTuto> {
 protected:
  static constexpr float kSol = game::BuildScene::kHautSol;

  TutoFixture() { game::SceneTuto::Register(eng()); }

  // Loads the scene and waits for its chapter menu; unless `reels`, the
  // step machine's neighbours read and write the test's flags.
  void Demarre(bool reels = false) {
    eng().LoadSceneNow(game::SceneTuto::kNumero);
    if (!reels) Simule(principal().voisins);
    ASSERT_TRUE(te.RunUntil([&] { return messages().Affichage == MessagesTuto::kChapitres; }, 120));
  }

  void Simule(game::VoisinsTuto& v) {
    v.ZoomOK = [this] { return zoomOK; };
    v.Vise = [this] { return vise; };
    if (vuePlanJouee) {
      v.CamPlanOn = [this] { return camPlanOn; };
      v.CamPlanZoom = [this] { return camPlanZoom; };
      v.ZoomPlan = [this] { ++zoomsPlan; };
    }
    v.CacheTirePointe = [this, ecran = v.CacheTirePointe] {
      ++cacheTirePointe;
      game::VoisinsTuto::Appelle(ecran);
    };
    v.PosFixe = [this](bool on) { posFixe = on; };
    v.ScaleFixe = [this](bool on) { scaleFixe = on; };
    v.AjouteDetecteur = [this](SceneObject&) { ++detecteurs; };
  }

  PrincipalTuto& principal() { return controleur(); }
  MessagesTuto& messages() { return *eng().FindComponent<MessagesTuto>(); }
  game::PlayMain& demo() { return *eng().FindComponent<game::PlayMain>(); }
  SceneObject* Widget(int i) { return messages().UIMessage[static_cast<std::size_t>(i)].get(); }
  std::string Texte(int i) {
    SceneObject* o = Widget(i);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
  }
  std::string Label(int i) {
    SceneObject* o = Widget(i);
    engine::Text* t = o ? o->transform().GetChild(0)->object().GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
  }
  bool Montre(int i) {
    SceneObject* o = Widget(i);
    return o && o->activeInHierarchy();
  }
  bool Pressable() { return principal().butTirePointe->GetComponent<engine::Button>()->interactable(); }

  // Enters `etape` as the step after the one before it.
  void Entre(int etape) {
    principal().Etape = etape - 1;
    principal().RegleEtape(true);
  }

  // Waits until the target ball and the jack lie still where they were
  // dropped: asleep, and a while longer, since a body reported asleep still
  // settles into the ground by a few hundredths of a millimetre.
  bool Poses() {
    const bool dort = te.RunUntil([] {
      for (const auto* c : {&PrincipalTuto::Bouchon, &PrincipalTuto::Bnoire})
        if (*c && !(*c)->GetComponent<engine::Rigidbody>()->IsSleeping()) return false;
      return true;
    }, 900);
    te.RunSeconds(2);
    return dort;
  }

  // A throw of the ball in hand, put down at rest at (x, z) on the ground.
  void Lance(float x, float z) {
    PoseEnMain(x, kSol + 0.0375f, z);
    principal().LanceSleep();
  }

  bool vuePlanJouee = true;  // the overhead view's flags are the test's
  bool zoomOK = false, vise = false, camPlanOn = false, camPlanZoom = false;
  bool posFixe = false, scaleFixe = false;
  int zoomsPlan = 0, cacheTirePointe = 0, detecteurs = 0;

};

}  // namespace game_test
