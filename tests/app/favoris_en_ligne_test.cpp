// The pause menu's favourites across processes: three devices in one room,
// each listing the room's other players; a press on a player adds him to
// the device's stored favourites and a second press removes him, the list
// rebuilt each time. Once the master plays on alone, offline, the list says
// there is nobody.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

class FavorisEnLigne : public testing_support::SalleEnLigne {
 protected:
  // A listed player's name and his button's sign: "+" adds him, "-" removes him.
  using Amis = std::map<std::string, char>;
  static Amis Liste(const std::string& amis) {
    Amis liste;
    std::istringstream in(amis);
    for (std::string a; std::getline(in, a, ',');)
      if (!a.empty()) liste[a.substr(0, a.size() - 1)] = a.back();
    return liste;
  }
  // The pause menu opened, then its favourites panel.
  void OuvreFavoris(DeviceProcess& d) {
    ASSERT_TRUE(Attend([&] { return d.Int("scene") == 7 && d.Int("panel") == kVide && d.Int("fading") == 0; },
                       kMinute, d.name() + "'s match screen"));
    d.Send("click BoutonPause");
    ASSERT_TRUE(Attend([&] { return d.Int("panel") == 0; }, 10000, d.name() + "'s pause menu"));
    d.Send("click Favoris");
    ASSERT_TRUE(Attend([&] { return d.state().contains("amis"); }, 10000, d.name() + "'s favourites"));
  }
  // The favourites the device has stored: name|id by slot.
  std::map<int, std::string> Stockes(const std::string& id) {
    engine::SettingsStore store(Dossier(id) / engine::SettingsStore::kFileName);
    std::map<int, std::string> favoris;
    for (int i = 0; i < 100; ++i)
      if (const std::string v = store.GetString("fav" + std::to_string(i)); v.find('|') != std::string::npos)
        favoris[i] = v;
    return favoris;
  }
  // A press on the list's first button, and the list as the first state
  // line after the press shows it, rebuilt.
  std::string Presse(DeviceProcess& d) {
    const int avant = d.Count("log RetourBoutonFrienList");
    d.Send("click ContentFriend/0");
    EXPECT_TRUE(Attend([&] { return d.Count("log RetourBoutonFrienList") > avant; }, 10000, "the press"));
    EXPECT_TRUE(Attend([&] { return d.Last("state ").find("amis=") != std::string::npos && ApresPresse(d) != ""; },
                       10000, "the list after the press"));
    return ApresPresse(d);
  }
  // The list in the first state line after the last press.
  static std::string ApresPresse(const DeviceProcess& d) {
    const std::vector<std::string>& lignes = d.lines();
    std::size_t i = lignes.size();
    while (i > 0 && !lignes[i - 1].starts_with("log RetourBoutonFrienList")) --i;
    for (; i < lignes.size(); ++i)
      if (lignes[i].starts_with("state ")) {
        const std::size_t at = lignes[i].find(" amis=");
        return at == std::string::npos ? "closed" : lignes[i].substr(at + 6, lignes[i].find(' ', at + 1) - at - 6);
      }
    return "";
  }
};

TEST_F(FavorisEnLigne, EachDeviceListsTheOthersAPressAddsThenRemovesAndAloneTheListIsEmpty) {
  Appareil("maitre", "maitre,c1,-2,c2");
  Appareil("c1");
  Appareil("c2");
  Tos();
  // The room's players in the order they joined, the local one left out.
  OuvreFavoris(D(0));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Liste(D(0).state().at("amis")), (Amis{{"Nomc1", '+'}, {"Nomc2", '+'}}));
  OuvreFavoris(D(1));
  ASSERT_FALSE(HasFatalFailure());
  const std::string liste = D(1).state().at("amis");
  EXPECT_EQ(Liste(liste), (Amis{{"Nommaitre", '+'}, {"Nomc2", '+'}}));
  EXPECT_TRUE(Stockes("c1").empty());

  // The first button's player: added, then removed.
  const std::string premier = liste.substr(0, liste.find('+'));
  Amis ajoute = Liste(liste);
  ajoute[premier] = '-';
  EXPECT_EQ(Liste(Presse(D(1))), ajoute);
  EXPECT_EQ(Stockes("c1"), (std::map<int, std::string>{{0, premier + "|" + premier.substr(3)}}));
  EXPECT_EQ(Liste(Presse(D(1))), Liste(liste));
  EXPECT_TRUE(Stockes("c1").empty());
  EXPECT_TRUE(Stockes("c2").empty()) << "another device's store is its own";

  // The clients gone, the master plays on offline: nobody to list.
  D(1).Send("quit");
  D(2).Send("quit");
  ASSERT_TRUE(Attend([&] { return D(0).Int("room") == 0; }, 30000, "the master offline"));
  D(0).Send("click Retour");
  ASSERT_TRUE(Attend([&] { return !D(0).state().contains("amis"); }, 10000, "the favourites closed"));
  D(0).Send("click Favoris");
  ASSERT_TRUE(Attend([&] { return D(0).state().contains("amis"); }, 10000, "the favourites again"));
  EXPECT_EQ(D(0).state().at("amis"), "vide");
}

}  // namespace
