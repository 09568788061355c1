// The tutorial's match screen on its scene: the layout at both screen
// shapes, the throw-mode button pressed with the mouse, the waiting dots,
// the pause button, the hiding of the panels and the hint pop-up.
#include "tutorial/ui_tuto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "play/alerte_pop.h"
#include "play/art_jeu.h"
#include "play/cam_plan_base.h"
#include "play/camera_cible_base.h"
#include "profile/traductions.h"
#include "tuto_fixture.h"

namespace game_test {
namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using game::Traductions;
using game::UITuto;
using Cible = game::CameraCibleBase<PrincipalTuto>;
using Plan = game::CamPlanBase<PrincipalTuto>;

// Adds to the tutorial fixture a choice of screen size, mouse presses through the event system,
// and readings of the throw-mode button, its dots and its sound.
class UITutoTest : public TutoFixture {
 protected:
  // These flags are statics and outlive the scene. Resetting them on both sides keeps a value left
  // by an earlier test out of this one, and this one's values out of the next.
  UITutoTest() { Remet(); }
  ~UITutoTest() override { Remet(); }
  static void Remet() {
    Cible::Vise = Cible::ZoomOK = false;
    Plan::Mask = false;
    PrincipalTuto::UseGyro = false;
  }

  // The size is set before the scene loads, so the screen is laid out for it from the start; one
  // more frame then runs before anything is measured.
  void DemarreSur(Vec2 ecran) {
    eng().screen().SetSize(ecran);
    Demarre();
    te.Step();
  }
  UITuto& ui() { return *eng().FindComponent<UITuto>(); }
  // Entry 1 is the part that takes the press and carries the label; entry 0 lies at the same place
  // and is the parent of the dots.
  engine::SceneObject& Bouton() { return *ui().UITirePointe[1]; }

  // A press and release of the mouse on the middle of the widget.
  void Clique(engine::SceneObject& o) {
    // The press goes through the event system at a screen position rather than straight to the
    // handler, so a disabled or hidden button can refuse it as it would for a player.
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    const Vec2 centre = RectTransform::Of(o).worldRect().center();
    events.PointerDown(engine::EventSystem::kMouse, centre);
    events.PointerUp(engine::EventSystem::kMouse, centre);
    te.Step();
  }
  // Hides the fixture's Pressable(), which reads the state; this one sets it. Label() below
  // likewise hides the fixture's version that takes a widget number.
  void Pressable(bool on) { Bouton().GetComponent<engine::Button>()->SetInteractable(on); }
  bool Pointe() { return Bouton().GetComponent<engine::UiImage>()->sprite() == ui().texPointe; }
  std::string Label() { return Bouton().transform().GetChild(0)->object().GetComponent<engine::Text>()->text(); }
  bool Visible(const UITuto::Objet& o) { return o && o->activeInHierarchy(); }
  float Opacite(int point) { return ui().Pts[static_cast<std::size_t>(point)]->GetComponent<engine::UiImage>()->color().a; }
  // The count runs from the start of the log, so tests compare it with an earlier value or keep
  // their own tally.
  int Clangs() { return log.Count("Playclang"); }
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(UITutoTest, LayoutIsInFractionsOfTheScreenAndTheTextsFollowItsSize) {
  struct Cas {
    Vec2 ecran;
    int police;
  };
  // The first two screens have the same sides turned round and share the font size 44, although
  // the sizes of the widgets follow the height alone and so differ between them.
  for (const Cas c : {Cas{{1280, 720}, 44}, Cas{{720, 1280}, 44}, Cas{{2400, 1080}, 76}}) {
    SCOPED_TRACE(c.ecran.x);
    DemarreSur(c.ecran);
    const float W = c.ecran.x, H = c.ecran.y;
    UITuto& u = ui();
    auto r = [](const UITuto::Objet& o) -> RectTransform& { return RectTransform::Of(*o); };
    // At 1280 x 720 the button is 43.2 square and sits at (611.2, -187.2), its middle 28.8 short
    // of the right edge at W / 2.
    ExpectNear(r(u.BoutonPause).sizeDelta(), {0.06f * H, 0.06f * H});
    ExpectNear(r(u.BoutonPause).anchoredPosition(), {W / 2 - 0.04f * H, -0.26f * H});
    for (const auto& o : u.UITirePointe) {
      ExpectNear(r(o).sizeDelta(), {0.2f * H, 0.2f * H});
      ExpectNear(r(o).anchoredPosition(), {W / 2 - 0.11f * H, -0.39f * H});
      EXPECT_TRUE(Visible(o));
    }
    engine::SceneObject& label = u.UITirePointe[1]->transform().GetChild(0)->object();
    ExpectNear(RectTransform::Of(label).sizeDelta(), {0.15f * H, 0.045f * H});
    ExpectNear(RectTransform::Of(label).anchoredPosition(), {0, -0.072f * H});
    // The two panels mirror each other: at 1280 x 720 they sit at x = 632.8 and x = -632.8, both
    // at y = 352.8.
    ExpectNear(r(u.UIScoreBlanc[0]).anchoredPosition(), {W / 2 - 0.01f * H, 0.49f * H});
    ExpectNear(r(u.UIScoreNoir[0]).anchoredPosition(), {0.01f * H - W / 2, 0.49f * H});
    // Within a side, entry 0 is the panel, entries 1 and 5 are texts, and entries 2 to 4 form a
    // row of three.
    for (const auto* camp : {&u.UIScoreBlanc, &u.UIScoreNoir}) {
      ExpectNear(r((*camp)[0]).sizeDelta(), {0.2f * H, 0.1f * H});
      for (int i = 0; i < 6; ++i) EXPECT_TRUE(Visible((*camp)[static_cast<std::size_t>(i)])) << i;
      for (int i : {1, 5}) {
        const auto& texte = (*camp)[static_cast<std::size_t>(i)];
        ExpectNear(r(texte).sizeDelta(), {0.2f * H, 0.05f * H});
        ExpectNear(r(texte).anchoredPosition(), {0, 0});
        EXPECT_EQ(texte->GetComponent<engine::Text>()->bestFitMaxSize(), c.police);
      }
      // With H = 720 the three stand at x = -43.2, 0 and 43.2, all at y = 14.4.
      for (int i = 0; i < 3; ++i) {
        ExpectNear(r((*camp)[static_cast<std::size_t>(2 + i)]).sizeDelta(), {0.05f * H, 0.05f * H});
        ExpectNear(r((*camp)[static_cast<std::size_t>(2 + i)]).anchoredPosition(), {0.06f * H * (i - 1), 0.02f * H});
      }
    }
    // Twelve dots 30 degrees apart all round the control, the first at 30.
    for (int i = 0; i < 12; ++i) {
      const auto& point = u.Pts[static_cast<std::size_t>(i)];
      const Vec2 p = r(point).anchoredPosition();
      // Angles run anticlockwise from the top. With H = 720, dot 2 is at 90 degrees and lands at
      // (-36, 0), left of the control; dot 11 completes the circle at (0, 36).
      const float angle = 30.0f * static_cast<float>(i + 1) * 3.14159265f / 180;
      EXPECT_NEAR(p.x, -0.05f * H * std::sin(angle), 1e-2f) << i;
      EXPECT_NEAR(p.y, 0.05f * H * std::cos(angle), 1e-2f) << i;
      ExpectNear(r(point).sizeDelta(), {0.015f * H, 0.015f * H});
      // The dots hang from entry 0 and not from the button, so shrinking the button to nothing
      // does not shrink the ring with it.
      EXPECT_EQ(&point->transform().parent()->object(), u.UITirePointe[0].get());
      EXPECT_FALSE(point->activeSelf()) << "no throw is under way";
    }
  }
}

// Entry i of the colour table: white at opacity int(255 - 21.25 i) / 255.
// Dot i takes entry i + offset, or i + offset - 11 past the table's end.
TEST_F(UITutoTest, TheDotsColoursForEachOffset) {
  // The fraction is dropped, not rounded: entry 1 is 255 - 21.25 = 233.75 and becomes 233.
  const int kOpacites[12] = {255, 233, 212, 191, 170, 148, 127, 106, 85, 63, 42, 21};
  // Subtracting 11 rather than 12 skips entry 0 when wrapping: dot 11 at offset 1 takes 12 - 11 =
  // 1. The fully opaque entry is therefore used only by dot 0 at offset 0.
  const int kEntrees[12][12] = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1},
      {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2},  {3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3},
      {4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4},  {5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5},
      {6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6},  {7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7},
      {8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8},  {9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      {10, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
  };
  DemarreSur({1280, 720});
  for (int i = 0; i < 12; ++i) {
    const engine::Color c = ui().PtsColors[static_cast<std::size_t>(i)];
    // A sum of 3 means white, as long as no component exceeds 1.
    EXPECT_EQ(c.r + c.g + c.b, 3);
    EXPECT_NEAR(c.a * 255, kOpacites[i], 1e-3f) << i;
  }
  // The ring turns one offset a pass, from 0 after 11; the routine's first
  // pass starts at offset 1.
  ui().OffsetPts = 11;
  ui().CacheTirePointe();
  te.Step();
  for (int offset = 0; offset < 12; ++offset) {
    SCOPED_TRACE(offset);
    // Stops the test at once if the ring is elsewhere, since every comparison below would then use
    // the wrong row.
    ASSERT_EQ(ui().OffsetPts, offset);
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(UITuto::IndexCouleur(i, offset), kEntrees[offset][i]) << i;
      EXPECT_NEAR(Opacite(i) * 255, kOpacites[kEntrees[offset][i]], 1e-3f) << i;
    }
    // Waits for the offset to change instead of counting frames, so the loop stays in step with
    // the ring; ten frames are ample for a turn of about two.
    te.RunUntil([&] { return ui().OffsetPts != offset; }, 10);
  }
}

TEST_F(UITutoTest, TheThrowModeButtonPressedWithTheMouse) {
  DemarreSur({1280, 720});
  EXPECT_TRUE(PrincipalTuto::BlancPointe);
  EXPECT_TRUE(Pointe()) << "the start shows the throw mode";
  EXPECT_EQ(Label(), Traductions::Texte(24));
  Clique(Bouton());
  EXPECT_EQ(Clangs(), 0) << "not pressable before its lesson";
  EXPECT_TRUE(PrincipalTuto::BlancPointe);

  Pressable(true);
  struct Pression {
    bool pointe;
    int texte;
  };
  int clangs = 0;
  // Text 24 goes with pointing and 23 with shooting. Three presses show the mode going both ways
  // and leave it on shooting, which gives the call to SetPointe() something to change.
  for (const Pression p : {Pression{false, 23}, Pression{true, 24}, Pression{false, 23}}) {
    Clique(Bouton());
    EXPECT_EQ(Clangs(), ++clangs);
    EXPECT_EQ(PrincipalTuto::BlancPointe, p.pointe);
    EXPECT_EQ(Pointe(), p.pointe);
    EXPECT_EQ(Label(), Traductions::Texte(p.texte));
  }
  ui().SetPointe();
  EXPECT_TRUE(PrincipalTuto::BlancPointe);
  EXPECT_TRUE(Pointe());
  EXPECT_EQ(Label(), Traductions::Texte(24));
  EXPECT_TRUE(log.Contains("-> set pointe"));
  EXPECT_EQ(Clangs(), clangs) << "forcing pointing is silent";
}

TEST_F(UITutoTest, StepFiveWaitsForTheButtonThenHidesItBehindTheTurningDots) {
  DemarreSur({1280, 720});
  Entre(5);
  EXPECT_TRUE(Bouton().GetComponent<engine::Button>()->interactable());
  const bool avant = PrincipalTuto::BlancPointe;
  // The second press arrives before the button has been hidden. It must still be heard and toggle
  // the mode back, but the step may only go from 5 to 6.
  Clique(Bouton());
  Clique(Bouton());
  EXPECT_EQ(principal().Etape, 6) << "two quick presses move one step";
  EXPECT_EQ(PrincipalTuto::BlancPointe, avant) << "and change the mode twice";
  EXPECT_EQ(Clangs(), 2);
  EXPECT_EQ(Bouton().transform().localScale(), (Vec3{1, 1, 1}));
  // The button is still full size right after the presses; the hiding comes later, within this 1.1
  // s.
  te.RunSeconds(1.1);
  EXPECT_EQ(principal().Etape, 6);
  EXPECT_EQ(Bouton().transform().localScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(UITuto::Patiente);
  for (const auto& p : ui().Pts) EXPECT_TRUE(Visible(p));
  const int clangs = Clangs();
  Clique(Bouton());
  EXPECT_EQ(Clangs(), clangs) << "a hidden button takes no press";
}

TEST_F(UITutoTest, TheDotsTurnFromTheThrowUntilTheNextBallIsInHand) {
  DemarreSur({1280, 720});
  ui().CacheTirePointe();
  ui().CacheTirePointe();  // a second hide starts no second ring
  // A turn waits 0.05 s, two frames at 30 a second: 15 turns in a second,
  // not twice as many.
  int tours = 0, dernier = ui().OffsetPts;
  for (int i = 0; i < 30; ++i) {
    te.Step();
    // Adding 12 before the remainder handles the wrap: going from 11 to 0 gives (0 - 11 + 12) % 12
    // = 1 turn. Two rings running together would bring the total near 30, far above the limit of
    // 16.
    if (ui().OffsetPts != dernier) tours += (ui().OffsetPts - dernier + 12) % 12;
    dernier = ui().OffsetPts;
  }
  EXPECT_GE(tours, 14);
  EXPECT_LE(tours, 16);

  principal().Drop();  // the next ball in hand
  EXPECT_FALSE(UITuto::Patiente);
  EXPECT_EQ(Bouton().transform().localScale(), (Vec3{1, 1, 1}));
  for (const auto& p : ui().Pts) EXPECT_FALSE(Visible(p));
  // A turn may still be waiting when the ball is dropped. Three frames outlast its two, so the
  // offset read next is the final one.
  te.Step(3);
  const int fige = ui().OffsetPts;
  te.RunSeconds(0.5);
  EXPECT_EQ(ui().OffsetPts, fige) << "the ring has stopped";

  // Shown and hidden again within a turn: the ring that was waiting goes on alone.
  ui().CacheTirePointe();
  te.Step();
  ui().AfficheTirePointe();
  // No frame runs between showing and hiding, so the first ring's wait has not run out and it
  // never sees the button shown.
  ui().CacheTirePointe();
  dernier = ui().OffsetPts;
  tours = 0;
  for (int i = 0; i < 30; ++i) {
    te.Step();
    tours += (ui().OffsetPts - dernier + 12) % 12;
    dernier = ui().OffsetPts;
  }
  EXPECT_LE(tours, 16);
}

TEST_F(UITutoTest, ThePauseButtonOpensTheChapterMenuAndPlayGoesOn) {
  DemarreSur({1280, 720});
  Entre(2);
  ASSERT_EQ(messages().Affichage, MessagesTuto::kDialogue);
  const double avant = eng().time().time;
  Clique(*ui().BoutonPause);
  EXPECT_EQ(messages().Affichage, MessagesTuto::kChapitres);
  EXPECT_EQ(eng().time().timeScale, 1);
  te.RunSeconds(0.5);
  // The click itself runs one frame after the time was read, hence the extra frame on top of the
  // half second.
  EXPECT_NEAR(eng().time().time - avant, 0.5 + testing_support::kFrame, 0.05);
}

TEST_F(UITutoTest, PanelsAndPauseHideUntilTheAimOrTheOverheadViewEnds) {
  struct Cas {
    const char* nom;
    bool masque;
  };
  DemarreSur({1280, 720});
  for (const Cas c : {Cas{"aim", false}, Cas{"overhead view", true}}) {
    SCOPED_TRACE(c.nom);
    // In the overhead row both flags are up: clearing Vise alone must leave everything hidden, and
    // only clearing Mask brings it back. In the aim row Mask is down from the start and Vise
    // decides.
    Plan::Mask = c.masque;
    Cible::Vise = true;
    ui().CacheBoutonPause();
    const std::vector<UITuto::Objet> caches = {ui().UIScoreBlanc[0], ui().UIScoreNoir[0], ui().BoutonPause};
    // Several frames pass with the flag still up, to show that the panels stay hidden rather than
    // vanish for one frame.
    te.Step(5);
    for (const auto& o : caches) EXPECT_FALSE(Visible(o));
    // The other flag's end does not bring them back.
    (c.masque ? Cible::Vise : Plan::Mask) = false;
    te.Step(2);
    for (const auto& o : caches) EXPECT_FALSE(Visible(o));
    (c.masque ? Plan::Mask : Cible::Vise) = false;
    te.Step(2);
    for (const auto& o : caches) EXPECT_TRUE(Visible(o));
  }
}

TEST_F(UITutoTest, TheHintPopUpOnTheCanvasTheControlAsksFor) {
  struct Cas {
    bool gyro, zoomOK, montre;
  };
  DemarreSur({1280, 720});
  // With touch the hint shows straight away; with tilt it shows only once ZoomOK is set, so the
  // middle row expects none.
  for (const Cas c : {Cas{false, false, true}, Cas{true, false, false}, Cas{true, true, true}}) {
    SCOPED_TRACE(c.gyro + 2 * c.zoomOK);
    PrincipalTuto::UseGyro = c.gyro;
    Cible::ZoomOK = c.zoomOK;
    principal().AfficheAlerte();
    EXPECT_TRUE(log.Contains(std::string("Montre alerte , gyro ") + (c.gyro ? "True" : "False")));
    // An assertion, because the lines below dereference the pop-up.
    ASSERT_EQ(static_cast<bool>(ui().AlerteInstance), c.montre);
    if (!c.montre) continue;
    engine::SceneObject& pop = *ui().AlerteInstance;
    // With tilt the pop-up belongs under canVise, with touch under can, and its gesture flag must
    // agree with that choice.
    EXPECT_EQ(&pop.transform().parent()->object(), (c.gyro ? ui().canVise : ui().can).get());
    EXPECT_EQ(pop.GetComponent<game::AlertePop>()->afficheTactile, !c.gyro);
    principal().AfficheAlerte();
    EXPECT_EQ(ui().AlerteInstance.get(), &pop) << "one pop-up at a time";
    // Also clears the way for the next row, which would otherwise find this pop-up still up and
    // get no new one.
    ui().DestroyAlerte();
    EXPECT_FALSE(ui().AlerteInstance) << "removed at once";
  }
  // Left alone, the pop-up plays its gesture and removes itself.
  PrincipalTuto::UseGyro = false;
  principal().AfficheAlerte();
  ASSERT_TRUE(ui().AlerteInstance);
  // Nothing calls DestroyAlerte() during these two seconds, so the pop-up can only have gone by
  // itself.
  te.RunSeconds(2);
  EXPECT_FALSE(ui().AlerteInstance);
  ui().DestroyAlerte();  // nothing to remove
}

}  // namespace
}  // namespace game_test
