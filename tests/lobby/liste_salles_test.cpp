// The room cache and which of its rooms the join screen lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/cache_salles.h"
#include "lobby/liste_salles.h"

namespace game_test {
namespace {

using game::CacheSalles;
using game::CodeFiltre;
using Salle = CacheSalles::Salle;
namespace rt = engine::realtime;

// A room that the default filter lists as it stands: one player of two, "pl" as a 32-bit integer
// and f0 to f5 as strings. The name carries the other data, split by bars: title, format, gravel,
// level, points. Tests change one property of it to see that property's effect.
Salle Ouverte(const std::string& nom, int pl = 0, std::uint8_t joueurs = 1, std::uint8_t max = 2) {
  Salle s{.name = nom, .playerCount = joueurs, .maxPlayers = max, .properties = {{"pl", std::int32_t{pl}}}};
  for (int k = 0; k < 6; ++k) s.properties["f" + std::to_string(k)] = std::string(k == 0 ? "createur" : "0");
  return s;
}

// Keeps the cache's own order, so comparing the result checks the order of the rooms as well as
// their names.
std::vector<std::string> Noms(const CacheSalles& c) {
  std::vector<std::string> out;
  for (const Salle& s : c.salles()) out.push_back(s.name);
  return out;
}

// One cache goes through successive updates here, so each step relies on what the steps before it
// left in the cache.
TEST(CacheSalles, OneEntryPerNameTheLatestWinsAndGoneRoomsLeave) {
  CacheSalles cache;
  cache.Applique({Ouverte("a|0|0|1|1"), Ouverte("b|0|0|1|1"), Ouverte("c|0|0|1|1")});
  EXPECT_EQ(Noms(cache), (std::vector<std::string>{"a|0|0|1|1", "b|0|0|1|1", "c|0|0|1|1"}));
  // A reservation change, then a change of "pl" alone: each one is kept.
  Salle reserve = Ouverte("b|0|0|1|1");
  // Only f1 changes, under a name already in the cache, so the entry must be replaced and not
  // added a second time.
  reserve.properties["f1"] = std::string("ami");
  cache.Applique({reserve});
  Salle pl = reserve;
  // This copy still holds f1 = "ami", so the cache must end with both changes: the reservation
  // from the update before and the new "pl".
  pl.properties["pl"] = std::int32_t{1};
  cache.Applique({pl});
  ASSERT_EQ(cache.salles().size(), 3u);
  EXPECT_EQ(std::get<std::string>(cache.salles()[1].properties.at("f1")), "ami");
  EXPECT_EQ(std::get<std::int32_t>(cache.salles()[1].properties.at("pl")), 1) << "a later pl is not lost";
  EXPECT_EQ(Noms(cache)[1], "b|0|0|1|1") << "in the place it was first seen";
  // Removed, closed, full and emptied rooms leave.
  Salle retiree = Ouverte("a|0|0|1|1");
  // Rooms a and c are in the cache and must be taken out, by removal and by closing. Rooms d (2 of
  // 2 players) and e (0 players) were not in it and must not get in. Only b is left.
  retiree.removed = true;
  Salle fermee = Ouverte("c|0|0|1|1");
  fermee.isOpen = false;
  cache.Applique({retiree, fermee, Ouverte("d|0|0|1|1", 0, 2, 2), Ouverte("e|0|0|1|1", 0, 0, 2)});
  EXPECT_EQ(Noms(cache), (std::vector<std::string>{"b|0|0|1|1"}));
  // This time the full room is one the cache already holds, so filling up must take it out and not
  // just keep it from being added.
  Salle pleine = Ouverte("b|0|0|1|1", 0, 2, 2);
  cache.Applique({pleine});
  EXPECT_TRUE(cache.salles().empty());
  // The lobby rejoined: nothing is kept.
  cache.Applique({Ouverte("f|0|0|1|1")});
  // The cache holds one room again by now, otherwise emptying it would prove nothing.
  cache.Vide();
  EXPECT_TRUE(cache.salles().empty());
}

TEST(SalleAffichee, EachFilterStepAndTheBadges) {
  // The player the list is made for. The id is compared with the reserved seats, "ami-1" with the
  // room's creator in f0, and gravMax 5 makes a room with gravel 6 drop out.
  const game::Spectateur moi{.id = "moi-123", .favoris = {"ami-1"}, .gravMax = 5};
  // Lire returns an optional that is dereferenced unchecked, here and in the table, so the filter
  // codes written in this test must be readable ones.
  const CodeFiltre::Champs defaut = *CodeFiltre::Lire(CodeFiltre::kDefaut);
  struct Cas {
    const char* quoi;
    Salle salle;
    CodeFiltre::Champs filtre;
    // The two badges count only when listee is true, as the loop leaves a hidden room before it
    // looks at them.
    bool listee, attendu = false, favori = false;
  };
  // Takes the room by value, so duel stays as it is. Calls can be nested to change two properties,
  // as the case with "pl" 1 and a reservation in f1 does.
  auto avec = [](Salle s, const std::string& cle, rt::Value v) {
    s.properties[cle] = std::move(v);
    return s;
  };
  // Takes the property away altogether, which is a different case from one with a wrong type or
  // value.
  auto sans = [](Salle s, const std::string& cle) {
    s.properties.erase(cle);
    return s;
  };
  // Level 0 and points 0 are the lowest values a name can carry here. The minimums are strict: 5
  // hides level 5 and shows 6, so the default has to let 0 through.
  const Salle duel = Ouverte("Partie 1234|0|2|0|0");
  const Cas cas[] = {
      {"level 0 and points 0 pass the default filter", duel, defaut, true},
      {"a minimum level of 5 hides level 5", Ouverte("p|0|0|5|3"), *CodeFiltre::Lire("5|-1|1|1|1|1"), false},
      {"and shows level 6", Ouverte("p|0|0|6|3"), *CodeFiltre::Lire("5|-1|1|1|1|1"), true},
      {"a minimum of points", Ouverte("p|0|0|6|3"), *CodeFiltre::Lire("-1|3|1|1|1|1"), false},
      {"its format hidden", Ouverte("p|2|0|6|3", 0, 1, 4), *CodeFiltre::Lire("-1|-1|1|1|0|1"), false},
      {"another format shown", Ouverte("p|3|0|6|3", 0, 1, 6), *CodeFiltre::Lire("-1|-1|1|1|0|1"), true},
      {"no pl", sans(duel, "pl"), defaut, false},
      {"pl of the wrong type", avec(duel, "pl", std::string("0")), defaut, false},
      {"pl negative", avec(duel, "pl", std::int32_t{-1}), defaut, false},
      {"pl 2", avec(duel, "pl", std::int32_t{2}), defaut, true},
      {"pl 1 for a stranger", avec(duel, "pl", std::int32_t{1}), defaut, false},
      {"pl 1 for the one expected", avec(avec(duel, "pl", std::int32_t{1}), "f1", std::string("moi-123")), defaut,
       true, true},
      {"a favourite's room", avec(duel, "f0", std::string("ami-1")), defaut, true, false, true},
      {"a reservation of one character is none", avec(duel, "f1", std::string("m")), defaut, true},
      {"a reservation of the wrong type", avec(duel, "f2", std::int32_t{7}), defaut, true},
      {"four fields", Ouverte("p|0|0|1"), defaut, false},
      {"six fields", Ouverte("p|0|0|1|1|1"), defaut, false},
      {"a format that is no integer", Ouverte("p|x|0|1|1"), defaut, false},
      {"format 4", Ouverte("p|4|0|1|1"), defaut, false},
      {"gravel beyond the slider", Ouverte("p|0|6|1|1"), defaut, false},
      {"negative gravel", Ouverte("p|0|-1|1|1"), defaut, false},
      {"a full room", Ouverte("p|0|0|1|1", 0, 2, 2), defaut, false},
      {"an empty room", Ouverte("p|0|0|1|1", 0, 0, 2), defaut, false},
      {"a closed room", [&] {
         // isOpen is a field of the room and not a property, so avec cannot set it. The lambda is
         // called on the spot to give the changed copy.
         Salle s = duel;
         s.isOpen = false;
         return s;
       }(),
       defaut, false},
      {"a removed room", [&] {
         Salle s = duel;
         s.removed = true;
         return s;
       }(),
       defaut, false},
  };
  for (const Cas& c : cas) {
    const auto listee = game::SalleAffichee(c.salle, c.filtre, moi);
    // Ends the test on a mismatch, since the lines below read through listee and need it to hold a
    // value.
    ASSERT_EQ(listee.has_value(), c.listee) << c.quoi;
    if (!listee) continue;
    EXPECT_EQ(listee->attendu, c.attendu) << c.quoi;
    EXPECT_EQ(listee->favori, c.favori) << c.quoi;
    EXPECT_EQ(listee->nomSalle, c.salle.name) << c.quoi;
  }
  // The name of duel, "Partie 1234|0|2|0|0", must come apart in the order title, format 0, gravel
  // 2, level 0, points 0.
  const auto lue = game::SalleAffichee(duel, defaut, moi);
  EXPECT_EQ(lue->nom, (game::NomSalle{.partie = "Partie 1234", .mode = 0, .grav = 2, .niveau = 0, .niveauMj = 0}));
}

}  // namespace
}  // namespace game_test
