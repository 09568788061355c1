// The multiplayer match's gesture machine, played through the input layer
// with scripted fingers and mouse frames.
#include "multiplayer_play/m_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "controles_multi_fixture.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_viseur.h"
#include "profile/fader.h"

namespace game_test {
namespace {

using game::MViseur;

class MInputTest : public ControlesMultiFixture {
 protected:
  // One press held until the view has grown, then the release, by mouse or finger.
  void Vise(Vec2 p, bool doigt, int frames = kApresZoom) {
    if (doigt) {
      Doigts({p}, frames);
      Doigts({});
    } else {
      Souris(p, true, frames);
      Souris(p, false);
    }
  }
  bool VueFermee() { return !MCamCible::Vise && !MCamCible::ZoomOK && !CamCible().enabled(); }
};

// Who may aim: this device's owner and the other people seated at it; a
// computer seat never; nobody during the toss, a pause-like hold, a fade,
// after the match's end, while the thrown object moves, over the enlarged
// overhead view or from the bottom strip.
TEST_F(MInputTest, AnAimStartsOnlyForThisDevicesPeopleAndOutsideTheHolds) {
  struct Cas {
    const char* nom;
    std::vector<int> owners;
    int seat;      // the turn handed to this seat's first black ball, or -1 for seat 0's jack
    bool* drapeau;  // set for the case
    bool bande;     // pressed in the bottom strip
    bool vise;
  };
  const Cas cas[] = {
      {"the owner", {1, -1}, -1, nullptr, false, true},
      {"another person on the device", {1, -1}, 1, nullptr, false, true},
      {"a computer", {1, -2}, 1, nullptr, false, false},
      {"toss", {1, -1}, -1, &MultiManager::TOS, false, false},
      {"pause menu", {1, -1}, -1, &game::AfficheMessage::Pause, false, false},
      {"fin", {1, -1}, -1, &MultiManager::Fin, false, false},
      {"fading", {1, -1}, -1, &game::Fader::Fading, false, false},
      {"thrown", {1, -1}, -1, &MultiManager::Lancer, false, false},
      {"overhead enlarged", {1, -1}, -1, &MCamPlan::CamPlanOn, false, false},
      {"strip", {1, -1}, -1, nullptr, true, false},
  };
  for (bool doigt : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << c.nom << (doigt ? " finger" : " mouse"));
      Controle(doigt);
      JackEnMain(c.owners);
      if (c.seat >= 0) controleur().ChangeTour(c.seat, 3, 7);
      if (c.drapeau) *c.drapeau = true;
      const Vec2 p = c.bande ? bande : court;
      if (doigt)
        Doigts({p}, kApresZoom);
      else
        Souris(p, true, kApresZoom);
      EXPECT_EQ(MCamCible::Vise, c.vise);
      EXPECT_EQ(MCamCible::ZoomOK, c.vise);
      EXPECT_EQ(CamCible().enabled(), c.vise);
      const bool forme = c.seat < 0 ? viseur().FormeBouchon->activeSelf() : viseur().FormePointe->activeSelf();
      EXPECT_EQ(forme, c.vise);
      if (c.drapeau) *c.drapeau = false;
      if (doigt)
        Doigts({});
      else
        Souris(p, false);
      EXPECT_EQ(Lance(), c.vise);
      EXPECT_TRUE(VueFermee());
    }
  }
}

// A release throws only inside the aiming zone, once the view has grown,
// over the small overhead view, with the aim's own object in hand.
TEST_F(MInputTest, EachCancelClosesTheViewWithoutAThrow) {
  enum class Geste { TropTot, Bande, GlisseBande, DeuxiemeDoigt, AutreObjet, PlanAgrandi, Lache };
  struct Cas {
    const char* nom;
    Geste geste;
    bool lance;
  };
  const Cas cas[] = {{"too early", Geste::TropTot, false},
                     {"released in the strip", Geste::Bande, false},
                     {"slid into the strip", Geste::GlisseBande, false},
                     {"a second finger in the zone", Geste::DeuxiemeDoigt, false},
                     {"another object in hand", Geste::AutreObjet, false},
                     {"the overhead view enlarged", Geste::PlanAgrandi, false},
                     {"released in the zone, grown", Geste::Lache, true}};
  for (bool doigt : {false, true}) {
    for (const Cas& c : cas) {
      // Two fingers are a touch screen's; the overview cannot grow under a
      // held mouse aim, a finger's release is tested against it.
      if (!doigt && (c.geste == Geste::DeuxiemeDoigt || c.geste == Geste::PlanAgrandi)) continue;
      SCOPED_TRACE(testing::Message() << c.nom << (doigt ? " finger" : " mouse"));
      Controle(doigt);
      JackEnMain();
      SceneObject* jack = MultiManager::Bec.get();
      auto tient = [&](Vec2 p, int frames) {
        if (doigt)
          Doigts({p}, frames);
        else
          Souris(p, true, frames);
      };
      auto lache = [&](Vec2 p) {
        if (doigt)
          Doigts({});
        else
          Souris(p, false);
        (void)p;
      };
      tient(court, c.geste == Geste::TropTot ? kAvantZoom : kApresZoom);
      ASSERT_TRUE(MCamCible::Vise);
      Vec2 fin = court;
      switch (c.geste) {
        case Geste::Bande:
          fin = bande;
          tient(fin, 1);
          break;
        case Geste::GlisseBande:
          for (int i = 1; i <= 4; ++i) {
            const Vec2 p = court + (bande - court) * (i / 4.0f);
            if (doigt)
              Doigts({p});
            else
              Souris(p, true);
          }
          fin = bande;
          tient(fin, 2);
          break;
        case Geste::DeuxiemeDoigt:
          Doigts({court, court + Vec2{300, 0}}, 2);
          break;
        case Geste::AutreObjet:
          MultiManager::Bec = bm().Collection[1];
          tient(court, 2);
          break;
        case Geste::PlanAgrandi:
          MCamPlan::CamPlanOn = true;
          break;
        default:
          break;
      }
      if (c.geste != Geste::PlanAgrandi && c.geste != Geste::Lache && c.geste != Geste::TropTot) {
        EXPECT_TRUE(VueFermee()) << "the view closes before the release";
      }
      lache(fin);
      MCamPlan::CamPlanOn = false;
      EXPECT_EQ(Lance(), c.lance);
      EXPECT_EQ(jack->GetComponent<engine::Rigidbody>()->velocity().SqrLength() > 0, c.lance);
      if (c.geste != Geste::PlanAgrandi) {
        EXPECT_TRUE(VueFermee());
      }
    }
  }
}

TEST_F(MInputTest, TheCoinInHandIsNeverThrown) {
  for (bool doigt : {false, true}) {
    SCOPED_TRACE(doigt);
    Controle(doigt);
    JackEnMain();
    MultiManager::Bec = bm().Euro;
    Vise(court, doigt);
    EXPECT_FALSE(Lance());
    EXPECT_TRUE(VueFermee());
  }
}

// Lifting every finger clears the aim's flag but leaves the view to the
// next gesture, which closes it.
TEST_F(MInputTest, FingersGoneWithoutAnEndClearTheAimButNotTheView) {
  Telephone();
  JackEnMain();
  Doigts({court}, kApresZoom);
  engine::InputFrame vide;
  script->Push(vide);
  te.Step();
  EXPECT_FALSE(MCamCible::Vise);
}

// Spreading or closing two fingers over the enlarged view and the mouse
// wheel zoom it within 0.3 to 2.5 and end its own reframing; one finger
// pans it.
TEST_F(MInputTest, PanPinchAndWheelKeepTheEnlargedViewInBoundsAndEndAReframing) {
  Telephone();
  JackEnMain();
  MCamPlan::CamPlanOn = true;
  Plan().orthographicSize = 1;
  struct Cas {
    float avant, apres;  // half the spacing of the fingers, pixels
    float taille;
  } cas[] = {{100, 300, 0.3f}, {300, 299, 1.3f}, {200, 100, 2.5f}, {100, 99, 2.5f}};
  float taille = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.avant << " -> " << c.apres);
    MCamPlan::UpdateRecadre = true;
    Doigts({court - Vec2{c.avant, 0}, court + Vec2{c.avant, 0}});
    Doigts({court - Vec2{c.apres, 0}, court + Vec2{c.apres, 0}});
    taille = c.taille;
    EXPECT_NEAR(Plan().orthographicSize, taille, 1e-4f);
    EXPECT_FALSE(MCamPlan::UpdateRecadre);
    Doigts({});
  }
  EXPECT_FALSE(MCamCible::Vise);

  const Vec3 avant = Plan().transform().position();
  Doigts({court});
  Doigts({court + Vec2{0, 40}});
  EXPECT_NE(Plan().transform().position(), avant) << "one finger pans";
  Doigts({});
  EXPECT_FALSE(Lance());

  device.identity().Set(engine::Platform::DesktopDevelopment);
  MCamPlan& plan = *Plan().object().GetComponent<MCamPlan>();
  for (float molette : {3.0f, -0.5f, -5.0f}) {
    SCOPED_TRACE(molette);
    plan.TargetSize = Plan().orthographicSize;  // a reframing that holds the size
    MCamPlan::UpdateRecadre = true;
    engine::InputFrame f;
    f.mousePosition = court;
    f.wheel = {0, molette};
    script->Push(f);
    te.Step();
    taille = std::clamp(taille - molette, 0.3f, 2.5f);
    EXPECT_NEAR(Plan().orthographicSize, taille, 1e-4f);
    EXPECT_FALSE(MCamPlan::UpdateRecadre);
  }
}

// The wrong gestures: in touch control a drag up from the bottom strip away
// from its ends (the mouse rises less far before it counts); in tilt
// control a drag while the grown view aims. Each shows the hint once.
TEST_F(MInputTest, TheWatchesAskForTheHintAtTheirThresholds) {
  struct Cas {
    bool gyro, doigt;
    float x;       // where the drag starts, pixels (touch control: in the strip)
    Vec2 montee;   // fractions of the screen height
    int alertes;
  } cas[] = {
      {false, false, kW / 2, {0, 0.04f}, 0},          {false, false, kW / 2, {0, 0.06f}, 1},
      {false, false, 0.15f * kH, {0, 0.3f}, 0},      {false, true, kW / 2, {0, 0.09f}, 0},
      {false, true, kW / 2, {0, 0.11f}, 1},          {false, true, kW - 0.15f * kH, {0, 0.3f}, 0},
      {true, false, kW / 2, {0.15f, 0}, 0},          {true, false, kW / 2, {0.25f, 0}, 1},
      {true, true, kW / 2, {0.1f, 0.09f}, 0},        {true, true, kW / 2, {0.3f, 0}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.gyro << c.doigt << " " << c.x << " " << c.montee.x << "," << c.montee.y);
    log.Clear();
    Inclinaison(c.gyro);
    Controle(c.doigt);
    JackEnMain();
    const Vec2 a = c.gyro ? court : Vec2{c.x, 0.05f * kH};
    const Vec2 b = a + c.montee * kH;
    if (c.doigt) {
      Doigts({a}, c.gyro ? kApresZoom : 1);
      for (int i = 1; i <= 4; ++i) Doigts({a + (b - a) * (i / 4.0f)});
      Doigts({b}, 3);
    } else {
      Souris(a, true, c.gyro ? kApresZoom : 1);
      Glisse(a, b, 4);
      Souris(b, true, 3);
    }
    EXPECT_EQ(Alertes(), c.alertes);
    SceneObject* pop = eng().Find("MAlertePop(Clone)");
    EXPECT_EQ(pop != nullptr, c.alertes > 0);
    if (pop) {
      const char* canevas = c.gyro ? "CanCamVise" : "CanJeu";
      EXPECT_EQ(pop->transform().parent()->object().name(), canevas);
    }
    if (c.doigt)
      Doigts({});
    else
      Souris(b, false);
  }
}

// Touch control: a watch ends with its finger. Tilt control: a watch waits
// for the next drag that goes far enough, each further 0.2 H showing the
// hint again.
TEST_F(MInputTest, ATouchWatchEndsWithItsFingerATiltWatchOutlivesIt) {
  Telephone();
  JackEnMain();
  const Vec2 a{kW / 2, 0.05f * kH};
  Doigts({a});
  Doigts({a + Vec2{0, 0.05f * kH}});
  Doigts({});
  Doigts({court}, kApresZoom);
  Doigts({court + Vec2{0, 0.2f * kH}}, 2);
  Doigts({});
  EXPECT_EQ(Alertes(), 0);

  Inclinaison(true);
  JackEnMain();
  Doigts({court}, kApresZoom);
  for (int i = 1; i <= 8; ++i) Doigts({court + Vec2{0.1f * kH * i, 0}});
  EXPECT_EQ(Alertes(), 2);
}

TEST_F(MInputTest, ASwipesVolumeIsInTenthsRoundedHalfToEven) {
  struct Cas {
    float longueur, volume;
  } cas[] = {{0, 0}, {0.05f, 0}, {0.25f, 0.2f}, {0.26f, 0.3f}, {0.45f, 0.4f}, {1.2f, 1.2f}};
  for (const Cas& c : cas) EXPECT_NEAR(game::MInput::Volume(c.longueur), c.volume, 1e-6f) << c.longueur;
}

// The spin window opens with the player's own pointed ball: a swipe draws
// the trail, its end sounds it, cleans it and closes the window; offline
// nothing is sent. A shot draws nothing.
TEST_F(MInputTest, OnlyThePlayersPointedBallTakesASpinSwipe) {
  struct Cas {
    bool doigt, tire;
  } cas[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.doigt ? "finger" : "mouse") << (c.tire ? " shot" : " point"));
    log.Clear();
    Controle(c.doigt);
    BouleEnMain();
    MuiJeu::Tire = c.tire;
    viseur().ScaleFixe = true;
    Vise(Ecran({0, 0, 4}), c.doigt);
    ASSERT_TRUE(Lance());
    if (!c.tire) {
      ASSERT_TRUE(MultiManager::Effet);
    }
    const Vec2 a{kW / 2, 0.5f * kH};
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = a + Vec2{120.0f * i, 0};
      if (c.doigt)
        Doigts({p});
      else
        Souris(p, true);
    }
    EXPECT_EQ(Swooo::trace, !c.tire);
    EXPECT_EQ(Trainee().positions.size(), c.tire ? 0u : 4u);
    if (c.doigt)
      Doigts({});
    else
      Souris(a, false);
    EXPECT_FALSE(Swooo::trace);
    if (!c.tire) {
      EXPECT_FALSE(MultiManager::Effet);
    }
    EXPECT_TRUE(Trainee().positions.empty());
    EXPECT_EQ(log.Count("VOLUME => "), c.tire ? 0 : 1);
    EXPECT_FALSE(log.Contains("SendSwoosh"));
    EXPECT_FALSE(log.Contains("Trouve pas"));
  }
}

// A swipe still drawn when the window closes goes on until the finger
// lifts and is dropped without a sound; an end animation cleans it.
TEST_F(MInputTest, ASwipeOutlivingItsWindowIsDroppedSilently) {
  Telephone();
  BouleEnMain();
  viseur().ScaleFixe = true;
  Vise(Ecran({0, 0, 4}), true);
  ASSERT_TRUE(MultiManager::Effet);
  const Vec2 a{kW / 2, 0.5f * kH};
  Doigts({a});
  Doigts({a + Vec2{50, 0}});
  MultiManager::Effet = false;  // the ball touched the ground
  Doigts({a + Vec2{100, 0}});
  EXPECT_EQ(Trainee().positions.size(), 3u);
  log.Clear();
  Doigts({});
  EXPECT_FALSE(Swooo::trace);
  EXPECT_TRUE(Trainee().positions.empty());
  EXPECT_FALSE(log.Contains("VOLUME => "));

  Trainee().Trace({0, 1, 0});
  MultiManager::AnimFin = true;
  Doigts({a});
  EXPECT_TRUE(Trainee().positions.empty());
  MultiManager::AnimFin = false;
}

}  // namespace
}  // namespace game_test
