// The training played with the mouse and with fingers on the real scene:
// aiming, throwing, the cancel strips, the one-touch rule, the hints and
// the spin swipe, each throw judged by the real contact triggers.
#include "training/e_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "controles_entrainement_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "play/swooo.h"
#include "training/eboule.h"

namespace game_test {
namespace {

using game::EInput;

class EInputTest : public ControlesEntrainementFixture {
 protected:
  // Where the player aims for this throw: beyond a shot's target, at the
  // jack for a pointed ball.
  Vec2 Visee() {
    const Vec3 c = logic().Bat ? logic().Bat->transform().position() : Cercle();
    return Ecran({c.x, game::BuildScene::kHautSol, c.z + (ELogic::Tir ? 0.2f : 0)});
  }
  Vec2 Zone() { return {kW / 2, 0.5f * kH}; }

  // Pressed at p, held while the view grows, released there.
  void Vise(Vec2 p, int frames = 25) {
    Souris(p, true, frames);
    Souris(p, false);
  }
};

TEST(EInputVolume, TheSwooshVolumeIsInTenthsRoundedHalfToEven) {
  struct Case {
    float longueur, volume;
  };
  const Case cases[] = {{0.25f, 0.2f}, {0.75f, 0.8f}, {0.5f, 0.5f}, {0.125f, 0.1f}, {0.04f, 0}, {1.5f, 1.5f}};
  for (const Case& c : cases) EXPECT_NEAR(EInput::VolumeSwoosh(c.longueur), c.volume, 1e-6f) << c.longueur;
}

TEST_F(EInputTest, EveryTrialIsPlayedWithTheMouseShotAndPointed) {
  for (const bool tir : {true, false})
    for (int epreuve = 0; epreuve < ELogic::kEpreuves; ++epreuve) {
      Pret(tir, epreuve);
      const Vec2 p = Visee();
      Souris(p, true, 1);
      ASSERT_EQ(logic().etat, Etat::Vise) << tir << " " << epreuve;
      EXPECT_FALSE(ecran().compteur) << "the board hides while aiming";
      EXPECT_TRUE(Vue());
      EXPECT_EQ(eng().Find("ViseurTir") != nullptr, tir);
      EXPECT_EQ(eng().Find("ViseurPointe") != nullptr, !tir);
      Souris(p, true, 25);
      Souris(p, false);
      EXPECT_EQ(logic().etat, Etat::Air) << tir << " " << epreuve;
      EXPECT_FALSE(Vue());
      ASSERT_TRUE(AttendsEtat(Etat::Fin)) << "no throw hangs";
      ASSERT_EQ(ecran().toutes.size(), 1u) << "scored on the board";
      EXPECT_FALSE(logic().Touched.empty()) << "judged by what the ball touched";
    }
}

TEST_F(EInputTest, TheCancelStripsAndTheRelease) {
  struct Case {
    const char* comment;
    Vec2 appui;  // where the button goes down
    Vec2 lache;  // where it is let go
    int tenu;    // frames held
    Etat apres;
  };
  const float h = kH;
  const Case cases[] = {
      {"in the left strip the view does not open", {0.05f * h, 0.5f * h}, {0.05f * h, 0.5f * h}, 20, Etat::Avant},
      {"slid into the bottom strip: cancelled, nothing thrown",
       {kW / 2, 0.5f * h},
       {kW / 2, 0.1f * h},
       20,
       Etat::Avant},
      {"slid into the left strip", {kW / 2, 0.5f * h}, {0.05f * h, 0.6f * h}, 20, Etat::Avant},
      {"released while the view still grows", {kW / 2, 0.5f * h}, {kW / 2, 0.5f * h}, 2, Etat::Air},
      {"released on the sky, where the ray meets nothing", {kW / 2, 0.5f * h}, {kW / 2, 0.98f * h}, 20, Etat::Air},
  };
  for (const Case& c : cases) {
    Pret(true, 0);
    const engine::Ref<SceneObject> premier = logic().Bec;
    Souris(c.appui, true);
    Glisse(c.appui, c.lache, c.tenu);
    Souris(c.lache, false, 2);
    EXPECT_EQ(logic().etat, c.apres) << c.comment;
    if (c.apres == Etat::Avant) {
      EXPECT_FALSE(Vue()) << c.comment;
      EXPECT_TRUE(ecran().compteur) << c.comment;
      EXPECT_FALSE(logic().Bec->GetComponent<engine::Rigidbody>()->useGravity()) << c.comment << ": in hand";
    }
    if (c.appui.y != c.lache.y && c.apres == Etat::Avant) {
      EXPECT_FALSE(premier) << "laid out again";
    }
  }
}

TEST_F(EInputTest, OneFingerAimsASecondFreezesTheAim) {
  Telephone();
  Pret(true, 0);
  const Vec2 a = Visee(), b = a + Vec2{200, 0};
  Doigts({a}, 25);
  ASSERT_EQ(logic().etat, Etat::Vise);
  const Vec3 fige = logic().Viseur->transform().position();
  Doigts({b, {kW - 100, 0.6f * kH}}, 10);
  EXPECT_EQ(logic().Viseur->transform().position(), fige) << "two fingers freeze the aim";
  EXPECT_EQ(logic().etat, Etat::Vise);
  Doigts({b}, 10);
  EXPECT_GT(logic().Viseur->transform().position().x, fige.x + 0.1f) << "the other finger aims on";
  Doigts({});
  EXPECT_EQ(logic().etat, Etat::Air) << "lifting it throws";
}

TEST_F(EInputTest, WrongGesturesAskForTheirHint) {
  struct Case {
    const char* comment;
    bool gyro;
    Vec2 de, a;
    int alertes;
  };
  const float h = kH;
  const Case cases[] = {
      {"touch control: up from the bottom strip", false, {kW / 2, 0.1f * h}, {kW / 2, 0.25f * h}, 1},
      {"touch control: a short rise", false, {kW / 2, 0.1f * h}, {kW / 2, 0.18f * h}, 0},
      {"tilt control: a finger dragged 0.25 H", true, {kW / 2, 0.4f * h}, {kW / 2 + 0.25f * h, 0.4f * h}, 1},
      {"tilt control: a small drag", true, {kW / 2, 0.4f * h}, {kW / 2 + 0.15f * h, 0.4f * h}, 0},
  };
  for (const Case& c : cases) {
    Telephone();
    game::Progression::UseGyro = c.gyro;
    Pret(true, 0);
    Doigts({c.de});
    for (int i = 1; i <= 10; ++i) Doigts({c.de + (c.a - c.de) * (static_cast<float>(i) / 10)});
    Doigts({});
    EXPECT_EQ(ecran().alertes, c.alertes) << c.comment;
  }
}

TEST_F(EInputTest, ASwipeDuringAPointedFlightCurvesItAndSoundsTheSwoosh) {
  // The same throw left alone, swiped right and swiped left: the ball bends
  // away from the line it landed on toward the swipe's side.
  struct Case {
    float cote;  // the swipe across, in screen widths
  };
  float ecarts[3] = {};
  const Case cases[] = {{0}, {0.45f}, {-0.45f}};
  for (int i = 0; i < 3; ++i) {
    game::Progression::SetBoule(2);  // Resistance 1.9
    Pret(false, 1);
    CamCible().ScaleFixe = true;
    // On open ground beside the layout.
    const Vec3 c = Cercle();
    const Vec2 p = Ecran({c.x + 0.8f, game::BuildScene::kHautSol, c.z});
    Souris(p, true, 25);
    // No error: the circle has no size.
    logic().CercleVis->transform().SetLocalScale({0, 0, 1});
    Souris(p, false);
    ASSERT_EQ(logic().etat, Etat::Air);
    log.Clear();
    if (cases[i].cote != 0) {
      const Vec2 de{kW / 2, 0.5f * kH}, a = de + Vec2{cases[i].cote * kW, 0};
      Souris(de, true);
      Glisse(de, a, 6);
      Souris(a, false);
      EXPECT_TRUE(log.Contains("VOLUME => "));
      EXPECT_FALSE(game::EJeu::Effet) << "one swipe per throw";
      log.Clear();
      Souris(de, true);
      Glisse(de, a, 4);
      Souris(a, false);
      EXPECT_FALSE(log.Contains("VOLUME => ")) << "a second swipe draws nothing";
    }
    const Vec3 sol = [&] {
      te.RunUntil([&] { return logic().HitSol != Vec3{}; }, 300);
      return logic().HitSol;
    }();
    ASSERT_TRUE(AttendsEtat(Etat::Fin));
    ASSERT_TRUE(logic().Bec);
    const Vec3 reste = logic().Bec->transform().position();
    // Across from the line through the release and the landing.
    const Vec3 depart = ELogic::kPointDepart;
    const float t = (reste.z - depart.z) / (sol.z - depart.z);
    ecarts[i] = reste.x - (depart.x + t * (sol.x - depart.x));
  }
  EXPECT_NEAR(ecarts[0], 0, 0.05f);
  EXPECT_GT(ecarts[1], ecarts[0] + 0.04f);
  EXPECT_LT(ecarts[2], ecarts[0] - 0.04f);
}

// A quick click on a trial button is seen by the menu and by the aim in the
// same frame: the aim must leave a press the menu took alone.
TEST_F(EInputTest, AClickOnTheMenuThrowsNothing) {
  eng().AddSystem<engine::UiSystem>();
  eng().screen().SetSize({kW, kH});
  eng().LoadSceneNow(game::SceneEntrainement::kNumero);
  te.Step(2);
  for (const int bouton : {game::EUI::kEpreuve1, game::EUI::kTout}) {
    SCOPED_TRACE(bouton);
    auto* ui = eng().FindComponent<game::EUI>();
    if (bouton != game::EUI::kEpreuve1) {
      ui->RetourQuitter();
      te.Step(2);
    }
    const Vec2 at = engine::RectTransform::Of(*ui->DuMenu(bouton)).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, at);
    events.PointerUp(engine::EventSystem::kMouse, at);
    Souris(at, true);
    Souris(at, false, 10);
    EXPECT_EQ(logic().etat, Etat::Avant);
    EXPECT_FALSE(log.Contains("StartVise"));
    EXPECT_TRUE(logic().Bec);
  }
}

}  // namespace
}  // namespace game_test
