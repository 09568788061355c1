// The lobby's own buttons without a server: the click rule, the tabs, the
// home and favourites buttons, the filter and refresh buttons, the removal
// question, the toggles, the nickname entry and the offline seat dialog's
// close through Back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/lobby_fixture.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/player_ui_room.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "room/codes_sieges.h"

namespace game_test {
namespace {

using game::Mui;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;

// Runs each button handler of the lobby scene directly and looks at the screen left in Affichage,
// the click channel, the log and the stored settings. Most tests first pass the opening second,
// since a click stays mute before it.
class NavigationTest : public LobbyFixture {
 protected:
  // The audio system and the Sons template are registered before Ouvre, so the scene finds them
  // when it opens. The template wraps the usual build and puts in a generated clip: 4000 samples
  // at 8000 per second on one channel, so a click lasts half a second and is still playing when a
  // test looks right after the press.
  void SetUp() override {
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    eng().templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
      engine::SceneObject& root = game::SonsTemplate::Build(e, nullptr);
      root.GetComponent<game::SonsManageur>()->ClickClip =
          std::make_shared<const engine::AudioClip>("click", 8000, 1, std::vector<std::int16_t>(4000, 900));
      return root;
    });
    Ouvre(1280, 720);
  }
  // Placement and Progression are static and outlive the test, and the offline test below changes
  // both, so they are put back here for whichever test runs next.
  void TearDown() override {
    Placement::Reset();
    Progression::Mode = 0;
  }

  engine::AudioChannel& Clic() { return ml().Sons->GetComponent<game::SonsManageur>()->ClickSource->channel(); }
  // Presses a button on screen `a` and tells whether the click sounded.
  bool Sonne(A a, const std::function<void()>& appui) {
    // The screen is drawn and the channel stopped before the press, in that order, so a sound
    // found playing afterwards can only come from the press itself and not from an earlier click
    // or from the drawing.
    Dessine(a);
    Clic().Stop();
    appui();
    return Clic().playing();
  }
  // Runs only the time still lacking: with the clock at 0.3 s it runs 0.8 s and ends at 1.1 s.
  // Past 1.05 s it does nothing, so it never asks for a negative duration.
  void ApresLaPremiereSeconde() {
    if (eng().time().timeSinceLevelLoad <= 1.05) te.RunSeconds(1.1 - eng().time().timeSinceLevelLoad);
  }
  // The nickname entry is found by its place in the scene: child 0 of UiNewNom is the input field,
  // whose own child 0 is the hint and child 1 the typed text. Reordering those children in the
  // scene breaks these helpers.
  engine::SceneObject* EntreeNom() { return game::Enfant(ui().UiNewNom, 0); }
  engine::Text* Hint() { return game::Enfant(EntreeNom(), 0)->GetComponent<engine::Text>(); }
  void TapeNom(const std::string& nom) { EntreeNom()->GetComponent<engine::InputField>()->SetText(nom); }
};

TEST_F(NavigationTest, AClickInTheFirstSecondActsSilentlyAndLaterSounds) {
  // The silent half means something only while the level clock is at most 1 s, so the test stops
  // here if opening the scene took longer.
  ASSERT_LE(eng().time().timeSinceLevelLoad, 1);
  EXPECT_FALSE(Sonne(A::Depart, [&] { ui().OnClick_DepartCreer(); }));
  EXPECT_EQ(ui().Affichage, A::Creer);
  ApresLaPremiereSeconde();
  // Sonne draws Depart again before this press, so the second call starts from the same screen as
  // the first and differs only in its time.
  EXPECT_TRUE(Sonne(A::Depart, [&] { ui().OnClick_DepartCreer(); }));
  EXPECT_EQ(ui().Affichage, A::Creer);
}

// Each row draws its own starting screen, so the rows don't depend on each other's result and can
// be reordered. A new handler needs its target screen and whether it clicks; a row with the same
// screen on both sides states that the handler must not navigate.
TEST_F(NavigationTest, EachHandlerLeadsToItsScreenAndTheFiveQuietOnesNeverClick) {
  ApresLaPremiereSeconde();
  struct Cas {
    const char* nom;
    A depuis;
    std::function<void(Mui&)> appui;
    A vers;
    bool clic;
  };
  const Cas cas[] = {
      {"Serveur tab", A::Join, [](Mui& u) { u.OnClick_BoutonCreer(); }, A::Creer, true},
      {"Client tab", A::Creer, [](Mui& u) { u.OnClick_BoutonJoin(); }, A::Join, true},
      {"custom match", A::Depart, [](Mui& u) { u.OnClick_DepartCreer(); }, A::Creer, true},
      {"quick match offline", A::Depart, [](Mui& u) { u.OnClick_DepartRandom(); }, A::MessageDisconnected, true},
      {"favourites", A::Depart, [](Mui& u) { u.On_Click_Favoris(); }, A::Favoris, true},
      {"favourites' Infos", A::Favoris, [](Mui& u) { u.On_Click_FavorisInfos(); }, A::FavorisInfos, true},
      {"filter open", A::Join, [](Mui& u) { u.OnClick_filter(); }, A::Filtrage, true},
      {"filter closed", A::Filtrage, [](Mui& u) { u.OnClick_filter(); }, A::Join, true},
      {"refresh", A::Join, [](Mui& u) { u.OnClick_Refresh(); }, A::Join, true},
      {"removal yes", A::DeconnecteClient, [](Mui& u) { u.OnClick_DeconOui(); }, A::Room, false},
      {"removal no", A::DeconnecteClient, [](Mui& u) { u.OnClick_DeconNon(); }, A::Room, false},
      {"Infos", A::Connexion, [](Mui& u) { u.RetourInfos(); }, A::Connexion, false},
      {"new-room sound", A::Join, [](Mui& u) { u.RetourBoutonSonClient(); }, A::Join, false},
      {"nickname Ok", A::NomInvalide, [](Mui& u) { u.ValideNewName(); }, A::NomInvalide, false},
  };
  for (const Cas& c : cas) {
    // The row's name is printed on failure, because the line number is the same for every row.
    EXPECT_EQ(Sonne(c.depuis, [&] { c.appui(ui()); }), c.clic) << c.nom;
    EXPECT_EQ(ui().Affichage, c.vers) << c.nom;
  }
}

TEST_F(NavigationTest, ATabOnItsOwnScreenDoesNothingAndStaysSilent) {
  ApresLaPremiereSeconde();
  // The tabs are held as member pointers so that one body serves both. The init-capture below
  // gives the lambda an ordinary variable, since a structured binding could not be captured before
  // C++20.
  for (const auto& [ecran, onglet] : {std::pair{A::Creer, &Mui::OnClick_BoutonCreer}, {A::Join, &Mui::OnClick_BoutonJoin}}) {
    SCOPED_TRACE(Mui::Nom(ecran));
    Dessine(ecran);
    // Sonne draws the screen once more after this clearing, which accounts for the single
    // Afficheur line expected. A second line would mean that the tab had redrawn its own screen.
    log.Clear();
    EXPECT_FALSE(Sonne(ecran, [&, onglet = onglet] { (ui().*onglet)(); }));
    EXPECT_EQ(log.Count("Afficheur ==> "), 1) << "only the test's own drawing";
  }
}

TEST_F(NavigationTest, TheFilterButtonSwapsItsLabel) {
  Dessine(A::Join);
  // The same handler opens and closes the filter according to the current screen: from Join it
  // goes to Filtrage and shows text 46, from Filtrage it returns to Join and shows text 59.
  ui().OnClick_filter();
  EXPECT_EQ(Texte(ui().BoutonFiltrer.get()), game::Traductions::Texte(46));
  ui().OnClick_filter();
  EXPECT_EQ(Texte(ui().BoutonFiltrer.get()), game::Traductions::Texte(59));
  // Back from the filter closes it the same way.
  ui().OnClick_filter();
  // Back takes another path than the filter button, so the label is checked again: leaving text 46
  // on the button would announce an open filter over the plain list.
  ui().OnClick_Retour();
  EXPECT_EQ(ui().Affichage, A::Join);
  EXPECT_EQ(Texte(ui().BoutonFiltrer.get()), game::Traductions::Texte(59));
}

TEST_F(NavigationTest, TheRefreshIconTurnsHalfATurnInHalfASecondOnlyWhileTheListShows) {
  // The icon is the button's first child; only this child turns, and its angle is read around z.
  engine::Transform& icone = *ui().BoutonRefresh->transform().GetChild(0);
  Dessine(A::Join);
  ui().OnClick_Refresh();
  te.RunSeconds(0.1);
  // An even turn would cover 180 * 0.1 / 0.5 = 36 degrees by now. The two bounds together require
  // that the turn has begun and that it starts slowly.
  EXPECT_GT(icone.localEulerAngles().z, 0);
  EXPECT_LT(icone.localEulerAngles().z, 20) << "easing in: far behind the even turn's 36 degrees";
  // That makes 0.6 s in all, past the end of the half second, so the icon must have stopped at the
  // half turn and not gone beyond it.
  te.RunSeconds(0.5);
  EXPECT_NEAR(icone.localEulerAngles().z, 180, 0.01f);
  // Started again, then the screen changes: the icon keeps its angle.
  icone.SetLocalEulerAngles({0, 0, 0});
  ui().OnClick_Refresh();
  Dessine(A::Creer);
  // Longer than a whole turn, so an animation still running behind the other screen would have
  // moved the icon away from 0.
  te.RunSeconds(0.6);
  EXPECT_NEAR(icone.localEulerAngles().z, 0, 0.01f);
}

TEST_F(NavigationTest, TheInfosPanelOpensAndItsOkClosesIt) {
  Dessine(A::Connexion);
  // The press goes through the button's own onClick, so the test also covers the scene's link
  // between the button and its handler, which a direct call would skip.
  ui().ButInfos->GetComponent<engine::Button>()->onClick().Invoke();
  ASSERT_TRUE(ui().CanInfos->activeInHierarchy());
  EXPECT_EQ(Texte(game::Enfant(ui().CanInfos, 1)), game::Traductions::Texte(84));
  // Text 81 is looked for inside the panel's text rather than compared with it, so other text may
  // stand around it.
  EXPECT_NE(Texte(game::Enfant(ui().CanInfos, 2)).find(game::Traductions::Texte(81)), std::string::npos);
  game::Enfant(ui().CanInfos, 3)->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_FALSE(ui().CanInfos->activeInHierarchy());
}

TEST_F(NavigationTest, TheNewRoomSoundToggleStoresAndShowsItsIcon) {
  auto icone = [&] { return game::Enfant(ui().BoutonSonsClient, 0)->GetComponent<engine::UiImage>()->sprite(); };
  // The starting value is read, not assumed, and the toggle is pressed twice: both directions are
  // covered whatever the profile held, and the setting ends as it began.
  const bool avant = Progression::SonsClient;
  ui().RetourBoutonSonClient();
  EXPECT_EQ(Progression::SonsClient, !avant);
  EXPECT_TRUE(store().HasKey("soncli"));
  // The icon shows the new state: a setting that was on must now show SonsOff.
  EXPECT_EQ(icone(), avant ? ui().SonsOff : ui().SonsOn);
  ui().RetourBoutonSonClient();
  EXPECT_EQ(Progression::SonsClient, avant);
  EXPECT_EQ(icone(), avant ? ui().SonsOn : ui().SonsOff);
}

TEST_F(NavigationTest, AnInvalidNicknameFlashesInvalideForOneAndAHalfSecondsAndIsNotStored) {
  // A known valid name is set first, so that a refused entry which overwrote it would be seen.
  Progression::ReglePlayerName("Marius");
  Dessine(A::NomInvalide);
  EXPECT_EQ(Hint()->text(), game::Traductions::Texte(76));
  engine::SceneObject* tape = game::Enfant(EntreeNom(), 1);
  // Thai of 15 code points (45 bytes) is one too many.
  for (const std::string nom : {"ABCDEFGHIJKLMNO", "", "a|b", "         ", "ทดสอบชื่อผู้เล่"}) {
    SCOPED_TRACE(nom);
    TapeNom(nom);
    log.Clear();
    ui().ValideNewName();
    EXPECT_TRUE(log.Contains("Verifie nouveau nom: " + nom + " valide False"));
    EXPECT_EQ(Progression::PlayerName, "Marius");
    EXPECT_EQ(ui().Affichage, A::NomInvalide);
    // During the flash the typed text is hidden and the hint takes its place in red. Both must
    // change together, or the two texts would be drawn over each other or none would show.
    EXPECT_FALSE(tape->activeSelf());
    EXPECT_TRUE(Hint()->object().activeSelf());
    EXPECT_TRUE(Hint()->enabled()) << "drawn over the hidden text";
    EXPECT_EQ(Hint()->text(), game::Traductions::Texte(77));
    EXPECT_EQ(Hint()->color(), Mui::kRougeInvalide);
    te.RunSeconds(1.4);
    EXPECT_EQ(Hint()->text(), game::Traductions::Texte(77)) << "still flashing at 1.4 s";
    // The checks at 1.4 s and 1.6 s bracket the 1.5 s flash. Waiting for its end also lets the
    // next name start from an empty field.
    te.RunSeconds(0.2);
    EXPECT_TRUE(tape->activeSelf());
    EXPECT_EQ(EntreeNom()->GetComponent<engine::InputField>()->text(), "");
    EXPECT_FALSE(Hint()->object().activeSelf());
    EXPECT_EQ(Hint()->text(), "");
    EXPECT_EQ(Hint()->color(), Mui::kGrisHint);
  }
}

TEST_F(NavigationTest, AValidNicknameIsStoredAndTheConnectionStartsOver) {
  // Both names sit exactly on the limit. The Thai one takes 42 bytes for its 14 code points, so a
  // limit counted in bytes would refuse it.
  for (const std::string nom : {"ABCDEFGHIJKLMN", "ชื่อผู้เล่นไทย"}) {  // 14 code points each
    SCOPED_TRACE(nom);
    Dessine(A::NomInvalide);
    TapeNom(nom);
    log.Clear();
    ui().ValideNewName();
    EXPECT_TRUE(log.Contains("Verifie nouveau nom: " + nom + " valide True"));
    // The name must reach both the running profile and the settings store; with the first alone it
    // would be lost at the next start.
    EXPECT_EQ(Progression::PlayerName, nom);
    EXPECT_EQ(store().GetString("PlayerName"), nom);
    EXPECT_TRUE(log.Contains("Nom => " + nom)) << "the connection routine checks it again";
  }
}

// In codeOwners each field is a seat, counted from 0: 1 is the owner, -2 a computer, -1 a
// same-screen player and 0 an empty seat. The steps build on each other, so each expected string
// includes the seats filled before it.
TEST_F(NavigationTest, ClosingTheOfflineDialogSeatsAComputerOrASameScreenPlayerOrEmptiesTheSeat) {
  Placement::ModeHorsLigne = true;
  Progression::Mode = 2;
  Progression::Niveau = 6;
  Dessine(A::CreerHorsLigne);
  ui().OnClick_CreateOffline();
  game::NouveauJoueurs& nj = *ui().nj;
  // An empty seat must open NouvelleIa and an occupied one RetrouveIA. The lambda returns nothing,
  // as gtest's ASSERT macros require of the function they stand in.
  auto ouvre = [&](int k, A ecran) {
    ml().OnClick_BoutonEquipe(k);
    ASSERT_EQ(ui().Affichage, ecran);
    ASSERT_EQ(nj.indexNlleIa, k);
  };
  // SetText fills the field and RetourInputNom then makes the dialog take the name in, so the two
  // go together.
  auto nom = [&](const std::string& n) {
    nj.nomInput->SetText(n);
    nj.RetourInputNom();
  };
  ouvre(1, A::NouvelleIa);
  nj.RetourBoutonTypeIa();
  nom("Robot");
  // Back is what confirms the dialog: the seat is written on the way to RoomHorsLigne, and
  // codeOwners goes from all empty after the owner to "1|-2|0|0|0|0".
  ui().OnClick_Retour();
  EXPECT_EQ(ui().Affichage, A::RoomHorsLigne);
  EXPECT_EQ(Placement::codeOwners, "1|-2|0|0|0|0");
  const game::PlayerUIRoom& un = *ui().SiegeUi(1);
  EXPECT_EQ(un._nom, "Robot");
  EXPECT_EQ(un.Affichage, game::TypeSiege::Info);
  EXPECT_EQ(un._boules, nj.indexBoulesIA);
  ouvre(2, A::NouvelleIa);
  nj.RetourBoutonTypeJoueur();
  nom("Fanny");
  ui().OnClick_Retour();
  EXPECT_EQ(Placement::codeOwners, "1|-2|-1|0|0|0");
  EXPECT_EQ(ui().SiegeUi(2)->_nom, "Fanny");
  EXPECT_EQ(ui().SiegeUi(2)->_niv, nj.nouveauNiveau);
  // Nothing chosen and nothing typed: nothing changes.
  ouvre(3, A::NouvelleIa);
  ui().OnClick_Retour();
  EXPECT_EQ(ui().Affichage, A::RoomHorsLigne);
  EXPECT_EQ(Placement::codeOwners, "1|-2|-1|0|0|0");
  EXPECT_EQ(ui().SiegeUi(3)->Affichage, game::TypeSiege::Vide);
  // The computer reopened and unticked: its seat is emptied and forgotten.
  ouvre(1, A::RetrouveIA);
  // The dialog reopened with the computer already chosen, so this press unticks it instead of
  // choosing it.
  nj.RetourBoutonTypeIa();
  ASSERT_FALSE(nj.choixIA || nj.choixJoueur);
  ui().OnClick_Retour();
  EXPECT_EQ(Placement::codeOwners, "1|0|-1|0|0|0");
  EXPECT_EQ(ui().SiegeUi(1)->Affichage, game::TypeSiege::Vide);
  // Emptying the code alone is not enough: the seat's entry in Liste is blanked too, with -1 for
  // the level and the ball set, because 0 is a valid value for both.
  EXPECT_EQ(Placement::Liste[1].nom, "");
  EXPECT_EQ(Placement::Liste[1].niv, -1);
  EXPECT_EQ(Placement::Liste[1].bou, -1);
  // A kind chosen without a ball set: the dialog closes but the seat stays.
  ouvre(3, A::NouvelleIa);
  nj.RetourBoutonTypeIa();
  // The presses don't lead to this state, so it is forced by hand. It shows that a chosen kind
  // alone does not fill a seat.
  nj.indexBoulesIA = -1;
  ui().OnClick_Retour();
  EXPECT_EQ(ui().Affichage, A::RoomHorsLigne);
  EXPECT_EQ(Placement::codeOwners, "1|0|-1|0|0|0");
  nj.indexBoulesIA = 0;
}

}  // namespace
}  // namespace game_test
