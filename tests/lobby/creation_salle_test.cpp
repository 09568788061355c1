/*
 * Checks what room creation hands to the network layer for each format, comparing plain values
 * without a server. One shared profile goes through CreeSalle or CreePartieRapide, and the
 * resulting options and properties are compared with literals. The seat records are bytes, so the
 * first test only shows which record sits under which key, by serializing SiegeCreateur and
 * SiegeVide itself. The last test then pins the fields of the creator's record, and the one
 * between covers refused formats.
 */
#include "lobby/creation_salle.h"

#include <gtest/gtest.h>

#include "room/golden_seri.h"
#include "room/print_seri.h"
#include "room/siege_seri.h"
#include "support/log_capture.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::Properties;

const ProfilSalle kProfil{.nom = "Léa", .niveau = 7, .niveauMj = 120, .boule = 3, .jaugeTir = 0.125f,
                          .jaugePointe = 0.375f};

std::vector<std::string> Cles(const Properties& p) {
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : p) cles.push_back(cle);
  return cles;
}

TEST(CreationSalle, EachFormatGetsItsSeatsOptionsAndFirstProperties) {
  struct Case {
    const char* nom;
    bool rapide;
    int mode;
    int sieges;
    std::vector<std::string> cles;
  };
  const std::vector<std::string> commun = {"eq", "f0", "f1", "f2", "f3", "f4", "f5", "grav", "mode", "own", "pl", "pret", "ti"};
  // Seat keys go in front because the key lists are compared in order, and a digit sorts before a
  // letter: two seats give e0, e1, eq, f0 and so on.
  auto avec = [&](std::vector<std::string> sieges) {
    std::vector<std::string> cles = commun;
    cles.insert(cles.begin(), sieges.begin(), sieges.end());
    return cles;
  };
  const Case cases[] = {
      {"Duel", false, 0, 2, avec({"e0", "e1"})},
      {"Duel X6", false, 1, 2, avec({"e0", "e1"})},
      {"Doublette", false, 2, 4, avec({"e0", "e1", "e2", "e3"})},
      {"Triplette", false, 3, 6, avec({"e0", "e1", "e2", "e3", "e4", "e5"})},
      {"quick match from a Triplette profile", true, 3, 2, avec({"e0", "e1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nom);
    const DepartSalle depart{.mode = c.mode, .grav = 4, .guid = "guid-of-lea", .tempsServeur = -123456};
    const auto salle = c.rapide ? CreePartieRapide(kProfil, depart) : CreeSalle(kProfil, depart, "x").value();
    const auto& o = salle.options;
    EXPECT_EQ(o.maxPlayers, c.sieges);
    EXPECT_EQ(o.playerTtlMs, 1000);
    EXPECT_TRUE(o.publishUserId && o.broadcastToAll && o.isOpen && o.isVisible);
    EXPECT_EQ(o.lobbyKeys, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5", "pl"}));
    const Properties& p = o.initialProperties;
    EXPECT_EQ(Cles(p), c.cles);
    // The quick match row starts from mode 3 yet expects mode 0 and two seats, so the profile's
    // format must not leak into it.
    EXPECT_EQ(p.at("mode"), engine::realtime::Value(std::int32_t{c.rapide ? 0 : c.mode}));
    EXPECT_EQ(p.at("grav"), engine::realtime::Value(std::int32_t{4}));
    EXPECT_EQ(p.at("own"), engine::realtime::Value(std::string("0|0|0|0|0|0")));
    EXPECT_EQ(p.at("eq"), engine::realtime::Value(std::string("0|0|0|0|0|0")));
    EXPECT_EQ(p.at("f0"), engine::realtime::Value(std::string("guid-of-lea")));
    // All six f keys exist whatever the seat count; a Duel has f2 to f5 too.
    for (int k = 1; k < 6; ++k) EXPECT_EQ(p.at("f" + std::to_string(k)), engine::realtime::Value(std::string("0")));
    EXPECT_EQ(p.at("pl"), engine::realtime::Value(std::int32_t{0}));
    EXPECT_EQ(p.at("pret"), engine::realtime::Value(std::int32_t{0}));
    EXPECT_EQ(p.at("ti"), engine::realtime::Value(std::int32_t{-123456}));
    EXPECT_EQ(std::get<Bytes>(p.at("e0")), EquipeSeri::Serialize(SiegeCreateur(kProfil)));
    for (int k = 1; k < c.sieges; ++k)
      EXPECT_EQ(std::get<Bytes>(p.at("e" + std::to_string(k))), EquipeSeri::Serialize(SiegeVide())) << k;
  }
}

TEST(CreationSalle, AFormatOutsideZeroToThreeCreatesNothing) {
  for (int mode : {-1, 4}) {
    // A fresh capture per mode, so the error logged for -1 cannot satisfy the check for 4.
    testing_support::LogCapture log;
    EXPECT_FALSE(CreeSalle(kProfil, {.mode = mode}, "x").has_value()) << mode;
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
  }
}

TEST(CreationSalle, TheCreatorsRecordCountsBallSetsFromZero) {
  struct Case {
    int boule;
    std::int32_t boules;
  };
  // Set 3 is stored as 2, while 0 stays 0 instead of becoming -1.
  for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{0, 0}}) {
    ProfilSalle profil = kProfil;
    profil.boule = c.boule;
    const EquipeSeri siege = SiegeCreateur(profil);
    EXPECT_EQ(siege.Boules, c.boules) << c.boule;
    // The gauges 0.125 and 0.375 become 12 and 38: 12.5 and 37.5 are exact halves and both go to
    // the even neighbour. Truncation would give 37 for the second, rounding half up 13 for the
    // first.
    EXPECT_EQ(siege, golden::Siege(-1, c.boules, 7, 12, 38, 0, 120, "Léa"));
  }
}

}  // namespace
}  // namespace game
