// The highlight of the part of the screen a step dialog speaks of: its
// targets by message, the one-second blink in game time, the colours it
// leaves, one blink at a time, and the chapter menu that stops it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_image.h"
#include "tuto_fixture.h"
#include "tutorial/ui_tuto.h"

namespace game_test {
namespace {

using engine::Color;
using game::UITuto;
using Objet = MessagesTuto::Objet;

constexpr Color kBlanc{1, 1, 1, 1};

class CadreTutoTest : public TutoFixture {
 protected:
  UITuto& ui() { return *eng().FindComponent<UITuto>(); }
  static Color CouleurDe(const Objet& o) {
    if (auto* t = o->GetComponent<engine::Text>()) return t->color();
    return o->GetComponent<engine::UiImage>()->color();
  }
  // Every target wears `c`.
  static bool Portent(const std::vector<Objet>& cibles, Color c) {
    for (const Objet& o : cibles)
      if (CouleurDe(o) != c) return false;
    return !cibles.empty();
  }
  // Game time since the highlight started, to the next sample at `t`.
  void Jusqua(double t) {
    te.RunSeconds(t - ecoule_);
    ecoule_ = t;
  }
  void Depart() { ecoule_ = 0; }

  double ecoule_ = 0;
};

TEST_F(CadreTutoTest, EachMessagesTargetsBlinkOnceASecondAndComeBackToTheirColours) {
  Demarre();
  UITuto& u = ui();
  struct Cas {
    int etape, message;
    std::vector<Objet> cibles;
    bool fond;  // off, a background image wears the background colour
  };
  const Cas kCas[] = {
      {2, 2, {u.UIScoreBlanc[2], u.UIScoreBlanc[3], u.UIScoreBlanc[4], u.UIScoreNoir[2], u.UIScoreNoir[3], u.UIScoreNoir[4]}, false},
      {3, 3, {u.UIScoreBlanc[5], u.UIScoreNoir[5]}, false},
      {4, 4, {u.UITirePointe[0]}, true},
      {5, 5, {u.UITirePointe[1]}, false},
      {7, 7, {u.FondCamplan}, true},
      {23, 16, {u.FondCamplan}, true},
  };
  const Color fond = messages().FondColor;
  ASSERT_NE(fond, messages().ClignColor);
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.message);
    const Color eteint = c.fond ? fond : kBlanc;
    ASSERT_TRUE(Portent(c.cibles, eteint)) << "they start in their own colours";
    Entre(c.etape);
    ASSERT_EQ(MessagesTuto::Step, c.message);
    EXPECT_TRUE(MessagesTuto::Clign);
    EXPECT_EQ(messages().ClignObjects, c.cibles);
    Depart();
    for (int seconde = 0; seconde < 3; ++seconde) {
      Jusqua(seconde + 0.25);
      EXPECT_TRUE(Portent(c.cibles, messages().ClignColor)) << seconde;
      Jusqua(seconde + 0.75);
      EXPECT_TRUE(Portent(c.cibles, eteint)) << seconde;
    }
    MessagesTuto::Clign = false;
    Jusqua(4.1);
    EXPECT_TRUE(Portent(c.cibles, eteint)) << "stopped within a second";
    Jusqua(5.3);
    EXPECT_TRUE(Portent(c.cibles, eteint));
  }
}

TEST_F(CadreTutoTest, TheNextMessagesTargetsTakeOverAtOnceOnTheSameRhythm) {
  Demarre();
  Entre(2);
  const std::vector<Objet> compteurs = messages().ClignObjects;
  te.RunSeconds(1.2);  // in the first half of a cycle: the counters wear the highlight
  ASSERT_TRUE(Portent(compteurs, messages().ClignColor));
  Entre(3);
  EXPECT_TRUE(Portent(compteurs, kBlanc)) << "back to white at once";
  const std::vector<Objet> scores = {ui().UIScoreBlanc[5], ui().UIScoreNoir[5]};
  te.RunSeconds(0.6);  // the cycle that began at 1 s is in its second half
  EXPECT_TRUE(Portent(scores, kBlanc));
  te.RunSeconds(0.5);  // 2.3 s: the next cycle's first half
  EXPECT_TRUE(Portent(scores, messages().ClignColor));
  EXPECT_TRUE(Portent(compteurs, kBlanc));
}

// With two blinks running out of phase the target would wear the highlight
// most of the time; with one, half of it.
TEST_F(CadreTutoTest, ClearedAndSetWithinASecondStillBlinksOnce) {
  Demarre();
  Entre(5);
  const std::vector<Objet> bouton = {ui().UITirePointe[1]};
  te.RunSeconds(0.2);
  MessagesTuto::Clign = false;
  te.RunSeconds(0.3);
  messages().RegleCadre();
  int rouge = 0, images = 0;
  te.RunSeconds(1);
  for (; images < 90; ++images) {
    te.Step();
    rouge += Portent(bouton, messages().ClignColor) ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(rouge) / images, 0.5, 0.08);
}

TEST_F(CadreTutoTest, ATargetCountThatDoesNotMatchTheMessageLeavesTheNormalColours) {
  Demarre();
  struct Cas {
    const char* nom;
    int message;
    bool retire;  // one target fewer
  };
  for (const Cas c : {Cas{"another message's six targets", 4, false}, Cas{"five of six", 2, true},
                      Cas{"a message without targets", 6, false}}) {
    SCOPED_TRACE(c.nom);
    Entre(2);
    if (c.retire) messages().ClignObjects.pop_back();
    const std::vector<Objet> cibles = messages().ClignObjects;
    MessagesTuto::Step = c.message;
    te.RunSeconds(0.35);  // from the blink's next change on
    for (int i = 0; i < 8; ++i) {
      te.RunSeconds(0.25);
      EXPECT_TRUE(Portent(cibles, kBlanc)) << i;
    }
    MessagesTuto::Clign = false;
    te.RunSeconds(1.1);
  }
}

TEST_F(CadreTutoTest, TheChapterMenuStopsTheBlinkAtOnce) {
  Demarre();
  Entre(7);
  te.RunSeconds(0.2);
  ASSERT_TRUE(Portent({ui().FondCamplan}, messages().ClignColor));
  messages().SwitchPause();
  EXPECT_FALSE(MessagesTuto::Clign);
  EXPECT_TRUE(Portent({ui().FondCamplan}, messages().FondColor)) << "at once";
  for (int i = 0; i < 6; ++i) {
    te.RunSeconds(0.25);
    EXPECT_TRUE(Portent({ui().FondCamplan}, messages().FondColor)) << i;
  }
}

TEST_F(CadreTutoTest, EveryHighlightChangeHidesThePanelsTwoFrameWidgets) {
  Demarre();
  for (int i : {14, 15}) Widget(i)->SetActive(true);
  Entre(2);
  for (int i : {14, 15}) EXPECT_FALSE(Widget(i)->activeSelf()) << i;
  for (int i : {14, 15}) Widget(i)->SetActive(true);
  Entre(6);
  for (int i : {14, 15}) EXPECT_FALSE(Widget(i)->activeSelf()) << i;
}

}  // namespace
}  // namespace game_test
