// Pictures of the multiplayer panel, drawn headless in French and Thai on a
// landscape and a portrait screen: every state an offline device reaches,
// by its own road, and one of each other message, by its operation. In each
// the panel stays on the screen and its texts fit their boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/platform_identity.h"
#include "engine/platform/png_file.h"
#include "engine/services/realtime/client_fixture.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "support/multiplayer/seating_fixture.h"
#include "profile/progression.h"
#include "support/play/pointeur_scripte.h"
#include "support/play/telephone_scripte.h"

namespace game_test {
namespace {

using engine::Rect;
using engine::Vec2;
using game::AfficheMessage;
using A = AfficheMessage;
using T = AfficheMessage::Types;

// Draws the panel at one screen size and in one language per value of this struct, and checks each
// picture as it is saved. The fixture applies the size and language before the scene is loaded; a
// case then brings the panel to a state and calls Photo, which steps, runs Verifie and writes the
// image. Verifie gathers the widgets on show with their children from the panel's own lists, so a
// widget added to those lists is checked with no change here.
struct Ecran {
  Vec2 taille;
  int langue;  // 0 French, 2 Thai
};

// Pixels: the smallest text still read at arm's length, which the long
// bodies with the cup's line come down to on a landscape screen.
constexpr int kLisible = 10;

// The order of the bases matters: Fenetre is constructed before SeatingFixture, and
// PointeurScripte is given te, so it has to come after the fixture that holds it. GetParam is
// static, which lets the bases read the size while WithParamInterface is not yet constructed.
class ImagesPanneau : protected Fenetre, public SeatingFixture, protected PointeurScripte,
                      public ::testing::WithParamInterface<Ecran> {
 protected:
  ImagesPanneau()
      : Fenetre(true, static_cast<int>(GetParam().taille.x), static_cast<int>(GetParam().taille.y)),
        PointeurScripte(te, *this, GetParam().taille.x, GetParam().taille.y) {
    eng().screen().SetSize(GetParam().taille);
    store().SetInt("lang", GetParam().langue);
  }
  ~ImagesPanneau() override { MultiManager::ModeHorsLigne = true; }

  A& a() { return *controleur().am; }
  // For 1280 by 720 in Thai, "pause" gives panneau_th_1280x720_pause.png. The test's name is not
  // part of it, so a state name has to be unique across the cases of this suite or two pictures
  // share a file.
  std::string Nom(const std::string& etat) const {
    const Ecran& e = GetParam();
    return "panneau_" + std::string(e.langue == 2 ? "th_" : "fr_") + std::to_string(int(e.taille.x)) + "x" +
           std::to_string(int(e.taille.y)) + "_" + etat + ".png";
  }
  static Rect Zone(SceneObject& o) { return engine::RectTransform::Of(o).worldRect(); }

  // What is shown lies on the screen, and every text shown fits its box.
  void Verifie(const std::string& quoi) {
    const Vec2 e = GetParam().taille;
    std::vector<SceneObject*> a_voir;
    for (const auto* liste : {&a().UIMessage, &a().uiTest})
      for (const auto& w : *liste)
        if (w && w->activeInHierarchy()) a_voir.push_back(w.get());
    if (a().retour) a_voir.push_back(a().retour.get());
    // The list grows while it is walked, which takes the search down through children of children.
    // Indexes are used because push_back may move the elements and would invalidate an iterator. A
    // hidden child is not added, so nothing is looked at through it.
    for (std::size_t i = 0; i < a_voir.size(); ++i)
      for (int k = 0; k < a_voir[i]->transform().childCount(); ++k)
        if (SceneObject& c = a_voir[i]->transform().GetChild(k)->object(); c.activeInHierarchy()) a_voir.push_back(&c);
    ASSERT_FALSE(a_voir.empty()) << quoi;
    for (SceneObject* o : a_voir) {
      const Rect r = Zone(*o);
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= e.x + 0.5f && r.y + r.height <= e.y + 0.5f)
          << quoi << ": " << o->name() << " on the screen";
      engine::Text* t = o->GetComponent<engine::Text>();
      if (!t || t->text().empty()) continue;
      EXPECT_LE(t->block().width(), r.width + 1) << quoi << ": " << o->name() << " \"" << t->text() << "\"";
      EXPECT_LE(t->block().height(), r.height + 1) << quoi << ": " << o->name() << " \"" << t->text() << "\"";
      // Text shrinks to fit its box, so the two checks above could pass with letters too small to
      // read; this one sets the floor.
      EXPECT_GE(t->fontSizeUsed(), kLisible) << quoi << ": " << o->name() << " readable";
    }
  }
  // The two frames let what the caller changed reach the layout before it is measured. A failure
  // in Verifie does not stop the capture, so a bad layout still leaves its picture to look at.
  void Photo(const std::string& etat) {
    te.Step(2);
    Verifie(etat);
    const engine::Image image = te->GetSystem<engine::Renderer>()->RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(Nom(etat), image)) << etat;
  }
};

TEST_P(ImagesPanneau, EveryStateAnOfflineDeviceReachesAndOneOfEachOther) {
  store().SetString("PlayerName", "Mireille");
  Assoit({1, -2, -1, -2}, 2);
  Charge();
  ASSERT_EQ(a().Etat(), T::ChoixTos);
  te.RunSeconds(0.5);  // the scene change's cover gone
  Photo("choix");
  controleur().mj->RetourPause();
  Photo("pause");
  a().RetourQuitter();
  ASSERT_EQ(a().Etat(), T::ConfirmQuitte);
  Photo("confirmation");
  a().RetourBouton2();
  // The No has just brought the pause menu back; this call closes it, since the toss result is not
  // shown over the pause and the wait below would run out.
  controleur().mj->RetourPause();
  // The result as the coin routine hands it over, with the coin framed.
  controleur().FinTos(true, {}, true);
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 120));
  Photo("resultat");
  // Lets the toss result finish and hand over the first jack, so that its delayed end does not
  // fall on the pictures that follow.
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 90));
  a().AfficheFinDePartie(true);
  Photo("gagne");
  a().AfficheFinDePartie(false);
  Photo("perdu");

  const std::vector<std::pair<std::string, std::function<void(A&)>>> autres = {
      {"remplace", [](A& m) { m.AfficheRemplace("Mireille", "IA 3", true); }},
      {"maitre_parti", [](A& m) { m.AfficheMasterDeconnecte(true); }},
      {"temps_ecoule", [](A& m) { m.AfficheTimeOut("Mireille", false); }},
      {"choix_client", [](A& m) { m.AfficheTosClient("Mireille", true); }},
      {"hors_limite", [](A& m) { m.mm->TentativesBouchon = 2; m.AfficheBouchonHosLimite(); }},
      {"changement", [](A& m) { m.AfficheRemplaceBouchon("Mireille"); }},
      {"choix_auto", [](A& m) { m.AfficheChoixTosAuto(); }},
      {"hors_ligne", [](A& m) { m.AfficheSwitchorsLigne(); }},
      {"trop_longtemps", [](A& m) { m.AfficheTimeoutBackground(); }},
      {"hors_limite_client", [](A& m) { m.AfficheBouchonHorsLimiteClient("1"); }},
      {"changement_client", [](A& m) { m.AfficheSwitchBouchonClient("Mireille"); }},
      {"remplacement_client", [](A& m) { m.AfficheRemplacementClient("Mireille", "IA 3"); }},
  };
  for (const auto& [nom, appel] : autres) {
    // Several messages are dropped in some states, so each call starts from the empty one; the
    // check after it catches a message that was dropped all the same.
    a().Affichage = static_cast<int>(T::Vide);
    a().Afficheur();
    appel(a());
    EXPECT_NE(a().Etat(), T::Vide) << nom;
    Photo(nom);
  }
  // Behind in a running online match, the confirmation carries the yellow card.
  MultiManager::ModeHorsLigne = false;
  // The confirmation depends on the mode, the local player and the score. Seat 0 is on the side
  // with 2, so 2 to 6 is behind and the state is ConfirmQuittePerd, not the ConfirmQuitte seen
  // offline.
  MultiManager::Local = MultiManager::ListeJeu[0];
  controleur().SetScorePartie(2, 6);
  a().AfficheConfirmQuitte();
  ASSERT_EQ(a().Etat(), T::ConfirmQuittePerd);
  Photo("confirmation_carton");
}

// The cup's line under a replacement or the master's going: the body stays
// inside the panel and below its title, and its text stays large.
TEST_P(ImagesPanneau, TheCupsLineKeepsTheBodyLargeInsideThePanel) {
  Assoit({1, -2}, 0);
  Charge();
  for (const bool maitre : {false, true}) {
    SCOPED_TRACE(maitre ? "the master gone" : "a replacement");
    float tailles[2] = {};
    for (const bool coupe : {false, true}) {
      a().Affichage = static_cast<int>(T::Vide);
      a().Afficheur();
      if (maitre)
        a().AfficheMasterDeconnecte(coupe);
      else
        a().AfficheRemplace("Mireille", "IA 3", coupe);
      te.Step(2);
      Verifie(coupe ? "with the cup" : "without the cup");
      SceneObject& corps = *a().UIMessage[static_cast<std::size_t>(A::TextMessage)];
      const Rect r = Zone(corps), fond = Zone(*a().UIMessage[static_cast<std::size_t>(A::FondMessage)]);
      EXPECT_TRUE(r.x >= fond.x && r.y >= fond.y && r.x + r.width <= fond.x + fond.width &&
                  r.y + r.height <= fond.y + fond.height)
          << "the body inside the panel";
      if (maitre) {
        const Rect titre = Zone(*a().UIMessage[static_cast<std::size_t>(A::TitreMessage)]);
        // y grows upwards, so the body's top edge is held against the title's lower edge.
        EXPECT_LE(r.y + r.height, titre.y + 0.5f) << "the body below the title";
      }
      // coupe serves as the index: 0 without the cup, 1 with it. The floor set on the second is 18
      // px on a screen 720 high and 32 px on one 1280 high.
      tailles[coupe] = static_cast<float>(corps.GetComponent<engine::Text>()->fontSizeUsed());
    }
    // A fortieth of the screen's height: the four lines once came down to half that.
    EXPECT_GE(tailles[1], GetParam().taille.y / 40) << tailles[1] << " px with the cup, " << tailles[0] << " without";
  }
  Photo("maitre_parti_coupe");
}

// The pause menu's settings on a phone: the control choice, the test
// waiting and each outcome, the favourites empty and, in a room of the real
// room server with two other players, filled.
TEST_P(ImagesPanneau, TheControlChoiceTheTestAndTheFavourites) {
  device.identity().Set(engine::Platform::Android);
  // Reseats and reloads each time, so the panel starts anew. The first use comes before any
  // attitude sample and leads to the unavailable sensor; the second follows one.
  const auto enPause = [&] {
    Assoit({1, -1}, 0);
    Charge();
    Commence();
    te.RunSeconds(0.5);
    controleur().mj->RetourPause();
  };
  const auto tenu = [&](float tangage, int frames) {
    engine::InputFrame f;
    f.attitude = AttitudeTelephone(tangage);
    Pousse(f, frames);
  };
  // retour exists while an outcome is shown. Waiting for the pause menu afterwards leaves the
  // panel where the next control choice can be opened. A failed ASSERT returns from this lambda
  // alone, and the case goes on.
  const auto resultat = [&](const std::string& nom) {
    ASSERT_TRUE(te.RunUntil([&] { return a().retour.get() != nullptr; }, 240)) << nom;
    Photo(nom);
    ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::Pause; }, 240)) << nom;
  };
  enPause();
  a().AfficheChoixGyroTactile();
  a().SelectGyro();
  resultat("test_indisponible");

  tenu(0, 1);
  enPause();
  Photo("reglages_pause");
  a().AfficheChoixGyroTactile();
  te.RunSeconds(0.4);  // the demonstrations under way
  Photo("choix_controle");
  eng().GetSystem<engine::Input>()->gyro().SetScriptedOff(true);
  a().SelectGyro();
  resultat("test_eteint");
  eng().GetSystem<engine::Input>()->gyro().SetScriptedOff(false);
  a().AfficheChoixGyroTactile();
  a().SelectGyro();
  tenu(0, 20);
  Photo("test_attente");
  resultat("test_fixe");
  a().AfficheChoixGyroTactile();
  a().SelectGyro();
  // One frame at each pitch, from 0 to 5.5 in steps of 0.5, where the test before held 0 for
  // twenty frames: the change from frame to frame is what tells the two outcomes apart.
  for (int i = 0; i < 12; ++i) tenu(static_cast<float>(i) * 0.5f, 1);
  Photo("test_bouge");
  resultat("test_ok");

  a().RetourFavoris();
  Photo("favoris_vide");
  // A second call closes the list, so the one made in the filled room opens it again.
  a().RetourFavoris();

  engine::realtime::ServerThread serveur(dir.path() / "serveur");
  ASSERT_TRUE(serveur.started());
  const auto reglages = [&](const std::string& nom, const std::string& id) {
    return engine::realtime::ConnectSettings{.server = serveur.address(), .fixedRegion = "", .nickname = nom,
                                             .userId = id, .secret = "secret of " + id, .gameVersion = "6.6.4",
                                             .syncedSceneLoad = false};
  };
  // Declared after serveur and so destroyed before it: the other devices go while their server is
  // still there.
  std::vector<std::unique_ptr<engine::realtime::Game>> autres;
  // Steps the other devices along with this one, as each client runs in its own engine. The
  // condition is read once more after the last turn, so a success on that turn counts.
  const auto attends = [&](const std::function<bool()>& fait) {
    for (int i = 0; i < 5000 && !fait(); ++i) {
      te.Step();
      for (auto& g : autres) g->engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return fait();
  };
  auto& client = eng().AddSystem<engine::realtime::RealtimeClient>();
  client.Connect(reglages("Mireille", "u1"));
  ASSERT_TRUE(attends([&] { return client.IsConnected(); }));
  engine::realtime::RoomOptions salle;
  salle.maxPlayers = 4;
  salle.publishUserId = true;
  client.CreateRoom("r", salle);
  ASSERT_TRUE(attends([&] { return client.InRoom(); }));
  for (const auto& [nom, id] : {std::pair{"Fanny", "u2"}, std::pair{"ฟ้าใส", "u3"}}) {
    auto& g = *autres.emplace_back(std::make_unique<engine::realtime::Game>());
    g.client.Connect(reglages(nom, id));
    ASSERT_TRUE(attends([&] { return g.client.IsConnected(); }));
    g.client.JoinRoom("r");
    ASSERT_TRUE(attends([&] { return g.client.InRoom(); }));
  }
  ASSERT_TRUE(attends([&] { return client.CurrentRoom()->players.size() == 3; }));
  game::Progression::LoadFriendsList();
  game::Progression::AddFavoris("Fanny", "u2");
  a().RetourFavoris();
  Photo("favoris_liste");
  // This client belongs to the fixture's engine, which outlives the local server, so its
  // disconnect is waited for before the server goes.
  client.Disconnect();
  attends([&] { return !client.IsConnected(); });
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ImagesPanneau,
                         ::testing::Values(Ecran{{1280, 720}, 0}, Ecran{{720, 1280}, 0}, Ecran{{1280, 720}, 2},
                                           Ecran{{720, 1280}, 2}));

}  // namespace
}  // namespace game_test
