// The seat dialog on the lobby scene: its defaults when it opens, the
// selection of its blocks with the Back labels they give, the ball-set
// cycle, and the gauge sliders' display in game time.
#include "lobby/nouveau_joueurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "lobby_fixture.h"
#include "lobby/sieges_ecran.h"
#include "play/widgets.h"
#include "room/placement.h"

namespace game_test {
namespace {

using game::Mui;
using game::NouveauJoueurs;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;
using Bloc = NouveauJoueurs::Bloc;

// Drives the dialog mostly through its own handlers and sliders, on a scene whose owner has level
// 7 and tir and pointe gauges of 0.35 and 0.5. Those numbers come back below wherever the owner's
// values are expected.
class NouveauJoueursTest : public LobbyFixture {
 protected:
  // The scene reloads the profile: the owner's values come after.
  void SetUp() override {
    Ouvre(1280, 720);
    Progression::Niveau = 7;
    Progression::JaugeTir = 0.35f;
    Progression::JaugePointe = 0.5f;
  }
  void TearDown() override { Placement::Reset(); }

  NouveauJoueurs& nj() { return *ui().nj; }
  // The dialog opened on an empty seat.
  void OuvreVide(int siege = 1) {
    nj().indexNlleIa = siege;
    Dessine(A::NouvelleIa);
  }
  std::string Retour() { return Texte(ui().ButRetour.get()); }
  // Uses activeInHierarchy, so a widget under a hidden parent counts as hidden; a missing widget
  // does too.
  static bool Montre(const NouveauJoueurs::Widget& w) { return w && w->activeInHierarchy(); }
  static engine::Slider& Curseur(const NouveauJoueurs::Widget& w) { return *w->GetComponent<engine::Slider>(); }
  // A block is ticked when the image on its button's first child is the CheckOn sprite.
  bool Coche(const NouveauJoueurs::Widget& bouton) {
    const auto* image = game::Enfant(bouton, 0)->GetComponent<engine::UiImage>();
    return image->sprite() == ui().CheckOn;
  }
};

TEST_F(NouveauJoueursTest, OpeningAnEmptySeatSelectsNothingWithSetZeroGaugesAndTheOwnersLevel) {
  // Sets other than 0 are put in first, so that the gauges of set 0 expected below cannot come
  // from the buttons' own sets.
  nj().indexBoulesIA = 3;
  nj().indexBoulesJoueur = 2;
  OuvreVide();
  EXPECT_TRUE(Montre(ui().NouveauJoueurs));
  EXPECT_TRUE(Montre(nj().FondMemeEcran));
  EXPECT_FALSE(nj().choixIA);
  EXPECT_FALSE(nj().choixJoueur);
  EXPECT_EQ(nj().NouveauNom, "");
  // The buttons keep their sets, the gauges are set 0's until a block is chosen.
  EXPECT_EQ(Texte(nj().boutonStyleNewIa.get()), game::Traductions::Texte(21));
  // The names of the sets start at text 18, so set 2 reads text 20 and set 3 text 21.
  EXPECT_EQ(Texte(nj().boutonStyleMemeEcran.get()), game::Traductions::Texte(20));
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, 0.2f);
  EXPECT_FLOAT_EQ(nj().NlleJaugePointe, 0.92f);
  // The owner's level is both the maximum and the starting value of the slider.
  EXPECT_FLOAT_EQ(Curseur(nj().slNivIa).maxValue(), 7);
  EXPECT_FLOAT_EQ(Curseur(nj().slNivIa).value(), 7);
  for (Bloc b : {Bloc::MemeEcran, Bloc::Ia, Bloc::Reserve}) EXPECT_FALSE(nj().Couvert(b));
  // The list holds pointers, so the widgets are examined in place and not copied.
  for (const auto* w : {&nj().SlTireME, &nj().SlPointeME, &nj().slTireIa, &nj().slPointeIA, &nj().textTireME})
    EXPECT_FALSE(Montre(*w)) << (*w)->name();
  EXPECT_TRUE(Montre(nj().textDescoME));
  EXPECT_TRUE(Montre(nj().slNivIa));
  // Leaving for the room closes it.
  Dessine(A::Room);
  EXPECT_FALSE(Montre(nj().FondMemeEcran));
  EXPECT_FALSE(Montre(nj().VoileNewIa));
}

TEST_F(NouveauJoueursTest, ItOpensAndClosesOnItsFiveScreensOnly) {
  OuvreVide();
  for (A a : {A::Favoris, A::Depart, A::Join, A::Classe}) {
    SCOPED_TRACE(Mui::Nom(a));
    // The screen is set directly, without Dessine, so that only the call to Affiche can open or
    // close the dialog. On these four screens even a request to close leaves it open.
    ui().Affichage = a;
    nj().Affiche(false);
    EXPECT_TRUE(nj().FondMemeEcran->activeSelf());
  }
  for (A a : {A::Room, A::NouvelleIa, A::RetrouveIA, A::RoomHorsLigne, A::RetrouveReserve}) {
    SCOPED_TRACE(Mui::Nom(a));
    ui().Affichage = a;
    // Opened and closed on each screen in turn, so every pass proves both directions whatever the
    // one before left.
    nj().Affiche(true);
    EXPECT_TRUE(nj().FondMemeEcran->activeSelf());
    nj().Affiche(false);
    EXPECT_FALSE(nj().FondMemeEcran->activeSelf());
  }
  ui().Affichage = A::Favoris;
  // The loop above left the dialog closed, so this checks the other half of the rule: a request to
  // open has no effect on a screen outside the five.
  nj().Affiche(true);
  EXPECT_FALSE(nj().FondMemeEcran->activeSelf());
}

TEST_F(NouveauJoueursTest, DefaultNamesCountTheSeatsOfTheirKindAndATypedNameWins) {
  struct Cas {
    const char* owners;
    bool ia;
    const char* tape;
    std::string nom;
  };
  const std::string joueur = game::Traductions::Texte(38);
  // The number is the count of seats with the same code in codeOwners: "1|-2|-2|-1|0|0" holds two
  // -2, hence "IA 2". The other kind and the owner's 1 don't count.
  const Cas cas[] = {
      {"1|0|0|0|0|0", true, "", "IA 0"},
      {"1|-2|0|0|0|0", true, "", "IA 1"},
      {"1|-2|-2|-1|0|0", true, "", "IA 2"},
      {"1|0|0|0|0|0", false, "", joueur + "0"},
      {"1|-1|-2|-1|0|0", false, "", joueur + "2"},
      {"1|-2|0|0|0|0", true, "Fanny", "Fanny"},
      {"1|0|0|0|0|0", false, "นิด", "นิด"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.owners);
    Placement::codeOwners = c.owners;
    OuvreVide(3);
    // The text is put in before the kind is chosen, since choosing the kind is what settles
    // between the typed name and the default. An empty text also wipes what the previous case
    // typed.
    nj().nomInput->SetText(c.tape);
    c.ia ? nj().RetourBoutonTypeIa() : nj().RetourBoutonTypeJoueur();
    EXPECT_EQ(nj().NouveauNom, c.nom);
    // The default stands as the placeholder; a typed name leaves it alone.
    EXPECT_EQ(nj().nomInputDefault->text(), std::string(c.tape).empty() ? c.nom : "");
  }
}

TEST_F(NouveauJoueursTest, TheSelectionRulesAndTheBackLabelsTheyLeave) {
  enum Geste { Ia, Joueur, Niveau, BoulesIa, BoulesJoueur };
  struct Cas {
    const char* nom;
    std::vector<Geste> gestes;
    bool ia, joueur;
    int retour;  // the Back button's text
    bool iaCouvert, joueurCouvert;
  };
  // Pressing the chosen block again clears the choice, and pressing the other one moves it over,
  // so both are never chosen together. The Back text follows the last gesture: 58 with nothing
  // chosen, 46 after a block press, 3 after a change of level or set.
  const Cas cas[] = {
      {"computer", {Ia}, true, false, 46, false, true},
      {"same screen", {Joueur}, false, true, 46, true, false},
      {"computer twice", {Ia, Ia}, false, false, 58, false, false},
      {"same screen twice", {Joueur, Joueur}, false, false, 58, false, false},
      {"one then the other", {Ia, Joueur}, false, true, 46, true, false},
      {"back and forth", {Joueur, Ia, Ia}, false, false, 58, false, false},
      {"the level slider picks the computer", {Joueur, Niveau}, true, false, 3, false, true},
      {"a computer set press keeps the same screen", {Joueur, BoulesIa}, false, true, 3, true, false},
      {"a same-screen set press keeps the computer", {Ia, BoulesJoueur}, true, false, 3, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Opening again clears the selection, so each case starts with neither block chosen.
    OuvreVide();
    for (Geste g : c.gestes) switch (g) {
        case Ia: nj().RetourBoutonTypeIa(); break;
        case Joueur: nj().RetourBoutonTypeJoueur(); break;
        // The slider opens at 7, so 4 is a real change and reaches the dialog, which then chooses
        // the computer even over a same-screen player.
        case Niveau: Curseur(nj().slNivIa).SetValue(4); break;
        case BoulesIa: nj().ChoixBoulesIA(); break;
        case BoulesJoueur: nj().ChoixBoulesJoueur(); break;
      }
    EXPECT_EQ(nj().choixIA, c.ia);
    EXPECT_EQ(nj().choixJoueur, c.joueur);
    EXPECT_EQ(Retour(), game::Traductions::Texte(c.retour));
    // The block left out is the one covered, so the two covers are the reverse of the two choices,
    // and both are off when nothing is chosen.
    EXPECT_EQ(nj().Couvert(Bloc::Ia), c.iaCouvert);
    EXPECT_EQ(nj().Couvert(Bloc::MemeEcran), c.joueurCouvert);
    EXPECT_EQ(Montre(nj().VoileNewIa), c.iaCouvert);
    EXPECT_EQ(Montre(nj().VoileMemeEcran), c.joueurCouvert);
    EXPECT_EQ(Coche(nj().BoutonNewIa), c.ia);
    EXPECT_EQ(Coche(nj().BoutonMemeEcran), c.joueur);
    // A chosen block covers the reservation row.
    EXPECT_EQ(nj().Couvert(Bloc::Reserve), c.ia || c.joueur);
  }
}

TEST_F(NouveauJoueursTest, LevelsFollowTheSliderForTheComputerAndTheOwnerForTheSameScreen) {
  OuvreVide();
  nj().RetourBoutonTypeIa();
  EXPECT_EQ(nj().nouveauNiveau, 7);
  // The slider alone updates both the level kept and the text beneath it.
  Curseur(nj().slNivIa).SetValue(3);
  EXPECT_EQ(nj().nouveauNiveau, 3);
  EXPECT_EQ(Texte(nj().textDescroIa.get()), game::Traductions::Texte(33) + " 3");
  // The slider stops at the owner's highest level.
  Curseur(nj().slNivIa).SetValue(12);
  EXPECT_EQ(nj().nouveauNiveau, 7);
  // Level 2 is set first so that the two sources differ: the 7 found after the change of block can
  // only be the owner's.
  Curseur(nj().slNivIa).SetValue(2);
  nj().RetourBoutonTypeJoueur();
  EXPECT_EQ(nj().nouveauNiveau, 7);
}

TEST_F(NouveauJoueursTest, AnOwnerAtLevelZeroAddsComputersOfLevelZeroOnly) {
  Progression::Niveau = 0;
  OuvreVide();
  nj().RetourBoutonTypeIa();
  // With the maximum at 0 the slider has a single position, so the value asked for is brought back
  // to 0.
  Curseur(nj().slNivIa).SetValue(5);
  EXPECT_EQ(Curseur(nj().slNivIa).value(), 0);
  EXPECT_EQ(nj().nouveauNiveau, 0);
}

TEST_F(NouveauJoueursTest, TheComputerSetButtonCyclesItsSetsNamesAndGauges) {
  OuvreVide();
  nj().RetourBoutonTypeIa();
  struct Pas {
    int boules;
    float tir, pointe;
  };
  // The computer stays selected: its button's column, the owner's gauges for set 4.
  const Pas pas[] = {{1, 0.2f, 0.6f}, {2, 0.6f, 0.2f}, {3, 0.8f, 0.8f}, {4, 0.35f, 0.5f}, {0, 0.2f, 0.2f}};
  for (const Pas& p : pas) {
    nj().ChoixBoulesIA();
    SCOPED_TRACE(p.boules);
    EXPECT_EQ(nj().indexBoulesIA, p.boules);
    EXPECT_EQ(Texte(nj().boutonStyleNewIa.get()), game::Traductions::Texte(18 + p.boules));
    EXPECT_FLOAT_EQ(nj().NlleJaugeTir, p.tir);
    EXPECT_FLOAT_EQ(nj().NlleJaugePointe, p.pointe);
    // The gauges of sets 0 to 3 are fixed, so their sliders only display them; set 4 alone lets
    // the player move them.
    EXPECT_EQ(Curseur(nj().slTireIa).interactable(), p.boules == 4);
    EXPECT_TRUE(nj().choixIA);
  }
  // Each block keeps its own set, so five presses on one button must leave the other at 0.
  EXPECT_EQ(nj().indexBoulesJoueur, 0);
}

TEST_F(NouveauJoueursTest, TheTunableSetTakesTheOwnersGaugesByWhereItIsRead) {
  struct Cas {
    const char* nom;
    bool selectionneIa;  // the block selected once its button shows set 4
    bool boutonIa;       // the button pressed up to set 4
    float tir, pointe;
  };
  // Set 4 takes tir from the owner, 0.35, in both columns. Pointe depends on where it is read: 0.5
  // when the chosen computer's own button is pressed, 0.95 from the selection column. In the third
  // case the computer is still on set 0, so its selection gauges, 0.2 and 0.92, remain.
  const Cas cas[] = {
      {"computer selected, its button", true, true, 0.35f, 0.5f},
      {"same screen selected, its button", false, false, 0.35f, 0.95f},
      // The other block's button: the selection gives the gauges back.
      {"computer selected, same-screen button", true, false, 0.2f, 0.92f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The dialog keeps its sets from one opening to the next. Without this reset the four presses
    // would start from the last case's set and miss set 4.
    nj().indexBoulesIA = nj().indexBoulesJoueur = 0;
    OuvreVide();
    c.selectionneIa ? nj().RetourBoutonTypeIa() : nj().RetourBoutonTypeJoueur();
    for (int k = 0; k < 4; ++k) c.boutonIa ? nj().ChoixBoulesIA() : nj().ChoixBoulesJoueur();
    EXPECT_FLOAT_EQ(nj().NlleJaugeTir, c.tir);
    EXPECT_FLOAT_EQ(nj().NlleJaugePointe, c.pointe);
  }
  // Selecting the computer while it shows set 4: the selection column.
  nj().indexBoulesIA = 4;
  OuvreVide();
  nj().RetourBoutonTypeIa();
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, 0.35f);
  EXPECT_FLOAT_EQ(nj().NlleJaugePointe, 0.95f);
}

TEST_F(NouveauJoueursTest, TheSlidersStoreTheirBlocksGaugesInHundredths) {
  OuvreVide();
  nj().RetourBoutonTypeIa();
  for (int k = 0; k < 4; ++k) nj().ChoixBoulesIA();
  // The set button moves the sliders for 0.3 s, so the test waits before placing them by hand.
  te.RunSeconds(0.5);
  // Values are cut, not rounded: 0.456 gives 0.45 and 0.999 gives 0.99, so a gauge never exceeds
  // what the slider shows.
  Curseur(nj().slTireIa).SetValue(0.456f);
  Curseur(nj().slPointeIA).SetValue(0.999f);
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, 0.45f);
  EXPECT_FLOAT_EQ(nj().NlleJaugePointe, 0.99f);
  // The same-screen sliders never give their values to the computer chosen.
  Curseur(nj().SlTireME).SetValue(0.7f);
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, 0.45f);
}

TEST_F(NouveauJoueursTest, TheSetButtonAnimatesTheSlidersToItsColumn) {
  OuvreVide();
  // No block is chosen here: a set button moves its own block's sliders without any selection.
  nj().ChoixBoulesJoueur();
  te.Step();
  // From where the sliders stand, slowly at first.
  EXPECT_LT(Curseur(nj().SlTireME).value(), 0.01f);
  te.RunSeconds(0.35);
  EXPECT_FLOAT_EQ(Curseur(nj().SlTireME).value(), 0.2f);
  EXPECT_FLOAT_EQ(Curseur(nj().SlPointeME).value(), 0.6f);
  // Set 2 crosses the two: both move together, slowly at first, and arrive in 0.3 s.
  nj().ChoixBoulesJoueur();
  te.Step(2);
  // The bound is 5% of the way from 0.2 to 0.6, that is 0.22, which holds only if the move starts
  // slowly.
  EXPECT_LT(Curseur(nj().SlTireME).value(), 0.2f + 0.05f * 0.4f);
  te.RunSeconds(0.1);
  const float tir = Curseur(nj().SlTireME).value(), pointe = Curseur(nj().SlPointeME).value();
  EXPECT_GT(tir, 0.2f);
  EXPECT_LT(tir, 0.6f);
  // Both sliders share the same progress f, one at 0.2 + 0.4 f and the other at 0.6 - 0.4 f, so
  // their sum stays 0.8 throughout. Separate timings would break it.
  EXPECT_NEAR(tir + pointe, 0.8f, 1e-5f);
  te.RunSeconds(0.2);
  EXPECT_FLOAT_EQ(Curseur(nj().SlTireME).value(), 0.6f);
  EXPECT_FLOAT_EQ(Curseur(nj().SlPointeME).value(), 0.2f);
}

TEST_F(NouveauJoueursTest, TheSlidersHideThreeSecondsAfterTheLastPressAndFourAfterTheLastMove) {
  struct Cas {
    const char* nom;
    bool ia;
    std::vector<std::pair<double, bool>> gestes;  // (game time, a slider move rather than a press)
    double cache;                                 // when the sliders go
  };
  // The delay counts from the last gesture and depends on its kind: a press at 0 then a move at
  // 1.5 gives 1.5 + 4 = 5.5. A move at 0 alone would last until 4, but the press at 0.5 replaces
  // it and ends at 3.5.
  const Cas cas[] = {
      {"one press", true, {{0, false}}, 3},
      {"one press, same screen", false, {{0, false}}, 3},
      {"two presses", true, {{0, false}, {1, false}}, 4},
      {"a press then a move", false, {{0, false}, {1.5, true}}, 5.5},
      // The latest one wins, even when it ends sooner.
      {"a move then a press", true, {{0, true}, {0.5, false}}, 3.5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    OuvreVide();
    // The level clock keeps running from one case to the next, so the times of a case are counted
    // from its own start.
    const double t0 = eng().time().timeSinceLevelLoad;
    // Runs up to a moment of the case instead of for a duration, so the steps already taken don't
    // add up into an error.
    auto at = [&](double t) { te.RunSeconds(t0 + t - eng().time().timeSinceLevelLoad); };
    for (const auto& [t, move] : c.gestes) {
      at(t);
      if (move) {
        // The argument tells which slider moved: 2 stands for the computer's side here and 0 for
        // the same-screen one.
        nj().SliderBoulesChange(c.ia ? 2 : 0);
      } else {
        c.ia ? nj().ChoixBoulesIA() : nj().ChoixBoulesJoueur();
      }
    }
    te.Step();
    const auto& curseur = c.ia ? nj().slTireIa : nj().SlTireME;
    const auto& autre = c.ia ? nj().slNivIa : nj().textDescoME;
    EXPECT_TRUE(Montre(curseur));
    EXPECT_FALSE(Montre(autre));
    // Looking 0.1 s before and after the deadline leaves room for the length of a frame.
    at(c.cache - 0.1);
    EXPECT_TRUE(Montre(curseur));
    at(c.cache + 0.1);
    EXPECT_FALSE(Montre(curseur));
    EXPECT_TRUE(Montre(autre));
    // For the computer the level text comes back along with the level slider; the same-screen
    // block has no such pair, so the check passes by itself.
    EXPECT_TRUE(!c.ia || Montre(nj().textDescroIa));
  }
}

TEST_F(NouveauJoueursTest, AComputerSeatOfflineOpensWithItsNameLevelAndSet) {
  Placement::ModeHorsLigne = true;
  Progression::Mode = 0;
  Dessine(A::CreerHorsLigne);
  ui().OnClick_CreateOffline();
  // The seat is given its owner code and its texts before the screen is drawn, because the dialog
  // reads the seat when it opens.
  ml().SetOwnerHorsligne(1, -2, false);
  ml().Siege(1)->SetTextesHorsligne({.nom = "Escartefigue", .niv = 5, .bou = 2, .j1 = 0.6f, .j2 = 0.2f});
  nj().indexNlleIa = 1;
  Dessine(A::RetrouveIA);
  EXPECT_TRUE(nj().choixIA);
  EXPECT_EQ(nj().NouveauNom, "Escartefigue");
  EXPECT_EQ(nj().nomInput->text(), "Escartefigue");
  EXPECT_EQ(nj().nouveauNiveau, 5);
  EXPECT_EQ(nj().indexBoulesIA, 2);
  EXPECT_EQ(Texte(nj().boutonStyleNewIa.get()), game::Traductions::Texte(20));
  // These are the selection gauges of set 2, not the 0.6 and 0.2 handed to the seat: reopening a
  // fixed set takes its gauges from the set number.
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, 0.4f);
  EXPECT_FLOAT_EQ(nj().NlleJaugePointe, 0.96f);
  EXPECT_EQ(Retour(), game::Traductions::Texte(46));
  // Offline there is no reservation row.
  for (const auto* w : {&nj().FondReserve, &nj().CheckReserve, &nj().ButReserve}) EXPECT_FALSE(Montre(*w));
  Progression::Mode = 0;
}

TEST_F(NouveauJoueursTest, AComputerOrSameScreenSeatOnlineOpensFromItsEntryInTheSeatList) {
  struct Cas {
    int owner, niv, bou;
    bool ia;
    int niveau;  // the level the dialog keeps
  };
  // A same-screen player always plays at the owner's level.
  for (const Cas& c : {Cas{-2, 4, 3, true, 4}, Cas{-1, 4, 1, false, 7}, Cas{-2, 11, 0, true, 7}}) {
    SCOPED_TRACE(c.owner);
    // Four entries are enough for seat 2 to exist while seat 9, used at the end, lies outside the
    // list.
    Placement::Liste.assign(4, game::JoueurVide());
    Placement::Liste[2] = game::Mjoueur{.nom = "Robot", .niv = c.niv, .bou = c.bou, .owner = c.owner};
    nj().indexNlleIa = 2;
    Dessine(A::RetrouveIA);
    EXPECT_EQ(nj().choixIA, c.ia);
    EXPECT_EQ(nj().choixJoueur, !c.ia);
    EXPECT_EQ(nj().NouveauNom, "Robot");
    EXPECT_EQ(nj().nouveauNiveau, c.niveau);
    // Both blocks receive the seat's set, not just the chosen one, so switching kind in the dialog
    // keeps the same set.
    EXPECT_EQ(nj().indexBoulesIA, c.bou);
    EXPECT_EQ(nj().indexBoulesJoueur, c.bou);
    EXPECT_EQ(Texte(nj().boutonStyleMemeEcran.get()), game::Traductions::Texte(18 + c.bou));
    // The text follows the level in the list, capped at 7, even for the same-screen player: that
    // case shows 4 here while the dialog keeps 7.
    EXPECT_EQ(Texte(nj().textDescroIa.get()),
              game::Traductions::Texte(33) + " " + std::to_string(std::min(c.niv, 7)));
    EXPECT_EQ(Retour(), game::Traductions::Texte(46));
    EXPECT_TRUE(Montre(nj().FondReserve));
  }
  // A seat outside the list opens on nothing, with an error.
  nj().indexNlleIa = 9;
  Dessine(A::RetrouveIA);
  EXPECT_TRUE(log.Contains("hors liste"));
}

}  // namespace
}  // namespace game_test
