/*
 * Checks the full property set that PublicationComplete builds for a room from four inputs: the
 * room's present values, the master's state, the writer's changes and a source for the seats left
 * unchanged. That source is either the room's own records (SiegesDeSalle) or records rebuilt from
 * the player list (SiegesDeListe). Several tests feed the result back through Applique, as a
 * server would, so that effects which build up over repeated publishes show.
 */
#include "lobby/publication_complete.h"

#include <gtest/gtest.h>

#include "lobby/creation_salle.h"
#include "room/golden_seri.h"
#include "room/print_seri.h"
#include "room/siege_seri.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::Properties;
using engine::realtime::Value;

// Mode 0 gives a room of two seats and mode 2 one of four. The guid comes back as "f0" and
// tempsServeur as "ti", which the tests below rely on.
Properties Salle(int mode) {
  return CreeSalle({.nom = "Léa", .niveau = 3, .niveauMj = 40}, {.mode = mode, .grav = 2, .guid = "g1", .tempsServeur = 777}, "x")
      ->options.initialProperties;
}

// What the server does with a publish: the changes replace the room's values.
void Applique(Properties& salle, const Properties& publication) {
  // Keys absent from the publish keep their old value, so a key added by mistake would stay in the
  // room for good.
  for (const auto& [cle, valeur] : publication) salle[cle] = valeur;
}

// The mode here is 0 on purpose: in a room of mode 2 it shows which of the two values gets
// published.
const EtatMaitre kMaitre{.mode = 0, .grav = 2, .codeOwners = "1|-2|0|0|0|0", .codeEquipe = "1|2|0|0|0|0"};

TEST(PublicationComplete, ATwoSeatRoomNeverGainsSeatsTwoToFive) {
  Properties salle = Salle(0);
  const std::vector<Mjoueur> liste(6, Mjoueur{.nom = "x", .niv = 1, .bou = 1, .nivMj = 1, .j1 = 0.5f, .j2 = 0.5f});
  Changements changements;
  // Seat 3 lies outside a room of two seats, so this explicit change must be dropped, just like
  // the list's players 2 to 5.
  changements.sieges[3] = EquipeSeri::Serialize(SiegeVide());
  for (const SourceSieges& autres : {SiegesDeListe(liste, kMaitre.codeOwners), SiegesDeSalle(salle)}) {
    Applique(salle, PublicationComplete(salle, 2, kMaitre, changements, autres));
    for (const char* cle : {"e2", "e3", "e4", "e5"}) EXPECT_FALSE(salle.contains(cle)) << cle;
    EXPECT_TRUE(salle.contains("e0") && salle.contains("e1"));
  }
}

TEST(PublicationComplete, CarriesOverWhatTheWriterDoesNotChange) {
  Properties salle = Salle(2);
  salle["f2"] = std::int32_t{5};  // a reservation of the wrong type travels as text
  salle["f3"] = std::string("friend-id");
  salle["pl"] = std::int32_t{2};
  salle["pret"] = std::int32_t{3};
  const std::vector<Mjoueur> liste(4);
  // Empty changes: "own" and "eq" then come from the master's state, while the reservations, "pl",
  // "pret" and the seats come from the room.
  const Properties p = PublicationComplete(salle, 4, kMaitre, {}, SiegesDeSalle(salle));
  const Properties attendu = {
      {"mode", std::int32_t{2}},  // the room's, not the master's profile
      {"grav", std::int32_t{2}},
      {"own", std::string("1|-2|0|0|0|0")},
      {"eq", std::string("1|2|0|0|0|0")},
      {"f0", std::string("g1")},
      {"f1", std::string("0")},
      {"f2", std::string("5")},
      {"f3", std::string("friend-id")},
      {"f4", std::string("0")},
      {"f5", std::string("0")},
      {"pl", std::int32_t{2}},
      {"pret", std::int32_t{3}},
      {"ti", std::int32_t{777}},
      {"e0", salle.at("e0")},
      {"e1", salle.at("e1")},
      {"e2", salle.at("e2")},
      {"e3", salle.at("e3")},
  };
  EXPECT_EQ(p, attendu);
}

TEST(PublicationComplete, WritesWhatTheWriterChanges) {
  Properties salle = Salle(0);
  Changements c;
  c.own = "2|1|0|0|0|0";
  c.eq = "0|1|0|0|0|0";
  // Slot 4 is beyond the two seats but is still published: all six reservations travel whatever
  // the room's size, unlike the seat records.
  c.reserves[4] = "friend";
  c.pl = 1;
  c.pret = 1;
  c.sieges[1] = EquipeSeri::Serialize(golden::Siege(-1, 2, 5, 50, 60, 2, 9, "Bo"));
  const Properties p = PublicationComplete(salle, 2, kMaitre, c, SiegesDeSalle(salle));
  EXPECT_EQ(p.at("own"), Value(std::string("2|1|0|0|0|0")));
  EXPECT_EQ(p.at("eq"), Value(std::string("0|1|0|0|0|0")));
  EXPECT_EQ(p.at("f4"), Value(std::string("friend")));
  EXPECT_EQ(p.at("f0"), Value(std::string("g1")));
  EXPECT_EQ(p.at("pl"), Value(std::int32_t{1}));
  EXPECT_EQ(p.at("pret"), Value(std::int32_t{1}));
  EXPECT_EQ(p.at("e1"), Value(c.sieges[1]));
  EXPECT_EQ(p.at("e0"), salle.at("e0"));
}

TEST(PublicationComplete, PretOnlyOnceTheRoomHoldsItAndTiNeverChanges) {
  Properties salle = Salle(0);
  salle.erase("pret");
  Changements c;
  c.pret = 2;
  const std::vector<Mjoueur> liste(2);
  // Each pass starts from the room the last one left, so a "pret" slipped in once would be seen
  // and then carried on.
  for (int i = 0; i < 3; ++i) {
    Applique(salle, PublicationComplete(salle, 2, kMaitre, c, SiegesDeListe(liste, kMaitre.codeOwners)));
    EXPECT_FALSE(salle.contains("pret"));
    EXPECT_EQ(salle.at("ti"), Value(std::int32_t{777}));
  }
  // The key's presence is what counts, not its value: holding 0 is enough for the change to 2 to
  // go through.
  salle["pret"] = std::int32_t{0};
  Applique(salle, PublicationComplete(salle, 2, kMaitre, c, SiegesDeSalle(salle)));
  EXPECT_EQ(salle.at("pret"), Value(std::int32_t{2}));
  EXPECT_EQ(salle.at("ti"), Value(std::int32_t{777}));
}

TEST(PublicationComplete, RebuiltRecordsTakeTheSeatAndItsCodeAsWritten) {
  const Properties salle = Salle(2);
  const std::vector<Mjoueur> liste = {
      {.nom = "Léa", .niv = 7, .bou = 2, .nivMj = 12, .j1 = 0.6f, .j2 = 0.92f},
      {.nom = "IA", .niv = 20, .bou = 4, .nivMj = -1, .j1 = 0.125f, .j2 = 0.375f},
      {.nom = "", .niv = -1, .bou = -1, .nivMj = -1, .j1 = -1.0f, .j2 = -1.0f},
  };  // seat 3 is missing from the list
  const EtatMaitre maitre{.codeOwners = "3|-2|-5|0|0|0"};
  const Properties p = PublicationComplete(salle, 4, maitre, {}, SiegesDeListe(liste, maitre.codeOwners));
  auto siege = [&](const char* cle) { return EquipeSeri::Deserialie(std::get<Bytes>(p.at(cle))).value(); };
  // The seat number and the owner code are filled in from the position and the code list: position
  // 0 takes code 3. The accented letter becomes a question mark in the record.
  EXPECT_EQ(siege("e0"), golden::Siege(0, 2, 7, 60, 92, 3, 12, "L?a"));
  EXPECT_EQ(siege("e1"), golden::Siege(1, 4, 20, 12, 38, -2, -1, "IA"));
  // Unset gauges are not clamped here: -1.0 is written as -100, and the record counts as not
  // filled in.
  EXPECT_EQ(siege("e2"), golden::Siege(2, -1, -1, -100, -100, -5, -1, ""));
  EXPECT_FALSE(SiegeRenseigne(siege("e2")));
  // A seat beyond the end of the list still gets a record, the empty one, so the publish covers
  // all four seats.
  EXPECT_EQ(siege("e3"), SiegeVide());
}

}  // namespace
}  // namespace game
