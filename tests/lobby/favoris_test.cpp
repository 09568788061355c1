// The favourites screen over the real server: three favourites, two of them
// online as other players' games, the rows' dots and counts, remove mode and
// a removal, and the screen with no favourites at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "connexion_fixture.h"

namespace game_test {
namespace {

using game::Mui;
using game::Progression;
using A = Mui::Affiche;

void Clique(engine::SceneObject* o) { o->GetComponent<engine::Button>()->onClick().Invoke(); }

class FavorisTest : public ConnexionFixture {
 protected:
  std::vector<engine::SceneObject*> Rangs() { return eng().FindAllWithTag(Mui::kTagFavori); }
  // The rows in list order: name, dot colour.
  std::vector<std::pair<std::string, engine::Color>> Lignes() {
    std::vector<std::pair<std::string, engine::Color>> out;
    engine::SceneObject* contenu = ui().ContentFriends.get();
    for (int i = 0; i < contenu->transform().childCount(); ++i) {
      engine::SceneObject& rang = contenu->transform().GetChild(i)->object();
      if (rang.tag() != Mui::kTagFavori) continue;
      out.emplace_back(Texte(&rang.transform().GetChild(0)->object()),
                       rang.transform().GetChild(1)->object().GetComponent<engine::UiImage>()->color());
    }
    return out;
  }
  void Favoris(const std::vector<std::pair<std::string, std::string>>& amis) {
    Progression::LoadFriendsList();
    for (const auto& [nom, id] : amis) Progression::AddFavoris(nom, id);
  }
};

constexpr engine::Color kVert{0.2f, 0.85f, 0.3f, 1};

TEST_F(FavorisTest, TheDotsTheOnlineCountAndTheCounterFollowTheLookup) {
  Serveur();
  Favoris({{"Fanny", "ami-a"}, {"Escartefigue", "ami-b"}, {"Panisse", "ami-c"}});
  Ouvre();
  Autre("ami-a");
  Autre("ami-c");
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  ASSERT_TRUE(Attends([&] { return tc().FriendsState.size() == 3; }));
  Dessine(A::Favoris);
  ASSERT_TRUE(Attends([&] { return Rangs().size() == 3; }));
  const engine::Color horsLigne = ui().CouleurOffline;
  EXPECT_EQ(Lignes(), (std::vector<std::pair<std::string, engine::Color>>{
                          {"Fanny", kVert}, {"Escartefigue", horsLigne}, {"Panisse", kVert}}));
  EXPECT_EQ(tc().FriendsState, (std::map<std::string, bool>{{"ami-a", true}, {"ami-b", false}, {"ami-c", true}}));
  EXPECT_EQ(Texte(ui().TitreFavConnect.get()), game::Traductions::Texte(91) + "2");
  EXPECT_EQ(Texte(ui().CompteurFavoris.get()), "3 / 100");
  EXPECT_FALSE(log.Contains("GROS BUG FRIENDS"));
  EXPECT_FALSE(ui().TitrePasDAmis->activeInHierarchy());
  EXPECT_TRUE(ui().ButFavConnect->activeInHierarchy());

  // A second lookup rebuilds the list, never doubles it.
  Clique(ui().BoutonRefreshFavoris.get());
  ASSERT_TRUE(Attends([&] { return log.Count("Favoris ami-a en ligne !") >= 3; }));
  EXPECT_EQ(Rangs().size(), 3u);

  // Remove mode shows the remove buttons in place of the dots, and back.
  for (bool mode : {true, false}) {
    Clique(ui().ButFavConnect.get());
    EXPECT_EQ(ui().ModiFriends, mode);
    EXPECT_EQ(Texte(ui().ButFavConnect.get()), game::Traductions::Texte(mode ? 3 : 94));
    for (engine::SceneObject* r : Rangs()) {
      EXPECT_EQ(r->transform().GetChild(1)->object().activeSelf(), !mode);
      EXPECT_EQ(r->transform().GetChild(2)->object().activeSelf(), mode);
    }
  }

  // Removing Escartefigue: the row goes at once, remove mode ends, and the
  // list comes back with two rows within 3 s.
  Clique(ui().ButFavConnect.get());
  engine::SceneObject* rangB = nullptr;
  for (engine::SceneObject* r : Rangs())
    if (Texte(&r->transform().GetChild(0)->object()) == "Escartefigue") rangB = r;
  ASSERT_NE(rangB, nullptr);
  log.Clear();
  const float debut = eng().time().timeSinceLevelLoad;
  Clique(&rangB->transform().GetChild(2)->object());
  EXPECT_EQ(Rangs().size(), 2u);
  EXPECT_FALSE(ui().ModiFriends);
  EXPECT_EQ(Texte(ui().ButFavConnect.get()), game::Traductions::Texte(94));
  EXPECT_EQ(Progression::Favoris, (std::vector<std::string>{"ami-a", "ami-c"}));
  ASSERT_TRUE(Attends([&] { return log.Contains("RemovedFriend from list, count 2"); }));
  EXPECT_LE(eng().time().timeSinceLevelLoad - debut, 3.1f);
  te.Step(2);
  EXPECT_EQ(Lignes(), (std::vector<std::pair<std::string, engine::Color>>{{"Fanny", kVert}, {"Panisse", kVert}}));
  EXPECT_EQ(Texte(ui().CompteurFavoris.get()), "2 / 100");
  EXPECT_EQ(Texte(ui().TitreFavConnect.get()), game::Traductions::Texte(91) + "2");
}

TEST_F(FavorisTest, WithNoFavouritesTheScreenSaysSoAndNothingIsAsked) {
  Ouvre();
  engine::realtime::Recorder recu;
  client->AddListener(&recu);
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  Dessine(A::Favoris);
  Pendant(300);
  EXPECT_FALSE(recu.Saw("friends"));
  EXPECT_TRUE(ui().TitrePasDAmis->activeInHierarchy());
  EXPECT_EQ(Texte(ui().TitrePasDAmis.get()), game::Traductions::Texte(95));
  EXPECT_EQ(Texte(ui().CompteurFavoris.get()), "0 / 100");
  EXPECT_FALSE(ui().ButFavConnect->activeInHierarchy());
  EXPECT_FALSE(ui().ScollFriends->activeInHierarchy());
  EXPECT_TRUE(Rangs().empty());
  // Remove mode has no rows to change.
  ui().SwitchRemoveFriends();
  EXPECT_TRUE(Rangs().empty());
  client->RemoveListener(&recu);
}

}  // namespace
}  // namespace game_test
