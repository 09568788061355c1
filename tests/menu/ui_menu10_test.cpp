// The games-service page against our local games service with scripted
// answers, through the menu's frame loop: each state as the page draws it,
// loading and posting the solo level, the two failures and their waits,
// signing out, the stay-signed-in box, the information panel, and the page
// shown again during a failure's wait.
#include "menu/ui_menu10.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/services/local_games_service.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu_fixture.h"
#include "play/widgets.h"
#include "profile/social_handeler.h"
#include "profile/social_settings.h"

namespace game_test {
namespace {

using engine::LocalGamesService;
using game::MenuPrincipal;
using game::Progression;
using game::UiMenu10;
using Request = LocalGamesService::Request;

// Tests act through page clicks and the service's scripted answers, then read two things: the
// page's static fields (etat, lastEtats, MenuNom, MenuNiv) and what its slots show. Lance must
// come first, since it creates the service and opens the menu; Social then reaches the page.
class UiMenu10Test : public MenuFixture {
 protected:
  // These fields are static, so they would carry the state, player and level of one test into the
  // next. The constructor puts back the signed-out values before the menu exists; -2 is also the
  // level that signing out leaves.
  UiMenu10Test() {
    UiMenu10::etat = UiMenu10::Disconnected;
    UiMenu10::lastEtats = UiMenu10::Disconnected;
    UiMenu10::MenuNom.clear();
    UiMenu10::MenuImage.reset();
    UiMenu10::MenuNiv = -2;
  }

  // Our service (switched on or off), the local highest level, and a solo
  // score already on the service when `enLigne` is given; then the menu.
  void Lance(int local, std::optional<int> enLigne = std::nullopt, bool allume = true) {
    // The switch is set on the settings before the service is created from them, and the service
    // is added before Ouvre so that it is in place when the menu starts.
    auto reglages = settings.LocalService(dataFolder());
    reglages.switchedOn = allume;
    service = &eng().AddSystem<LocalGamesService>(reglages);
    // The score is planted through the service's own requests: sign in, report, sign out, with two
    // frames after each request for its answer. The final sign-out matters because the tests
    // expect to find the page signed out.
    if (enLigne) {
      service->SignIn([](bool) {});
      te.Step(2);
      service->ReportScore(*enLigne, settings.soloLeaderboard, [](bool) {});
      te.Step(2);
      service->SignOut();
    }
    // The profile must hold its values before Ouvre. RestConnet is written only when absent, so a
    // test that wants another value stores it before calling Lance.
    store().SetInt("niveau", local);
    // No silent sign-in unless a test asks for it.
    if (!store().HasKey("RestConnet")) store().SetInt("RestConnet", 0);
    Ouvre();
  }

  // The carousel's "Social" entry.
  UiMenu10& Social() {
    // The page is checked with EXPECT and not ASSERT because the function returns a reference, and
    // a fatal assertion needs a void function. The two frames let the page be shown and drawn.
    menu().Boutons("menu0(Clone)", 6);
    te.Step(2);
    EXPECT_EQ(PageActive(), 10);
    return page();
  }
  UiMenu10& page() { return *menu().Menus[10]->GetComponent<UiMenu10>(); }
  game::SocialHandeler& social() { return *MenuPrincipal::go_Social->GetComponent<game::SocialHandeler>(); }

  // Being authenticated is not enough: the page stays in ConnexionEnCours until the player's name
  // arrives, so both are awaited, for 30 at most. The three extra frames let the resulting state
  // be derived and drawn.
  void SeConnecte() {
    page().Clic(3);
    ASSERT_TRUE(te.RunUntil([&] { return !UiMenu10::MenuNom.empty() && social().Authenticated(); }, 30));
    te.Step(3);
  }

  // The text the slot shows (its own, or its label's or banner's).
  std::string Texte(int slot) {
    engine::SceneObject* o = page().Uis[static_cast<std::size_t>(slot)].get();
    // A slot without a Text of its own keeps it in a child: child 1 for the achievements and
    // leaderboards buttons, child 0 for the others. Changing the order of those children breaks
    // this lookup.
    if (!o->GetComponent<engine::Text>())
      o = game::Enfant(o, slot == UiMenu10::kReussites || slot == UiMenu10::kClassements ? 1 : 0);
    return o->GetComponent<engine::Text>()->text();
  }
  bool Visible(int slot) { return page().Uis[static_cast<std::size_t>(slot)]->activeSelf(); }
  // Fires the click event directly, with no pointer involved, so a press says nothing about
  // whether the player could reach the button. Tests check visibility separately.
  void Presse(int slot) {
    page().Uis[static_cast<std::size_t>(slot)]->GetComponent<engine::Button>()->onClick().Invoke();
  }
  static std::string Menu(int k) { return game::Traductions::Texte(k); }

  // From the page shown, a press of the sign-in button until its failure is drawn.
  void Echoue() {
    Social();
    page().Clic(3);
    // lastEtats is awaited rather than etat because it follows once the state has been drawn; the
    // texts and visibility read afterwards then belong to the failure.
    ASSERT_TRUE(te.RunUntil([] { return UiMenu10::lastEtats == UiMenu10::ConnectFailed; }, 30));
  }

  void EchecConnexion() {
    Echoue();
    EXPECT_EQ(Texte(UiMenu10::kAvis), Menu(117));
    EXPECT_EQ(Texte(UiMenu10::kStatut), "Deconnecté");
    EXPECT_FALSE(Visible(UiMenu10::kReussites));
    // The two runs bracket the five-second wait: after 4.8 s the failure still holds, and after
    // 5.2 s it has ended. The two frames that follow let the signed-out state be drawn before
    // lastEtats and the notice are read.
    te.RunSeconds(4.8);
    EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed);
    te.RunSeconds(0.4);
    te.Step(2);
    EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
    EXPECT_EQ(UiMenu10::lastEtats, UiMenu10::Disconnected);
    EXPECT_EQ(Texte(UiMenu10::kAvis), Menu(111));
  }

  game::SocialSettings settings = game::SocialSettings::Defaults();
  // Set by Lance and null until then. The engine holds the service; this is only a way to script
  // its answers during a test.
  LocalGamesService* service = nullptr;
};

TEST_F(UiMenu10Test, SignedOutShowsOnlyTheSignInAndItsNotice) {
  Lance(4);
  Social();
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
  EXPECT_EQ(Texte(UiMenu10::kStatut), "Deconnecté");
  EXPECT_EQ(Texte(UiMenu10::kConnexion), "Se connecter");
  EXPECT_EQ(Texte(UiMenu10::kTitre), Menu(103));
  EXPECT_TRUE(Visible(UiMenu10::kAvis));
  EXPECT_EQ(Texte(UiMenu10::kAvis), Menu(111));
  // Everything that needs a signed-in player stays hidden, and so does the information panel,
  // which opens only on request.
  for (int slot : {UiMenu10::kReussites, UiMenu10::kClassements, UiMenu10::kJoueur, UiMenu10::kImage,
                   UiMenu10::kNiveau, UiMenu10::kSaveLoad, UiMenu10::kResultat, UiMenu10::kPanneauInfos})
    EXPECT_FALSE(Visible(slot)) << slot;
  EXPECT_TRUE(log.Contains("CheckProgress"));
}

// The derived states, with the online level as the manager leaves it.
TEST_F(UiMenu10Test, EachDerivedStateDrawsItsBlock) {
  // The state comes from comparing the two levels. Online 12 against local 8 can be loaded, 8
  // against 8 is in step, and -1 against 3 can be posted. At -2 the local level decides: 1 leaves
  // nothing worth posting, while 5 can be posted and the line shows 0 instead of -2.
  const struct {
    int enLigne, local;
    UiMenu10::Etats etat;
    const char* niveau;  // level line, "" when the player block is hidden
    const char* bouton;  // load-or-post label, "" when hidden
    bool resultat, service;
  } kCas[] = {
      {-2, 1, UiMenu10::Connected, "", "", false, false},
      {-2, 5, UiMenu10::CanSave, "Niveau sauvegardé: 0", "Poster votre progression", false, true},
      {-1, 3, UiMenu10::CanSave, "Niveau sauvegardé: -1", "Poster votre progression", false, true},
      {12, 8, UiMenu10::CanLoad, "Niveau sauvegardé: 12", "Charger votre progression", false, true},
      {8, 8, UiMenu10::Synchro, "Niveau : 8", "", true, true},
  };
  Lance(1);
  Social();
  SeConnecte();
  // The manager's later answers would overwrite the scripted level.
  service->SetScript(Request::LoadPlayerScore, {LocalGamesService::kNever, false});
  for (const auto& c : kCas) {
    SCOPED_TRACE(testing::Message() << c.enLigne << " / " << c.local);
    // Both levels are written straight into the static fields, so one signed-in session serves all
    // the cases. Three frames follow for the page to notice the change and redraw.
    Progression::Niveau = c.local;
    UiMenu10::MenuNiv = c.enLigne;
    te.Step(3);
    EXPECT_EQ(UiMenu10::etat, c.etat);
    EXPECT_EQ(UiMenu10::lastEtats, c.etat);
    EXPECT_EQ(Texte(UiMenu10::kStatut), "Connecté");
    EXPECT_EQ(Texte(UiMenu10::kConnexion), "Se déconnecter");
    // This tests the first character: an empty string starts with its terminator, which means the
    // player block must be hidden. The button label below is tested the same way.
    const bool bloc = *c.niveau != 0;
    EXPECT_EQ(Visible(UiMenu10::kJoueur), bloc);
    EXPECT_EQ(Visible(UiMenu10::kNiveau), bloc);
    if (bloc) {
      EXPECT_EQ(Texte(UiMenu10::kNiveau), c.niveau);
      EXPECT_EQ(Texte(UiMenu10::kJoueur), "Marius");
      EXPECT_TRUE(Visible(UiMenu10::kImage)) << "the service's avatar";
    }
    EXPECT_EQ(Visible(UiMenu10::kSaveLoad), *c.bouton != 0);
    if (*c.bouton) {
      EXPECT_EQ(Texte(UiMenu10::kSaveLoad), c.bouton);
    }
    EXPECT_EQ(Visible(UiMenu10::kResultat), c.resultat);
    EXPECT_EQ(Visible(UiMenu10::kReussites), c.service);
    EXPECT_EQ(Visible(UiMenu10::kClassements), c.service);
    // The notice and the two service buttons exclude each other: the notice appears only in the
    // Connected case, where there is no level to show.
    EXPECT_EQ(Visible(UiMenu10::kAvis), !c.service);
    if (!c.service) {
      EXPECT_EQ(Texte(UiMenu10::kAvis), Menu(125));
    }
  }
}

TEST_F(UiMenu10Test, AHigherOnlineLevelIsLoadedIntoTheProfile) {
  Lance(8, 12);
  Social();
  SeConnecte();
  // Coming back from the carousel reads the online level again.
  menu().AfficheMenu(0);
  te.Step();
  Social();
  ASSERT_TRUE(te.RunUntil([] { return UiMenu10::etat == UiMenu10::CanLoad; }, 30));
  te.Step();
  EXPECT_EQ(Texte(UiMenu10::kNiveau), "Niveau sauvegardé: 12");
  EXPECT_EQ(Texte(UiMenu10::kSaveLoad), "Charger votre progression");
  Presse(UiMenu10::kSaveLoad);
  // No frame is run between the press and these checks, so the click itself must write the
  // profile. Both the highest level and the level to play become 12.
  EXPECT_TRUE(log.Contains("Load ! => niv 12"));
  EXPECT_EQ(store().GetInt("niveau"), 12);
  EXPECT_EQ(store().GetInt("level"), 12);
  // Local and online levels are now both 12, so the next frames derive Synchro and replace the
  // load button with the result line.
  te.Step(2);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Synchro);
  EXPECT_EQ(Texte(UiMenu10::kNiveau), "Niveau : 12");
  EXPECT_TRUE(Visible(UiMenu10::kResultat));
  EXPECT_EQ(Texte(UiMenu10::kResultat), "Vos scores sont à jour");
  EXPECT_FALSE(Visible(UiMenu10::kSaveLoad));
}

TEST_F(UiMenu10Test, ShowingThePagePostsAHigherLocalLevel) {
  Lance(8, 5);
  Social();
  SeConnecte();
  menu().AfficheMenu(0);
  te.Step();
  // Clearing the log here ensures that the post line found below comes from this second showing,
  // where local 8 exceeds online 5, and not from the first one.
  log.Clear();
  Social();
  ASSERT_TRUE(te.RunUntil([] { return UiMenu10::etat == UiMenu10::Synchro; }, 30));
  te.Step();
  EXPECT_TRUE(log.Contains("Progression.Niveau 8> MenuNiv 5  =>  Poste Solo"));
  // The post updates the online level kept by the page from 5 to 8; without that the state would
  // remain CanSave.
  EXPECT_EQ(UiMenu10::MenuNiv, 8);
  EXPECT_EQ(Texte(UiMenu10::kNiveau), "Niveau : 8");
}

TEST_F(UiMenu10Test, APressedPostThatFailsShowsItsLineForTwoSeconds) {
  Lance(5, 3);
  Social();
  SeConnecte();
  menu().AfficheMenu(0);
  te.Step();
  // With true as its second value the script makes the request fail, and an empty script restores
  // normal answers. It has to be in place before the page is shown, because showing it with local
  // 5 above online 3 posts at once.
  service->SetScript(Request::ReportScore, {1, true});
  Social();  // the automatic post fails too
  ASSERT_TRUE(te.RunUntil([] { return UiMenu10::lastEtats == UiMenu10::PostFailed; }, 30));
  EXPECT_TRUE(log.Contains("RetourPostFailed"));
  EXPECT_EQ(Texte(UiMenu10::kResultat), "Impossible de poster votre score");
  EXPECT_FALSE(Visible(UiMenu10::kSaveLoad));
  // 1.8 s lies inside the two-second wait and 2.2 s beyond it. Levels 5 and 3 would give CanSave
  // throughout, so the first check proves that the failure is held against the derived state.
  te.RunSeconds(1.8);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::PostFailed) << "held although the derived state differs";
  te.RunSeconds(0.4);
  te.Step(2);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::CanSave);
  EXPECT_EQ(Texte(UiMenu10::kSaveLoad), "Poster votre progression");
  // The button's own post, answered this time.
  service->SetScript(Request::ReportScore, {});
  log.Clear();
  Presse(UiMenu10::kSaveLoad);
  EXPECT_TRUE(log.Contains("Post ! => niv 5"));
  ASSERT_TRUE(te.RunUntil([] { return UiMenu10::lastEtats == UiMenu10::Synchro; }, 30));
  EXPECT_EQ(UiMenu10::MenuNiv, 5);
}

// A refused sign-in, and a service switched off by its setting, read the
// same: the failure for 5 s, then signed out.
TEST_F(UiMenu10Test, ARefusedSignInShowsItsNoticeForFiveSeconds) {
  Lance(3);
  service->SetScript(Request::SignIn, {1, true});
  EchecConnexion();
}

TEST_F(UiMenu10Test, ASwitchedOffServiceFailsTheSignInTheSameWay) {
  // Nothing is scripted here: the service being switched off is enough to make the sign-in fail.
  Lance(3, std::nullopt, false);
  EchecConnexion();
}

TEST_F(UiMenu10Test, SigningInAgainDuringTheFailureWaitIsNotUndoneByIt) {
  Lance(3);
  service->SetScript(Request::SignIn, {1, true});
  Echoue();
  te.RunSeconds(2);
  service->SetScript(Request::SignIn, {});
  // Leaving the name unanswered holds the page in ConnexionEnCours, a state that a late return to
  // Disconnected would visibly overwrite.
  service->SetScript(Request::UserName, {LocalGamesService::kNever, false});
  page().Clic(3);
  // Two seconds plus four makes six since the failure, past the moment at which the first wait
  // would have ended.
  te.RunSeconds(4);
  EXPECT_TRUE(social().Authenticated());
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnexionEnCours) << "still waiting for the player's name";
  EXPECT_EQ(Texte(UiMenu10::kStatut), "Connexion en cours");
}

TEST_F(UiMenu10Test, LeavingDuringTheFailureWaitAndComingBackDrawsItAgain) {
  Lance(3);
  service->SetScript(Request::SignIn, {1, true});
  Echoue();
  te.RunSeconds(2);
  menu().AfficheMenu(0);
  // Eight seconds have now passed since the failure, more than its wait, yet the state is
  // unchanged because the page was hidden for six of them.
  te.RunSeconds(6);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed) << "the wait stopped with the page";
  log.Clear();
  Social();
  EXPECT_TRUE(log.Contains("==> Etat Menu10  => ConnectFailed"));
  EXPECT_TRUE(Visible(UiMenu10::kAvis));
  EXPECT_EQ(Texte(UiMenu10::kAvis), Menu(117));
  // The wait starts afresh when the page returns: 4.5 s later the failure still shows, although 2
  // + 4.5 exceeds five seconds. It is over by 5.5 s.
  te.RunSeconds(4.5);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed);
  te.RunSeconds(1);
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
}

TEST_F(UiMenu10Test, SigningOutClearsThePlayer) {
  Lance(8, 8);
  Social();
  SeConnecte();
  // The avatar must be present first, otherwise finding it empty after the sign-out would prove
  // nothing. The name, avatar and level are then cleared by the press itself, before any frame
  // runs.
  ASSERT_TRUE(UiMenu10::MenuImage);
  Presse(UiMenu10::kConnexion);
  EXPECT_EQ(UiMenu10::MenuNom, "");
  EXPECT_FALSE(UiMenu10::MenuImage);
  EXPECT_EQ(UiMenu10::MenuNiv, -2);
  te.Step(2);
  EXPECT_FALSE(social().Authenticated());
  EXPECT_EQ(UiMenu10::lastEtats, UiMenu10::Disconnected);
  EXPECT_EQ(Texte(UiMenu10::kConnexion), "Se connecter");
  EXPECT_FALSE(Visible(UiMenu10::kJoueur));
}

TEST_F(UiMenu10Test, TheStaySignedInBoxStoresItsSettingAndShowsIt) {
  // Stored before Lance, which would otherwise write 0. Starting from 1, the three presses must
  // give off, on and off.
  store().SetInt("RestConnet", 1);
  Lance(3);
  Social();
  auto* image = page().Uis[UiMenu10::kCheck]->GetComponent<engine::UiImage>();
  EXPECT_EQ(image->sprite(), page().checkOn) << "the stored choice from the start";
  for (const bool attendu : {false, true, false}) {
    Presse(UiMenu10::kCheck);
    EXPECT_EQ(store().GetInt("RestConnet"), attendu ? 1 : 0);
    EXPECT_EQ(Progression::ResterConnect, attendu);
    EXPECT_EQ(image->sprite(), attendu ? page().checkOn : page().checkOff);
  }
}

TEST_F(UiMenu10Test, BackClosesTheInformationPanelFirst) {
  Lance(3);
  Social();
  Presse(UiMenu10::kInfos);
  EXPECT_TRUE(page().AfficheInfos);
  EXPECT_TRUE(Visible(UiMenu10::kPanneauInfos));
  EXPECT_EQ(Texte(UiMenu10::kPanneauInfos), Menu(120));
  for (int slot : {UiMenu10::kInfos, UiMenu10::kConnexion, UiMenu10::kAvis, UiMenu10::kCheck})
    EXPECT_FALSE(Visible(slot)) << slot;
  EXPECT_TRUE(Visible(UiMenu10::kTitre));
  EXPECT_TRUE(Visible(UiMenu10::kRetour));
  // A state drawn meanwhile leaves the panel open.
  UiMenu10::etat = UiMenu10::ConnexionEnCours;
  te.Step(2);
  EXPECT_TRUE(Visible(UiMenu10::kPanneauInfos));
  EXPECT_FALSE(Visible(UiMenu10::kAvis));
  Presse(UiMenu10::kRetour);
  te.Step();
  EXPECT_EQ(PageActive(), 10);
  EXPECT_FALSE(page().AfficheInfos);
  EXPECT_FALSE(Visible(UiMenu10::kPanneauInfos));
  EXPECT_TRUE(Visible(UiMenu10::kAvis));
  Presse(UiMenu10::kRetour);
  te.Step();
  EXPECT_EQ(PageActive(), 0);
}

TEST_F(UiMenu10Test, TheServiceScreensOpenOnlyWhenSignedIn) {
  Lance(3);
  Social();
  // Called directly because the button is hidden while signed out; the handler itself must refuse
  // to open a screen.
  page().RetourReussite();
  te.Step(2);
  EXPECT_FALSE(service->openScreen());
  SeConnecte();
  Presse(UiMenu10::kReussites);
  te.Step(2);
  EXPECT_TRUE(service->openScreen());
  // Without closing the first screen, openScreen would still be true and the leaderboards check
  // would pass whatever its button did.
  service->CloseScreen();
  Presse(UiMenu10::kClassements);
  te.Step(2);
  EXPECT_TRUE(service->openScreen());
}

}  // namespace
}  // namespace game_test
