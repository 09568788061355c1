// What the multiplayer match screen shows as the match goes: the totals and
// the panels' reset, the mène badge, the played balls, the dead-jack
// count-down, the rebuild after a replacement and the throw mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/sons_manageur.h"
#include "profile/source_audio.h"
#include "profile/traductions.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::MuiJeu;

// Seats players, loads the match scene and reads back what the screen shows: the active flag of a
// panel's children for the ball icons, the enabled flag of two components for the badge, log lines
// for the count-down. Each test calls Sur first, then the screen's own methods, and runs the clock
// where an effect comes late. Panels are reached through the static MultiManager::ListeJeu, so a
// player's index leads to his panel. The sound fixture at the end reuses all this with an audio
// system added.
class MuiJeuJeu : public SeatingFixture {
 protected:
  void Sur(const std::vector<int>& owners, int mode) {
    Assoit(owners, mode);
    Charge();
  }
  // Looked up afresh on each call: a test that loops over Sur loads the scene again, so a
  // reference kept from one case must not serve the next.
  MuiJeu& ui() { return *eng().FindComponent<MuiJeu>(); }
  static SceneObject* Enfant(const engine::Ref<SceneObject>& o, int i) { return &o->transform().GetChild(i)->object(); }
  static std::string Texte(const engine::Ref<SceneObject>& o) { return o->GetComponent<engine::Text>()->text(); }
  // The shown ball icons of player i, from child 2.
  std::vector<bool> Icones(std::size_t i, int n) {
    // Children 0 and 1 are the name and the per-player score, 2 to 7 the six icons, 8 the owner's
    // icon; n must therefore stay at 6 or below.
    std::vector<bool> v;
    for (int c = 2; c < 2 + n; ++c) v.push_back(Enfant(MultiManager::ListeJeu[i]->UiScore, c)->activeSelf());
    return v;
  }
  bool Badge() {
    // Reads the components' enabled flags, not the objects' active flags, so a badge hidden by its
    // score can be told from a screen that is put away.
    return ui().FondScoreMene->GetComponent<engine::UiImage>()->enabled() &&
           ui().TextScoreMene->GetComponent<engine::Text>()->enabled();
  }
};

TEST_F(MuiJeuJeu, TotalsAreClampedAndThePanelsComeBackASecondLater) {
  struct Cas {
    int mode;
    std::vector<int> owners;
    int boules;
  };
  const Cas cases[] = {{0, {1, -2}, 3}, {1, {1, -2}, 6}, {2, {1, -2, -1, -2}, 3}, {3, {1, -2, -1, -2, -2, -2}, 2}};
  for (const Cas& c : cases) {
    Sur(c.owners, c.mode);
    // 15 is above the winning 13 and must read "13 / 13"; 3 passes unchanged.
    ui().SetScores(15, 3);
    EXPECT_EQ(Texte(ui().ScoreTotalB), "13 / 13") << c.mode;
    EXPECT_EQ(Texte(ui().ScoreTotalN), "3 / 13") << c.mode;
    for (std::size_t i = 0; i < c.owners.size(); ++i) {
      EXPECT_EQ(Icones(i, 6), std::vector<bool>(6, false)) << c.mode << " player " << i;
      EXPECT_EQ(Enfant(MultiManager::ListeJeu[i]->UiScore, 0)->activeSelf(), c.mode != 3)
          << c.mode << ": only six players lose their names with the icons";
    }
    // 0.9 s and then 1.1 s in all bracket the one-second delay of the reset.
    te.RunSeconds(0.9);
    EXPECT_FALSE(Enfant(MultiManager::ListeJeu[0]->UiScore, 2)->activeSelf()) << c.mode << ": still the totals alone";
    te.RunSeconds(0.2);
    for (std::size_t i = 0; i < c.owners.size(); ++i) {
      // The reset may bring back only the icons the format uses: with 2 balls each, the expected
      // row is two shown and four still hidden.
      std::vector<bool> attendu(6, false);
      std::fill(attendu.begin(), attendu.begin() + c.boules, true);
      EXPECT_EQ(Icones(i, 6), attendu) << c.mode << " player " << i;
      EXPECT_TRUE(Enfant(MultiManager::ListeJeu[i]->UiScore, 0)->activeSelf());
      EXPECT_FALSE(Enfant(MultiManager::ListeJeu[i]->UiScore, 1)->activeSelf());
    }
  }
}

TEST_F(MuiJeuJeu, TheBadgeSignsTheScoreAndStaysHiddenAtZero) {
  Sur({1, -2}, 0);
  struct Cas {
    int score;
    bool montre;
    const char* texte;
  };
  // The order counts: zero comes after +1 and still expects "+1", which shows that a zero hides
  // the badge without rewriting its text.
  const Cas cases[] = {{3, true, "+3"}, {-2, true, "-2"}, {1, true, "+1"}, {0, false, "+1"}};
  for (const Cas& c : cases) {
    ui().SetScoreMene(c.score);
    EXPECT_EQ(Badge(), c.montre) << c.score;
    EXPECT_EQ(Texte(ui().TextScoreMene), c.texte) << c.score;
  }
  ui().AfficheBoutonPause(false);
  ui().AfficheBoutonPause(true);
  EXPECT_TRUE(ui().FondScoreMene->activeSelf());
  EXPECT_FALSE(Badge()) << "showing the screen again leaves the hidden badge hidden";
  EXPECT_TRUE(log.Contains("Affiche bouton pause False"));
  EXPECT_TRUE(log.Contains("Affiche bouton pause True"));
}

TEST_F(MuiJeuJeu, PlayedBallsHideFromTheMiddleOfTheScreen) {
  struct Cas {
    int mode;
    std::vector<int> owners;
    int reste;
    std::vector<bool> montrees;
  };
  // The count is what the player has left, and icons go from the first: 6 balls with 4 left hide
  // two, then show four. A count of -1 gives the same row as 0.
  const Cas cases[] = {
      {0, {1, -2}, 3, {true, true, true}},     {0, {1, -2}, 2, {false, true, true}},
      {0, {1, -2}, 0, {false, false, false}},  {0, {1, -2}, -1, {false, false, false}},
      {1, {1, -2}, 6, std::vector<bool>(6, true)}, {1, {1, -2}, 4, {false, false, true, true, true, true}},
      {2, {1, -2, -1, -2}, 1, {false, false, true}}, {3, {1, -2, -1, -2, -2, -2}, 1, {false, true}},
  };
  for (const Cas& c : cases) {
    // Loading again for each case gives back a full row of icons, so no case inherits the hidden
    // ones of the case before.
    Sur(c.owners, c.mode);
    const std::size_t i = c.owners.size() - 1;
    ui().SetUIBoules(static_cast<int>(i), c.reste);
    EXPECT_EQ(Icones(i, static_cast<int>(c.montrees.size())), c.montrees) << c.mode << " reste " << c.reste;
    EXPECT_EQ(Icones(0, 1), std::vector<bool>{true}) << "the others keep theirs";
  }
  // Index 9 has no seat; the call must log it and return without touching a panel.
  ui().SetUIBoules(9, 1);
  EXPECT_TRUE(log.Contains("SetUIBoules hors limites: 9"));
}

// The last icons of one team go one by one, each with a cling, and the
// controller's end of the count-down follows 0.7 s after the last.
TEST_F(MuiJeuJeu, TheDeadJackCountDownTakesTheTeamsLastIcons) {
  Sur({1, -2, -1, -2}, 2);
  MuiJeu& u = ui();
  ASSERT_EQ(u.uiNoires.size(), 6u);
  // A copy, so that the indices below keep their meaning whatever the count-down does to the
  // screen's own list.
  const std::vector<MuiJeu::Objet> noires = u.uiNoires;
  // Two black players with 3 balls make 6 icons; taking 3 removes indices 5, 4 and 3 at 0, 0.7 and
  // 1.4 s, and the end comes at 2.1 s. The checks below fall at 0.75, 1.45, 2.05 and 2.15 s.
  u.Redescente(false, 3);
  EXPECT_TRUE(log.Contains("---- Redescente ----> blanc False nb 3"));
  EXPECT_EQ(log.Count("Add a descendre => "), 3);
  EXPECT_FALSE(noires[5]->activeSelf()) << "the last one goes at once";
  EXPECT_TRUE(noires[4]->activeSelf());
  te.RunSeconds(0.75);
  EXPECT_FALSE(noires[4]->activeSelf());
  EXPECT_TRUE(noires[3]->activeSelf());
  te.RunSeconds(0.7);
  EXPECT_FALSE(noires[3]->activeSelf());
  EXPECT_TRUE(noires[2]->activeSelf()) << "only the last three";
  te.RunSeconds(0.6);
  EXPECT_FALSE(log.Contains("---- Fin descente ui ----")) << "2.05 s";
  for (const auto& w : u.uiBlanches) EXPECT_TRUE(w->activeSelf()) << "the other team's icons stay";
  te.RunSeconds(0.1);
  EXPECT_TRUE(log.Contains("---- Fin descente ui ----")) << "2.1 s in all";
  EXPECT_TRUE(log.Contains("Score blanc 0 score noir 0")) << "the controller shows the totals";
}

TEST_F(MuiJeuJeu, ACountDownBeyondOrWithoutIconsStillEnds) {
  Sur({1, -2}, 0);
  // The one white player has 3 icons, so a request for 5 takes 3 and ends after 3 x 0.7 = 2.1 s,
  // just inside the 2.2 s run.
  ui().Redescente(true, 5);
  EXPECT_EQ(log.Count("Add a descendre => "), 3) << "a count above the list takes the list";
  te.RunSeconds(2.2);
  EXPECT_TRUE(log.Contains("---- Fin descente ui ----"));
  ui().Redescente(true, 0);
  EXPECT_TRUE(log.Contains("---- Merde descente ui ----"));
  // One totals line from each call: the empty count-down reaches the controller at once, with no
  // time run in between.
  EXPECT_EQ(log.Count("Score blanc 0 score noir 0"), 2) << "no wait for ever";
}

TEST_F(MuiJeuJeu, AReplacedPlayerKeepsHisPlaceWithHisNewNameAndTheComputerIcon) {
  Sur({1, -1, -1, -2}, 2);
  MuiJeu& u = ui();
  // Read before RePlace, which gives the player a new panel that must stand in the same place.
  const engine::Vec2 avant = engine::RectTransform::Of(*MultiManager::ListeJeu[2]->UiScore).anchoredPosition();
  const std::size_t masque = u.uiMasque.size(), blanches = u.uiBlanches.size();
  // The leaver's seat goes to the computer.
  MultiManager::ListeJeu[2]->nom = "IA 7";
  // Codes go by seat and are padded to six with zeros; only the third changes, from -1 to -2, and
  // RePlace copies it into the player's owner.
  MultiManager::codeOwners = "1|-1|-2|-2|0|0";
  u.RePlace();
  const auto& j = *MultiManager::ListeJeu[2];
  ASSERT_TRUE(j.UiScore);
  EXPECT_EQ(Texte(engine::Ref<SceneObject>(Enfant(j.UiScore, 0))), "IA 7");
  EXPECT_EQ(Enfant(j.UiScore, 8)->GetComponent<engine::UiImage>()->sprite(), u.iconTypes[5]);
  EXPECT_EQ(j.owner, -2);
  EXPECT_EQ(engine::RectTransform::Of(*j.UiScore).anchoredPosition(), avant);
  EXPECT_EQ(u.ScoresBlanc.size(), 2u);
  EXPECT_EQ(u.uiBlanches.size(), 2 * blanches) << "the new icons after the old ones";
  EXPECT_FALSE(u.uiBlanches[0]) << "the old ones destroyed";
  EXPECT_GT(u.uiMasque.size(), masque);
  // The lists now hold destroyed entries in front of the live ones, and both calls must pass over
  // them.
  u.AfficheBoutonPause(true);
  u.Redescente(true, 2);
  EXPECT_EQ(log.Count("Add a descendre => "), 2);
  EXPECT_FALSE(u.uiBlanches.back()->activeSelf()) << "the count-down takes the new icons";
}

TEST_F(MuiJeuJeu, EveryMatchStartsPointingAndTheButtonShowsTheModeInForce) {
  Sur({1, -2}, 0);
  MuiJeu& u = ui();
  auto* image = u.BoutonTirePointe->GetComponent<engine::UiImage>();
  EXPECT_FALSE(MuiJeu::Tire);
  EXPECT_EQ(image->sprite(), u.texPointe);
  auto* label = Enfant(u.BoutonTirePointe, 0)->GetComponent<engine::Text>();
  EXPECT_EQ(label->text(), game::Traductions::Texte(MuiJeu::kTextePointe));
  EXPECT_EQ(log.Count("Playclang"), 0) << "the start's toggle is silent";
  // This press does change the mode, only without its sound; that is why the next one leads back
  // to pointing.
  u.RetourTirePointe();
  EXPECT_EQ(log.Count("Playclang"), 0) << "within the first second";
  te.RunSeconds(1.1);
  u.RetourTirePointe();
  EXPECT_EQ(image->sprite(), u.texPointe) << "two presses: back to pointing";
  EXPECT_FALSE(MuiJeu::Tire);
  EXPECT_EQ(log.Count("Playclang"), 1);
  u.RetourTirePointe();
  EXPECT_TRUE(MuiJeu::Tire);
  EXPECT_EQ(image->sprite(), u.texTire);
  EXPECT_EQ(label->text(), game::Traductions::Texte(MuiJeu::kTexteTire));
  EXPECT_EQ(log.Count("Playclang"), 2);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

class MuiJeuSons : public MuiJeuJeu {
 protected:
  // The audio system is added before any test loads the scene, on a silent device, so channels
  // report that they play without a sound card.
  MuiJeuSons() { eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent()); }
  engine::AudioChannel& Cling() { return MultiManager::SonsActifs()->ClingSource->channel(); }
};

TEST_F(MuiJeuSons, EachIconOfTheCountDownGoesWithACling) {
  Sur({1, -2}, 0);
  ASSERT_TRUE(MultiManager::SonsActifs()->ClingSource);
  // Stopped before the count-down and after each check, so that a playing channel can only mean a
  // new cling.
  Cling().Stop();
  ui().Redescente(true, 2);
  EXPECT_TRUE(Cling().playing()) << "the first at once";
  Cling().Stop();
  te.RunSeconds(0.75);
  EXPECT_TRUE(Cling().playing()) << "the second 0.7 s later";
  Cling().Stop();
  te.RunSeconds(0.75);
  EXPECT_FALSE(Cling().playing()) << "two icons, two clings";
  EXPECT_TRUE(log.Contains("---- Fin descente ui ----"));
}

}  // namespace
}  // namespace game_test
