// A person plays the tutorial's aiming chapter and its spin chapter with the
// mouse, through the app's UI and the tutorial's own input: the chapter
// menu, touch control, every dialog's button, the aim of step 10, each
// practice thrown again until it passes, and the chapter menu back at each
// chapter's end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "field/build_scene.h"
#include "joueur_solo.h"
#include "profile/fader.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::CamCibleTuto;
using game::MessagesTuto;
using game::PrincipalTuto;

class JoueurTuto {
 public:
  static constexpr int kOk = 11, kJouabilite = 19, kEffets = 20, kTactile = 25;
  static constexpr int kMaxFrames = 20000;

  JoueurTuto() : j(1280, 720) {
    CamCibleTuto::Vise = CamCibleTuto::ZoomOK = false;
    PrincipalTuto::UseGyro = false;
    j.eng().LoadSceneNow(game::SceneTuto::kNumero);
  }

  MessagesTuto& messages() { return *j.eng().FindComponent<MessagesTuto>(); }
  PrincipalTuto& principal() { return *j.eng().FindComponent<PrincipalTuto>(); }
  bool Montre(int i) {
    SceneObject* w = messages().UIMessage[static_cast<std::size_t>(i)].get();
    return w && w->activeInHierarchy();
  }
  void Clique(int i) { j.Clique(*messages().UIMessage[static_cast<std::size_t>(i)]); }
  bool Menu() { return messages().Affichage == MessagesTuto::kChapitres && !game::Fader::Fading; }

  // Presses on the court at `cible`, holds until the target view has grown,
  // lets go; with `swipe`, drags a spin swipe while the thrown ball flies.
  bool Vise(Vec3 cible, bool swipe = false) {
    const Vec2 p = j.Ecran(cible);
    j.Souris(p, true);
    for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) j.Souris(p, true);
    if (!CamCibleTuto::ZoomOK) {
      ADD_FAILURE() << "no aim at (" << p.x << ", " << p.y << "): aiming " << CamCibleTuto::Vise << ", in hand "
                    << (PrincipalTuto::bec ? PrincipalTuto::bec->name() : "nothing") << ", panel "
                    << messages().Affichage;
      return false;
    }
    j.Souris(p, true, 2);
    j.Souris(p, false);
    if (swipe && PrincipalTuto::Lancer) {
      j.Souris({640, 400}, false, 3);
      for (int i = 0; i < 6; ++i) j.Souris({640.0f + 30 * i, 400.0f + 10 * i}, true);
      j.Souris({820, 460}, false);
    }
    return true;
  }

  // Plays the chapter that runs until its end brings the chapter menu back.
  // Returns false when stuck; counts the practice throws.
  bool Chapitre(int bouton) {
    Clique(bouton);
    if (!Montre(kTactile)) return false;
    Clique(kTactile);
    const Vec2 repos{640, 60};
    for (int n = 0; n < kMaxFrames; ++n) {
      if (Menu()) return true;
      const int etape = principal().Etape;
      const bool enMain = PrincipalTuto::bec && !PrincipalTuto::Lancer && !PrincipalTuto::Mouv;
      if (messages().Affichage == MessagesTuto::kDialogue && Montre(kOk)) {
        Clique(kOk);
      } else if (messages().Affichage == MessagesTuto::kAucun && enMain &&
                 (etape == 10 || (PrincipalTuto::Bnoire && (etape == 12 || etape == 14 || etape == 16 || etape == 18)))) {
        const Vec3 t = PrincipalTuto::Bnoire ? PrincipalTuto::Bnoire->transform().position() : Vec3{};
        constexpr float y = game::BuildScene::kHautSol;
        const Vec3 cible = etape == 10 ? Vec3{0, y, 4} : PrincipalTuto::BlancPointe ? Vec3{t.x, y, t.z - 0.8f}
                                                                                   : Vec3{t.x, y, t.z};
        if (!Vise(cible, etape == 18)) return false;
        if (etape != 10) ++lancers;
      } else {
        j.Souris(repos, false);
      }
    }
    return false;
  }

  JoueurSolo j;
  int lancers = 0;
};

TEST(TutoEndToEnd, TheAimingAndSpinChaptersArePlayedWithTheMouse) {
  JoueurTuto t;
  ASSERT_TRUE(t.j.te.RunUntil([&] { return t.Menu(); }, 300));
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kJouabilite)) << "step " << t.principal().Etape;
  EXPECT_GE(t.principal().Etape, 17);
  EXPECT_GE(t.lancers, 3);  // the shot, the carreau and the pointed ball, at least
  const int avant = t.lancers;
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kEffets)) << "step " << t.principal().Etape;
  EXPECT_EQ(t.principal().Etape, 19);
  EXPECT_GE(t.lancers - avant, 1);
}

}  // namespace
}  // namespace app
