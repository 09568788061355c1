// The ball-choice panels in the solo scene: answered through their widgets'
// bindings, mid-match.
#include "match/choix_boules.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::ChoixBoules;

class ChoixBoulesTest : public SoloFixture {
 protected:
  ChoixBoulesTest() { te->AddSystem<engine::Renderer>(nullptr).SetScreenSize(1920, 1080); }

  // The match under way: the jack out of the way, a white ball in hand.
  void EnJeu() {
    Demarre(true);
    eng().FindComponent<game::IAPrincipal>()->Type = 2;
    Joue("Coch", 1.0f, 6.8f);
    ASSERT_TRUE(Attends());
    ASSERT_TRUE(AttendsEnMain("Blanche"));
  }
  ChoixBoules& panneau() { return *eng().FindComponent<ChoixBoules>(); }
  void Clique(const ChoixBoules::Objet& o) { o->GetComponent<engine::Button>()->onClick().Invoke(); }
  void Rang(int jeu) { Clique(panneau().UIChoix[2 + 3 * static_cast<std::size_t>(jeu)]); }
  bool ChoixVisible() { return panneau().UIChoix[0]->activeSelf(); }
  bool SpecialVisible() { return panneau().ReglageSpeciale[0]->activeSelf(); }
  engine::Slider& Curseur(int i) {
    return *panneau().ReglageSpeciale[static_cast<std::size_t>(i)]->GetComponent<engine::Slider>();
  }

  struct Camp {
    int choix;
    float resistance, fleche, rebond;
  };
  static Camp Blanc() {
    return {Principal::choixJ1, Principal::resistanceJ1, Principal::longFlecheJ1, Principal::RebondJ1};
  }
  static Camp Noir() {
    return {Principal::choixJ2, Principal::resistanceJ2, Principal::longFlecheJ2, Principal::RebondJ2};
  }
  static void Egal(Camp a, Camp b, const std::string& cas) {
    EXPECT_EQ(a.choix, b.choix) << cas;
    EXPECT_NEAR(a.resistance, b.resistance, 1e-5f) << cas;
    EXPECT_NEAR(a.fleche, b.fleche, 1e-5f) << cas;
    EXPECT_NEAR(a.rebond, b.rebond, 1e-5f) << cas;
  }
};

TEST_F(ChoixBoulesTest, ARowGivesThePlayerItsSetAndTheNextThrowUsesIt) {
  EnJeu();
  const struct {
    int jeu;
    Camp blanc;
  } cas[] = {
      {3, {3, 2.7f, 2.2f, 0.98f}},
      {1, {1, 1.9f, 2.7f, 0.92f}},
      {0, {0, 0.75f, 3.7f, 0.92f}},
      {2, {2, 1.25f, 3.2f, 0.96f}},
  };
  const Camp noir{2, 1.25f, 3.2f, 0.96f};  // the computer's style 2
  for (const auto& c : cas) {
    Principal::ChoixBoulesJ1 = false;
    panneau().AfficheChoixBoules1(false);
    EXPECT_TRUE(ChoixVisible());
    Rang(c.jeu);
    const std::string nom = "set " + std::to_string(c.jeu);
    EXPECT_FALSE(ChoixVisible()) << nom;
    EXPECT_TRUE(Principal::ChoixBoulesJ1) << nom;
    Egal(Blanc(), c.blanc, nom);
    Egal(Noir(), noir, nom);
  }

  // The ball in hand points with set 3's arrow and stops with its drag.
  Rang(3);  // the panel is closed: a stray row still answers
  panneau().AfficheChoixBoules1(false);
  Rang(3);
  SceneObject& b = *Principal::bec;
  auto* rb = b.GetComponent<engine::Rigidbody>();
  Lance({-0.4f, 0, 4});
  EXPECT_NEAR(game::Viseur::fleche->transform().localScale().x, 2.2f, 1e-5f);
  ASSERT_TRUE(te.RunUntil([&] { return rb->drag() > 0; }, 300));
  EXPECT_FLOAT_EQ(rb->drag(), 2.7f);
}

TEST_F(ChoixBoulesTest, OpenedForTheComputerARowOnlyClicks) {
  EnJeu();
  const Camp blanc = Blanc(), noir = Noir();
  panneau().AfficheChoixBoules2(false);
  Rang(3);
  EXPECT_TRUE(ChoixVisible());
  EXPECT_FALSE(Principal::ChoixBoulesJ1);
  Egal(Blanc(), blanc, "white");
  Egal(Noir(), noir, "black");
}

// One panel at a time: the pause closes the ball choice without choosing,
// "Continue" does not bring it back, and nothing opens it during the pause.
TEST_F(ChoixBoulesTest, ThePauseMenuAndTheBallChoiceNeverShowTogether) {
  EnJeu();
  const Camp blanc = Blanc();
  for (bool special : {false, true}) {
    SCOPED_TRACE(special ? "special set" : "ball list");
    Clique(ui().UIScoreBlanc[0]);
    if (special) Rang(4);
    ASSERT_TRUE(ChoixVisible() || SpecialVisible());
    message().SwitchPause();
    EXPECT_FALSE(ChoixVisible());
    EXPECT_FALSE(SpecialVisible());
    Clique(ui().UIScoreBlanc[0]);
    panneau().AfficheChoixBoules2(false);
    EXPECT_FALSE(ChoixVisible());
    message().SwitchPause();  // "Continue"
    te.Step();
    EXPECT_FALSE(ChoixVisible());
    EXPECT_FALSE(SpecialVisible());
    Egal(Blanc(), blanc, "white");
  }
}

TEST_F(ChoixBoulesTest, TheSpecialSetComesFromTheSlidersAndIsKept) {
  EnJeu();
  const float pointe = game::Progression::JaugePointe, tir = game::Progression::JaugeTir;

  // Nothing stored: the sliders start at their lowest.
  panneau().AfficheChoixBoules1(false);
  Rang(4);
  EXPECT_FALSE(ChoixVisible());
  EXPECT_TRUE(SpecialVisible());
  EXPECT_FLOAT_EQ(Curseur(3).value(), 0);
  EXPECT_FLOAT_EQ(Curseur(6).value(), Curseur(6).minValue());
  Curseur(3).SetValue(0.5f);
  Curseur(6).SetValue(0.95f);
  Clique(panneau().ReglageSpeciale[9]);
  EXPECT_FALSE(SpecialVisible());
  Egal(Blanc(), {4, 1.5f, 2.95f, 0.95f}, "white special");
  EXPECT_TRUE(Principal::ChoixBoulesJ1);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeMasse"), 0.5f);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeDurete"), 0.95f);
  // The profile's own gauges are the player's set 5 at the next match start.
  EXPECT_EQ(game::Progression::JaugePointe, pointe);
  EXPECT_EQ(game::Progression::JaugeTir, tir);

  // For the computer: player 1's gauges shown, player 2's keys written.
  const Camp blanc = Blanc();
  panneau().AfficheChoixBoules2(false);
  Rang(4);
  EXPECT_FLOAT_EQ(Curseur(3).value(), 0.5f);
  EXPECT_FLOAT_EQ(Curseur(6).value(), 0.95f);
  Curseur(3).SetValue(0.8f);
  Curseur(6).SetValue(0.98f);
  Clique(panneau().ReglageSpeciale[9]);
  Egal(Noir(), {4, 2.7f, 2.2f, 0.98f}, "black special");
  Egal(Blanc(), blanc, "white kept");
  EXPECT_TRUE(Principal::ChoixBoulesJ2);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeMasseJ2"), 0.8f);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeDureteJ2"), 0.98f);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeMasse"), 0.5f);
  EXPECT_FLOAT_EQ(store().GetFloat("jaugeDurete"), 0.95f);

  // Set 5 through a row keeps the gauges as they stand (black's last ones),
  // then the computer's own set comes back.
  panneau().AfficheChoixBoules1(false);
  panneau().RetourChoixBoule(4);
  Egal(Blanc(), {4, 2.7f, 2.2f, 0.98f}, "white set 5 by row");
  Egal(Noir(), {2, 1.25f, 3.2f, 0.96f}, "black back to its style");

  // A set that does not exist changes nothing.
  const Camp avant = Blanc();
  panneau().AfficheChoixBoules1(false);
  panneau().RetourChoixBoule(7);
  Egal(Blanc(), avant, "no set 7");
}

TEST_F(ChoixBoulesTest, TheLayoutFollowsTheScreen) {
  EnJeu();
  using engine::RectTransform;
  auto rect = [](const ChoixBoules::Objet& o) -> RectTransform& { return RectTransform::Of(*o); };
  const auto& c = panneau().UIChoix;
  const auto& s = panneau().ReglageSpeciale;
  EXPECT_EQ(rect(c[0]).sizeDelta(), (engine::Vec2{960, 432}));
  EXPECT_NEAR(rect(c[2]).anchoredPosition().y, 162, 1e-3f);
  EXPECT_NEAR(rect(c[14]).anchoredPosition().y, -162, 1e-3f);
  EXPECT_NEAR(rect(c[4]).sizeDelta().x, 768 - 48.6f, 1e-3f);
  // (W + H) x 0.018 in single precision falls just short of 54.
  EXPECT_EQ(c[16]->GetComponent<engine::Text>()->fontSize(), 53);
  EXPECT_NEAR(rect(s[4]).sizeDelta().x, 27, 1e-3f);
  EXPECT_NEAR(rect(s[7]).sizeDelta().x, 32.4f, 1e-3f);
  EXPECT_NEAR(rect(s[9]).anchoredPosition().y, -108, 1e-3f);
}

}  // namespace
}  // namespace game_test
