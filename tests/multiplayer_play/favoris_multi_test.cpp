// The favourites panel of the multiplayer pause menu: offline there is
// nobody to list; in a room of the real room server on 127.0.0.1, with
// other players joined from engines of their own, a button per other
// player adds him, then removes him, the profile following each press.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/client_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using game::Progression;
using A = AfficheMessage;
using T = AfficheMessage::Types;
namespace rt = engine::realtime;

constexpr int kFavoris = 12;

class FavorisMultiTest : public SeatingFixture {
 protected:
  void TearDown() override {
    autres.clear();
    if (client && client->IsConnected()) client->Disconnect();
    MultiManager::ModeHorsLigne = true;
  }

  A& a() { return *controleur().am; }
  SceneObject* P(int i) { return game::Enfant(a().UIMessage[static_cast<std::size_t>(A::PauseBase)].get(), i); }
  SceneObject* Favoris() { return a().UIMessage[static_cast<std::size_t>(A::UiFavoris)].get(); }
  static bool Visible(const SceneObject* o) { return o && o->activeInHierarchy(); }
  static std::string Texte(const SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }

  bool Clique(SceneObject* o) {
    te.Step();
    if (!Visible(o)) return false;
    const engine::Vec2 c = engine::RectTransform::Of(*o).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, c);
    events.PointerUp(engine::EventSystem::kMouse, c);
    te.Step();
    return true;
  }
  void EnPause(const std::vector<int>& owners) {
    Progression::LoadFriendsList();  // the slots, as the lobby's connection makes them
    Assoit(owners, 0);
    Charge();
    ASSERT_TRUE(Clique(controleur().mj->BoutonPause.get()));
    ASSERT_EQ(a().Etat(), T::Pause);
  }
  // The listed buttons, in order, by the label they show.
  std::vector<SceneObject*> Boutons() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : eng().FindAllWithTag(A::kTagFavori))
      if (!o->destroyed() && o->activeInHierarchy()) out.push_back(o);
    return out;
  }
  std::vector<std::string> Noms() {
    std::vector<std::string> out;
    for (SceneObject* b : Boutons()) out.push_back(Texte(game::Enfant(b, 0)));
    return out;
  }
  const engine::Sprite* Icone(SceneObject* b) {
    return game::Enfant(b, 1)->GetComponent<engine::UiImage>()->sprite().get();
  }

  // Steps this engine and the other players' in real time.
  bool Attends(const std::function<bool()>& fait, int ms = 5000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      te.Step();
      for (auto& g : autres) g->engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  rt::ConnectSettings Reglages(const std::string& nom, const std::string& id) const {
    return {.server = serveur->address(), .fixedRegion = "", .nickname = nom, .userId = id,
            .secret = "secret of " + id, .gameVersion = "6.6.4", .syncedSceneLoad = false};
  }
  // A room "r" of this device's player and others joined after him.
  void Salle(const std::vector<std::pair<std::string, std::string>>& joueurs, bool publie = true) {
    serveur = std::make_unique<rt::ServerThread>(dir.path() / "serveur");
    ASSERT_TRUE(serveur->started());
    client = &eng().AddSystem<rt::RealtimeClient>();
    client->Connect(Reglages("Marius", "u1"));
    ASSERT_TRUE(Attends([&] { return client->IsConnected(); }));
    rt::RoomOptions options;
    options.maxPlayers = 6;
    options.publishUserId = publie;
    client->CreateRoom("r", options);
    ASSERT_TRUE(Attends([&] { return client->IsMasterClient(); }));
    for (const auto& [nom, id] : joueurs) {
      rt::Game& g = *autres.emplace_back(std::make_unique<rt::Game>());
      g.client.Connect(Reglages(nom, id));
      ASSERT_TRUE(Attends([&] { return g.client.IsConnected(); }));
      g.client.JoinRoom("r");
      ASSERT_TRUE(Attends([&] { return g.client.InRoom(); }));
    }
    const std::size_t tous = joueurs.size() + 1;
    ASSERT_TRUE(Attends([&] { return client->CurrentRoom()->players.size() == tous; }));
  }

  std::unique_ptr<rt::ServerThread> serveur;
  rt::RealtimeClient* client = nullptr;
  std::vector<std::unique_ptr<rt::Game>> autres;
};

// Offline there is no room: the panel says nobody is there; Back brings the
// whole pause menu back, in state 0 throughout.
TEST_F(FavorisMultiTest, OfflineThePanelSaysNobodyIsThere) {
  EnPause({1, -1});
  ASSERT_TRUE(Clique(P(kFavoris)));
  EXPECT_TRUE(log.Contains("-----------Make FriendList----------"));
  EXPECT_EQ(a().Etat(), T::Pause);
  EXPECT_TRUE(Visible(Favoris()));
  for (int i = 0; i < A::kEnfantsPause; ++i) EXPECT_EQ(Visible(P(i)), i == 0 || i == 11) << "pause child " << i;
  EXPECT_TRUE(Visible(a().TitrePasDamis.get()));
  EXPECT_EQ(Texte(a().TitrePasDamis.get()), "Pas d'autre joueur");
  EXPECT_EQ(Texte(game::Enfant(Favoris(), 0)), "Favoris");
  EXPECT_TRUE(Boutons().empty());
  ASSERT_TRUE(Clique(game::Enfant(Favoris(), 2)));
  EXPECT_FALSE(Visible(Favoris()));
  for (int i = 0; i < A::kEnfantsPause; ++i) EXPECT_TRUE(Visible(P(i))) << "pause child " << i;
  EXPECT_EQ(a().Etat(), T::Pause);
}

// Alone in a room is the same; any later state hides the panel.
TEST_F(FavorisMultiTest, AloneInARoomThePanelSaysNobodyIsThere) {
  Salle({});
  EnPause({1, -2});
  ASSERT_TRUE(Clique(P(kFavoris)));
  EXPECT_TRUE(Visible(a().TitrePasDamis.get()));
  EXPECT_TRUE(Boutons().empty());
  a().AfficheConfirmQuitte();
  EXPECT_FALSE(Visible(Favoris()));
}

// Each other player gets a button, the local one none; a press adds him and
// the rebuilt list at the end of the frame shows the remove icon; a second
// press removes him. A nickname with "|" is stored without it.
TEST_F(FavorisMultiTest, APressAddsThenRemovesAndTheListFollows) {
  Salle({{"Fanny", "u2"}, {"Pa|nisse", "u3"}});
  EnPause({1, -2});
  ASSERT_TRUE(Clique(P(kFavoris)));
  EXPECT_FALSE(Visible(a().TitrePasDamis.get()));
  ASSERT_EQ(Noms(), (std::vector<std::string>{"Fanny", "Pa|nisse"}));
  const float H = eng().screen().size().y;
  for (SceneObject* b : Boutons()) {
    EXPECT_EQ(engine::RectTransform::Of(*b).sizeDelta().y, 0.07f * H);
    EXPECT_EQ(Icone(b), a().AddFriend.get());
  }

  ASSERT_TRUE(Clique(Boutons()[1]));
  EXPECT_TRUE(log.Contains("RetourBoutonFrienList, nom Pa|nisse ajoute True"));
  EXPECT_EQ(Progression::Favoris, (std::vector<std::string>{"u3"}));
  EXPECT_EQ(store().GetString("fav0"), "Panisse|u3");
  ASSERT_EQ(Noms(), (std::vector<std::string>{"Fanny", "Pa|nisse"})) << "rebuilt, not added to";
  EXPECT_EQ(Icone(Boutons()[0]), a().AddFriend.get());
  EXPECT_EQ(Icone(Boutons()[1]), a().RemoveFriend.get());

  ASSERT_TRUE(Clique(Boutons()[0]));
  EXPECT_EQ(Progression::Favoris, (std::vector<std::string>{"u3", "u2"}));
  ASSERT_TRUE(Clique(Boutons()[1]));
  EXPECT_TRUE(log.Contains("RetourBoutonFrienList, nom Pa|nisse ajoute False"));
  EXPECT_EQ(Progression::Favoris, (std::vector<std::string>{"u2"}));
  EXPECT_EQ(Icone(Boutons()[1]), a().AddFriend.get());
  EXPECT_EQ(Boutons().size(), 2u);
}

// A room that does not publish its players' ids gives nothing to keep a
// favourite by: no button, rather than one storing an entry without an id.
TEST_F(FavorisMultiTest, APlayerWithoutAnIdGetsNoButton) {
  Salle({{"Fanny", "u2"}}, false);
  EnPause({1, -2});
  ASSERT_TRUE(Clique(P(kFavoris)));
  EXPECT_TRUE(Boutons().empty());
  EXPECT_TRUE(log.Contains("Favoris: Fanny sans identifiant, passe"));
  EXPECT_FALSE(Visible(a().TitrePasDamis.get())) << "the room is not empty";
  EXPECT_TRUE(Progression::Favoris.empty());
}

}  // namespace
}  // namespace game_test
