// The lobby's screen machine: each screen shows its own widgets and hides
// every other, on a landscape and a portrait screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/can_region.h"
#include "room/messagerie.h"
#include "lobby_fixture.h"

namespace game_test {
namespace {

using game::Mui;
using A = Mui::Affiche;
using Champ = Mui::Widget Mui::*;

// Pairs a widget's scene name with its field in Mui. The field is a pointer to member, so one
// table serves whichever Mui the current scene holds.
struct Nomme {
  const char* nom;
  Champ champ;
};

// Every widget the drawing shows or hides, by its name in the scene.
const Nomme kWidgets[] = {
    {"ButRetour", &Mui::ButRetour},
    {"ButInfos", &Mui::ButInfos},
    {"ButCreer", &Mui::ButCreer},
    {"BoutonPret", &Mui::BoutonPret},
    {"BoutonInfosFavoris", &Mui::BoutonInfosFavoris},
    {"FondTitre", &Mui::FondTitre},
    {"Titre", &Mui::Titre},
    {"TitreRoom", &Mui::TitreRoom},
    {"TitrPretRoom", &Mui::TitrPretRoom},
    {"TitreTimerRoom", &Mui::TitreTimerRoom},
    {"TitreJoueur", &Mui::TitreJoueur},
    {"TitreNiveauJoueur", &Mui::TitreNiveauJoueur},
    {"TitreCoupe", &Mui::TitreCoupe},
    {"ButServer", &Mui::ButServer},
    {"ButJoin", &Mui::ButJoin},
    {"FondMessage", &Mui::FondMessage},
    {"TextMessage", &Mui::TextMessage},
    {"TitreNomPartie", &Mui::TitreNomPartie},
    {"InputNom", &Mui::InputNom},
    {"FondCreer", &Mui::FondCreer},
    {"ImageDecor", &Mui::ImageDecor},
    {"fldecor_droite", &Mui::fldecor_droite},
    {"fldecor_gauche", &Mui::fldecor_gauche},
    {"SliderGrav", &Mui::SliderGrav},
    {"FondGrav", &Mui::FondGrav},
    {"ImageGrav", &Mui::ImageGrav},
    {"ImageMode", &Mui::ImageMode},
    {"TextMode", &Mui::TextMode},
    {"flmode_droite", &Mui::flmode_droite},
    {"flmode_Gauche", &Mui::flmode_Gauche},
    {"FondJoin", &Mui::FondJoin},
    {"ScrollJoin", &Mui::ScrollJoin},
    {"BoutonFiltrer", &Mui::BoutonFiltrer},
    {"BoutonRefresh", &Mui::BoutonRefresh},
    {"BoutonRefreshFavoris", &Mui::BoutonRefreshFavoris},
    {"BoutonSonsClient", &Mui::BoutonSonsClient},
    {"FondEq1", &Mui::FondEq1},
    {"FondEq2", &Mui::FondEq2},
    {"ScrollRoom", &Mui::ScrollRoom},
    {"RoomHorLigne", &Mui::RoomHorLigne},
    {"RoomScrollHorsLigne", &Mui::RoomScrollHorsLigne},
    {"FondDepart", &Mui::FondDepart},
    {"BoutonCreerDepart", &Mui::BoutonCreerDepart},
    {"BoutonRandomDepart", &Mui::BoutonRandomDepart},
    {"FondDecon", &Mui::FondDecon},
    {"TextDecon", &Mui::TextDecon},
    {"ButOuiDecon", &Mui::ButOuiDecon},
    {"ButNonDecon", &Mui::ButNonDecon},
    {"Filtrage", &Mui::Filtrage},
    {"MessageUpdateRoom", &Mui::MessageUpdateRoom},
    {"FondConnecter", &Mui::FondConnecter},
    {"BoutonConnecter", &Mui::BoutonConnecter},
    {"BoutonHorsLigne", &Mui::BoutonHorsLigne},
    {"CreerHorsLigne", &Mui::CreerHorsLigne},
    {"BoutonCommencerHL", &Mui::BoutonCommencerHL},
    {"UiNewNom", &Mui::UiNewNom},
    {"NouveauJoueurs", &Mui::NouveauJoueurs},
    {"CompteurFond", &Mui::CompteurFond},
    {"Compteur", &Mui::Compteur},
    {"CompteurFleche", &Mui::CompteurFleche},
    {"TextPing", &Mui::TextPing},
    {"TitreRegion", &Mui::TitreRegion},
    {"BoutonRegion", &Mui::BoutonRegion},
    {"TitreOuEtesVous", &Mui::TitreOuEtesVous},
    {"FondFavoris", &Mui::FondFavoris},
    {"BoutonFavoris", &Mui::BoutonFavoris},
    {"TitrFavoris", &Mui::TitrFavoris},
    {"CompteurFavoris", &Mui::CompteurFavoris},
    {"FondFavConnect", &Mui::FondFavConnect},
    {"TitreFavConnect", &Mui::TitreFavConnect},
    {"ButFavConnect", &Mui::ButFavConnect},
    {"ScollFriends", &Mui::ScollFriends},
    {"TitrePasDAmis", &Mui::TitrePasDAmis},
    {"FondInfosFavoris", &Mui::FondInfosFavoris},
    {"TextInfosFavoris", &Mui::TextInfosFavoris},
    {"TitreCarton", &Mui::TitreCarton},
    {"ExpliCarton", &Mui::ExpliCarton},
    {"ImageCarton", &Mui::ImageCarton},
    {"TimerCarton", &Mui::TimerCarton},
    {"CanCreer", &Mui::CanCreer},
    {"CanJoin", &Mui::CanJoin},
    {"CanLancement", &Mui::CanLancement},
};

using Noms = std::set<std::string>;

// Joins two groups of names. The left one is taken by value, so the shared constants stay
// unchanged. A name in both groups counts once: kBarre and kEntete both hold FondTitre and can
// still be added together.
Noms operator+(Noms a, const Noms& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// These groups must stay above kEcrans. Objects built at start-up in one source file are built in
// the order they are written, and the table copies the groups while it is being built.
const Noms kRetour{"ButRetour"};
const Noms kEntete{"FondTitre", "TitreJoueur", "TitreNiveauJoueur", "TitreCoupe"};
// The title bar shares its background, FondTitre, with the player's header. A screen with either
// group shows that widget.
const Noms kBarre{"FondTitre", "Titre"};
const Noms kMessage{"FondMessage", "TextMessage"};
const Noms kOnglets{"ButServer", "ButJoin"};
// The gravel picture and its background stay hidden at gravel 0.
const Noms kCreer{"FondCreer", "TitreNomPartie", "InputNom", "ImageDecor", "fldecor_droite", "fldecor_gauche",
                  "SliderGrav", "ImageMode", "TextMode", "flmode_droite", "flmode_Gauche", "ButCreer"};
const Noms kJoin{"FondJoin", "ScrollJoin", "BoutonFiltrer", "BoutonRefresh", "BoutonSonsClient"};
const Noms kDecon{"FondDecon", "TextDecon", "ButOuiDecon", "ButNonDecon"};
const Noms kDepart{"FondDepart", "BoutonCreerDepart", "BoutonRandomDepart"};
// FondEq2 belongs to the offline room alone in this table; the online room screens show FondEq1.
const Noms kHorsLigne{"RoomHorLigne", "RoomScrollHorsLigne", "FondEq2"};

// The expected look of one screen. valeur is cast to Mui::Affiche, which lets the table also hold
// -1, where only the back button shows. message and titre are numbers given to Traductions::Texte,
// and -1 means that the text is not checked.
struct Ecran {
  int valeur;
  Noms visibles;
  int message = -1;  // the message box's text, when the screen sets one
  int titre = -1;    // the title bar's text, when the screen sets one
};

// Online, not in a room, no favourites.
const Ecran kEcrans[] = {
    {0, kRetour + kEntete + kOnglets + kCreer},
    // No room is listed: the message says so.
    {1, kRetour + kEntete + kOnglets + kJoin + Noms{"MessageUpdateRoom"}},
    {2, kRetour + Noms{"TitreTimerRoom", "ScrollRoom", "TitreRoom", "TitrPretRoom", "FondEq1"}},
    {3, kRetour + kBarre + kMessage, 2},
    {4, kRetour + kBarre + kMessage, 1},
    {5, kRetour + kMessage, 70},
    {6, kRetour + kMessage, 71},
    {7, kRetour + kEntete + Noms{"NouveauJoueurs"}},
    {8, kBarre + kEntete + Noms{"ScrollRoom", "FondEq1"}, -1, 88},
    {9, kRetour + kEntete + kDecon},
    {10, kRetour + kEntete + Noms{"NouveauJoueurs"}},
    {11, kRetour + kEntete + kMessage, 47},
    {12, kRetour + kEntete + kDepart +
             Noms{"BoutonFavoris", "FondFavoris", "CompteurFond", "Compteur", "CompteurFleche", "TextPing",
                  "TitreRegion", "BoutonRegion"}},
    {13, kRetour + kMessage, 50},
    {14, kRetour + kMessage},
    {15, kRetour},
    {16, kRetour + kBarre + kMessage, 55},
    {17, kRetour + kBarre + kMessage, 56},
    {18, kRetour + kEntete + kOnglets + Noms{"Filtrage", "BoutonFiltrer", "FondJoin"}},
    {19, kRetour + kBarre + Noms{"ButInfos", "FondConnecter", "BoutonConnecter", "BoutonHorsLigne"}, -1, 87},
    {20, kRetour + Noms{"FondTitre", "TitreJoueur", "CreerHorsLigne"}},
    {21, kRetour + kBarre + kHorsLigne + Noms{"BoutonCommencerHL"}, -1, 67},
    {22, kRetour + kMessage, 69},
    {23, kRetour + kMessage, 73},
    {24, kRetour},
    {25, kRetour + kMessage + Noms{"UiNewNom"}, 75},
    // No favourites: the list, its online title and the remove button go.
    {26, kRetour + Noms{"FondTitre", "TitrFavoris", "CompteurFavoris", "FondFavConnect", "TitrePasDAmis",
                        "BoutonRefreshFavoris", "BoutonInfosFavoris"}},
    {27, kRetour + Noms{"FondTitre", "FondInfosFavoris", "TextInfosFavoris", "TitrFavoris"}},
    {28, kRetour + kEntete},
    {29, kBarre + Noms{"TitreOuEtesVous"}},
    {30, kRetour},
    {-1, kRetour},
};

class MuiTest : public LobbyFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // The scene is loaded afresh for each test and size. The check is an ASSERT because ui() follows
  // the pointer unchecked, and a fatal failure in SetUp keeps the test's body from running.
  void SetUp() override {
    const auto [w, h] = GetParam();
    Ouvre(w, h);
    ASSERT_NE(eng().FindComponent<Mui>(), nullptr);
  }

  // Collects the names of the widgets that can be seen. It asks for activeInHierarchy, so a widget
  // that is on inside a hidden panel counts as hidden.
  Noms Visibles() {
    Noms out;
    for (const Nomme& n : kWidgets) {
      engine::SceneObject* o = (ui().*n.champ).get();
      // A missing widget is skipped here without a failure; the test on the names in the scene is
      // the one that reports it.
      if (o && o->activeInHierarchy()) out.insert(n.nom);
    }
    return out;
  }
};

TEST_P(MuiTest, EveryWidgetIsInTheSceneUnderItsName) {
  for (const Nomme& n : kWidgets) {
    engine::SceneObject* o = (ui().*n.champ).get();
    // Stops at a missing widget, as the next line reads its name.
    ASSERT_NE(o, nullptr) << n.nom;
    EXPECT_EQ(o->name(), n.nom);
  }
}

TEST_P(MuiTest, EachScreenShowsItsSetAndHidesEveryOtherWidget) {
  // The screens are drawn one after the other in the same scene, so each drawing must also hide
  // what the one before it showed. Comparing whole sets catches a widget too many as well as one
  // too few.
  for (const Ecran& e : kEcrans) {
    // Names the screen in the failures of this round, since the sets alone do not tell which one
    // it was.
    SCOPED_TRACE("screen " + std::to_string(e.valeur));
    Dessine(static_cast<A>(e.valeur));
    EXPECT_EQ(Visibles(), e.visibles);
    if (e.message >= 0) {
      EXPECT_EQ(Texte(ui().TextMessage.get()), game::Traductions::Texte(e.message));
    }
    if (e.titre >= 0) {
      EXPECT_EQ(Texte(ui().Titre.get()), game::Traductions::Texte(e.titre));
    }
  }
}

TEST_P(MuiTest, TheSceneOpensOnTheRegionListWithoutAStoredRegionElseOnTheChoice) {
  // The store holds no region at this point, so the first drawing has to ask for one.
  EXPECT_EQ(ui().Affichage, A::Region);
  EXPECT_TRUE(ui().canRegion->object().activeInHierarchy());
  // Must be stored before the scene is loaded again, because the first screen is chosen during the
  // load. Any change after it would come too late for the check below.
  store().SetInt("region", 3);
  Charge();
  EXPECT_EQ(ui().Affichage, A::Connexion);
}

TEST_P(MuiTest, ARegionRowStoresTheRegionAndLeadsToTheChoiceWhoseOfflineButtonLeadsToTheSetUp) {
  // The row's index is the region's number: row 4 reads "Russia", and a click on it stores 4.
  engine::SceneObject* rangee = &ui().canRegion->ContentRegion->transform().GetChild(4)->object();
  ASSERT_NE(rangee, nullptr);
  EXPECT_EQ(Texte(rangee), "Russia");
  rangee->GetComponent<engine::Button>()->onClick().Invoke();
  // The choice must reach both the running game and the store; the store is what lets the next
  // load skip the list.
  EXPECT_EQ(game::Progression::Region, 4);
  EXPECT_EQ(store().GetInt("region"), 4);
  EXPECT_EQ(ui().Affichage, A::Connexion);
  // This goes on from the screen the region click led to, so the test follows a player's path from
  // the list to the offline set-up.
  ui().BoutonHorsLigne->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(game::Placement::ModeHorsLigne);
  EXPECT_EQ(ui().Affichage, A::CreerHorsLigne);
  EXPECT_TRUE(ui().CreerHorsLigne->activeInHierarchy());
}

TEST_P(MuiTest, TheMoveScreenOfflineShowsTheOfflineRoomWithoutBack) {
  // The mode has to be set before the drawing, which picks between the online and the offline room
  // by it. The set expected has neither ButRetour nor BoutonCommencerHL, the button of the offline
  // room's own screen.
  game::Placement::ModeHorsLigne = true;
  Dessine(A::Classe);
  EXPECT_EQ(Visibles(), kBarre + kHorsLigne);
}

TEST_P(MuiTest, TheBackLabelIsSetBackOnTheRoomScreensOnly) {
  const std::string retour = game::Traductions::Texte(3);
  // The second value tells whether the drawing puts the label back. The last two screens must
  // leave it alone, so a label set by other code is still there after they are drawn.
  for (const auto& [ecran, remis] : {std::pair{A::Room, true}, {A::RoomHorsLigne, true}, {A::NouvelleIa, false},
                                     {A::Creer, false}}) {
    SCOPED_TRACE(Mui::Nom(ecran));
    // Another text is put in before each drawing, since a label that already read as expected
    // would prove nothing.
    ui().ButRetour->transform().GetChild(0)->object().GetComponent<engine::Text>()->SetText("Ok");
    Dessine(ecran);
    EXPECT_EQ(Texte(ui().ButRetour.get()), remis ? retour : "Ok");
  }
}

TEST_P(MuiTest, HidingTheRoomPanelOnTheRoomScreenOutsideARoomReportsTheRoomLost) {
  // These two drawings show that changing screens does not write "MasterLeft" by itself, so the
  // line found at the end comes from drawing the room screen. The test never joins a room.
  Dessine(A::Join);
  Dessine(A::Creer);
  EXPECT_FALSE(log.Contains("MasterLeft"));
  Dessine(A::Room);
  EXPECT_TRUE(log.Contains("MasterLeft"));
}

TEST_P(MuiTest, TheTabsTakeTheirSizesByScreen) {
  const float W = eng().screen().size().x, H = eng().screen().size().y;
  // The active tab is larger than the other by 0.01 of the height both ways. On 1280 x 720 it
  // measures 600.4 x 50.4, against 593.2 x 43.2.
  const engine::Vec2 actif{(W - 0.11f * H) / 2, 0.07f * H}, autre{(W - 0.11f * H) / 2 - 0.01f * H, 0.06f * H};
  auto taille = [](const Mui::Widget& w) { return engine::RectTransform::Of(*w).sizeDelta(); };
  // The filter screen counts as part of the join tab, so ButJoin stays the large one there.
  for (const auto& [ecran, serveurActif] : {std::pair{A::Creer, true}, {A::Join, false}, {A::Filtrage, false}}) {
    SCOPED_TRACE(Mui::Nom(ecran));
    Dessine(ecran);
    EXPECT_EQ(taille(ui().ButServer), serveurActif ? actif : autre);
    EXPECT_EQ(taille(ui().ButJoin), serveurActif ? autre : actif);
  }
  Dessine(A::Join);
  // The filter button leaves room for the refresh button beside it on the join screen. The filter
  // screen has no refresh button, and the width grows by 0.14 of the height: from 1085.6 to 1186.4
  // on 1280 x 720.
  EXPECT_EQ(taille(ui().BoutonFiltrer), (engine::Vec2{W - 0.27f * H, 0.07f * H}));
  Dessine(A::Filtrage);
  EXPECT_EQ(taille(ui().BoutonFiltrer), (engine::Vec2{W - 0.13f * H, 0.07f * H}));
  EXPECT_EQ(Texte(ui().BoutonFiltrer.get()), game::Traductions::Texte(46));
}

// The region's name comes from the connected service (see the connection's
// tests): with no connection the title is empty.
TEST_P(MuiTest, TheHomeScreenEmptiesTheSeatCodesAndTheRegionTitleOffline) {
  // The codes and the title start with something in them, so the checks see the drawing empty them
  // and not just find them empty.
  game::Placement::codeOwners = "1|2|0|0|0|0";
  game::Placement::codeEquipe = "1|2|0|0|0|0";
  game::Progression::Region = 2;
  ui().TitreRegion->GetComponent<engine::Text>()->SetText("USA (East)");
  Dessine(A::Depart);
  EXPECT_EQ(game::Placement::codeOwners, "0|0|0|0|0|0");
  EXPECT_EQ(game::Placement::codeEquipe, "0|0|0|0|0|0");
  EXPECT_EQ(Texte(ui().TitreRegion.get()), "");
  // The logged line ends after the space, with no region name following it.
  EXPECT_TRUE(log.Contains("TITRE  CODE REGION "));
}

TEST_P(MuiTest, TheProgressOverlaysAreHiddenByEveryDrawing) {
  // Switched on by hand, so that only the drawing can have hidden them.
  for (const Mui::Widget* w : {&ui().CanCreer, &ui().CanJoin, &ui().CanLancement}) (*w)->SetActive(true);
  Dessine(A::Connexion);
  for (const Mui::Widget* w : {&ui().CanCreer, &ui().CanJoin, &ui().CanLancement})
    EXPECT_FALSE((*w)->activeInHierarchy());
}

TEST_P(MuiTest, TheLeaveWatchEndsAtOnceOutsideARoomAndShowsHomeOnlyFromARoomScreenOnline) {
  // A screen, whether the game is offline, and whether home must follow. The four room screens
  // lead home when online. Room offline stays as it is, and so does Creer, which is not a room
  // screen.
  for (const auto& [ecran, horsLigne, accueil] :
       {std::tuple{A::Room, false, true}, {A::Classe, false, true}, {A::NouvelleIa, false, true},
        {A::RetrouveIA, false, true}, {A::Room, true, false}, {A::Creer, false, false}}) {
    SCOPED_TRACE(std::string(Mui::Nom(ecran)) + (horsLigne ? " offline" : " online"));
    // Set on each round, as the mode is static and would carry over from the case before.
    game::Placement::ModeHorsLigne = horsLigne;
    Dessine(ecran);
    ui().StartWaitLeave();
    // No room has been joined, so the watch has nothing to wait for and must finish within two
    // steps.
    te.Step(2);
    EXPECT_EQ(ui().Affichage, accueil ? A::Depart : ecran);
  }
}

TEST_P(MuiTest, BackOutsideARoomLeadsToTheScreenBefore) {
  // The way back depends on the current screen and not on the path taken: FavorisInfos is drawn
  // right after a return to Connexion and still leads to Favoris. The last pair shows that on the
  // room screen the click by itself leaves the screen unchanged.
  const std::pair<A, A> kRetours[] = {
      {A::MessageDisconnected, A::Connexion}, {A::MessageWLAN, A::Connexion},     {A::NomInvalide, A::Connexion},
      {A::MessageConnecteServer, A::Connexion}, {A::MessageConnecteReseau, A::Connexion}, {A::Depart, A::Connexion},
      {A::CreerHorsLigne, A::Connexion},       {A::FavorisInfos, A::Favoris},     {A::Creer, A::Depart},
      {A::Join, A::Depart},                    {A::MessageClientDeconnected, A::Depart},
      {A::MessageRoomTimeoutServer, A::Depart}, {A::MessageRoomTimeoutClient, A::Depart}, {A::Favoris, A::Depart},
      {A::Room, A::Room}};
  for (const auto& [depuis, vers] : kRetours) {
    SCOPED_TRACE(Mui::Nom(depuis));
    // Draws the starting screen anew for each pair, because the click before it has changed the
    // current screen.
    Dessine(depuis);
    ui().ButRetour->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(ui().Affichage, vers);
  }
}

TEST_P(MuiTest, BackFromTheOfflineRoomDropsItsSeatWidgets) {
  // One seat widget is made by hand under the offline room's content and entered in BoutonsEquipe,
  // as a room with one seat would have.
  engine::SceneObject& siege = eng().CreateObject("PlayerUIRoom", ui().RoomContentHorsLigne.get());
  ml().BoutonsEquipe = {&siege};
  Dessine(A::RoomHorsLigne);
  ui().OnClick_Retour();
  // Both must be emptied together: the list holds plain pointers, and an entry left behind would
  // point to a widget that is gone. No step runs in between, so the child has to leave at once.
  EXPECT_EQ(ui().RoomContentHorsLigne->transform().childCount(), 0);
  EXPECT_TRUE(ml().BoutonsEquipe.empty());
  EXPECT_EQ(ui().Affichage, A::CreerHorsLigne);
}

TEST_P(MuiTest, BackFromTheChoiceLeavesForTheMenuOnce) {
  // An empty scene under the menu's number gives the change of scene somewhere to go without
  // loading the real menu.
  eng().scenes().Register(Mui::kMenu, "menu", [](engine::Engine&) {});
  Dessine(A::Connexion);
  ui().OnClick_Retour();
  // The button is switched off straight after the first press, so a second press during the wait
  // cannot start the change again.
  EXPECT_FALSE(ui().ButRetour->GetComponent<engine::Button>()->interactable());
  // The menu does not open within the call, so the engine is run until its scene is active, up to
  // the limit given.
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == Mui::kMenu; }, 60));
}

TEST_P(MuiTest, TheLobbyTextsAreInstalledAndTheRoomTimeOutStartsUnset) {
  EXPECT_EQ(game::Traductions::Texte(105), "Ou etes vous ?");
  // The time-out is an optional, and no value means that none has been set.
  EXPECT_FALSE(ui().timerRoomFin.has_value());
}

TEST_P(MuiTest, TheMessengerReadsAndSetsTheScreensRoomTimeOut) {
  game::Messagerie* m = eng().FindComponent<game::Messagerie>();
  ASSERT_NE(m, nullptr);
  // Both hooks must be filled in before they are called below: one reads the screen's time-out and
  // the other sets it.
  ASSERT_TRUE(m->lobby.timerRoomFin && m->lobby.RegleTimerRoomFin);
  EXPECT_EQ(m->lobby.timerRoomFin(), std::nullopt);
  // A value far below zero, close to the lowest 32-bit integer, must pass through unchanged. It
  // shows that a negative time is a real time and that only an empty optional means unset.
  m->lobby.RegleTimerRoomFin(-2147480000);
  EXPECT_EQ(ui().timerRoomFin, -2147480000);
  // Read back through the messenger as well, which shows that its hook looks at the screen's
  // current value and not at one kept from earlier.
  EXPECT_EQ(m->lobby.timerRoomFin(), -2147480000);
}

// Turns the size into a suffix such as "720x1280", so a failing test shows on which screen it ran.
std::string NomDeTaille(const ::testing::TestParamInfo<std::tuple<int, int>>& t) {
  return std::to_string(std::get<0>(t.param)) + "x" + std::to_string(std::get<1>(t.param));
}

// Each TEST_P above runs on both sizes, a screen and the same one turned upright, so expected
// sizes must be worked out from the screen and not written as fixed numbers.
INSTANTIATE_TEST_SUITE_P(Ecrans, MuiTest, ::testing::Values(std::tuple{1280, 720}, std::tuple{720, 1280}),
                         NomDeTaille);

}  // namespace
}  // namespace game_test
