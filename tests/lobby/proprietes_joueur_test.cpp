/*
 * Checks how a player's profile travels through device properties: ProprietesJoueur turns a
 * profile and a ping into a property map, and SiegeDesProprietes turns such a map, plus an owner
 * code, into a seat record or into nothing. The tests all start from kProfil and alter copies, so
 * changing that profile shifts the expected numbers throughout. The last test carries the record
 * on through Serialize and Deserialie to see what precision survives.
 */
#include "lobby/proprietes_joueur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "room/echelle_seri.h"
#include "room/golden_seri.h"
#include "room/print_seri.h"
#include "room/siege_seri.h"

namespace game {
namespace {

using engine::realtime::Properties;
using engine::realtime::Value;

const ProfilSalle kProfil{.nom = "Bob", .niveau = 12, .niveauMj = 300, .boule = 5, .jaugeTir = 0.6f, .jaugePointe = 0.92f};

TEST(ProprietesJoueur, ADeviceWritesItsProfileWithTheBallSetFromZero) {
  const Properties attendu = {{"pointe", 0.92f}, {"tir", 0.6f},          {"boule", std::int32_t{4}},  {"nom", std::string("Bob")},
                              {"niv", std::int32_t{12}}, {"ping", std::int32_t{48}}, {"mj", std::int32_t{300}}};
  // Map equality fails on an extra key as well as a missing one, so a new property has to be added
  // to the expected map too.
  EXPECT_EQ(ProprietesJoueur(kProfil, 48), attendu);
  ProfilSalle simple = kProfil;
  simple.boule = 1;
  // The ball set loses one on the way out: 5 became 4 above, and 1 must give 0, which is still a
  // valid value and not a reset one.
  EXPECT_EQ(ProprietesJoueur(simple, 48).at("boule"), Value(std::int32_t{0}));
}

TEST(ProprietesJoueur, ASeatRecordOnlyFromUsableProperties) {
  const Properties bon = ProprietesJoueur(kProfil, 48);
  const EquipeSeri attendu = golden::Siege(-1, 4, 12, 60, 92, 3, 300, "Bob");
  // Each call alters its own copy of the good map, so a case differs from it by one key and cases
  // cannot affect each other.
  auto avec = [&](const char* cle, Value valeur) {
    Properties p = bon;
    p[cle] = std::move(valeur);
    return p;
  };
  auto sans = [&](const char* cle) {
    Properties p = bon;
    p.erase(cle);
    return p;
  };
  auto siege = [&](auto modifie) {
    EquipeSeri s = attendu;
    modifie(s);
    return std::optional<EquipeSeri>(s);
  };
  // Ordered comparisons with NaN are false, so clamping alone would not catch it; it needs a
  // refusal of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* nom;
    Properties proprietes;
    std::optional<EquipeSeri> attendu;
  };
  // Reset values are refused before any clamping: a pointe of -1.0 gives no record, while -0.3
  // gives 0. Likewise niv -1 is refused but -3 becomes 0 and 40 becomes 25. The ball set is not
  // clamped, so 5 and -3 are refused. Only the ping may be absent.
  const Case cases[] = {
      {"usable", bon, attendu},
      {"without a ping", sans("ping"), attendu},
      {"a player who has left", ProprietesRemises(), std::nullopt},
      {"no pointe", sans("pointe"), std::nullopt},
      {"no tir", sans("tir"), std::nullopt},
      {"no boule", sans("boule"), std::nullopt},
      {"no niv", sans("niv"), std::nullopt},
      {"no nom", sans("nom"), std::nullopt},
      {"no mj", sans("mj"), std::nullopt},
      {"tir at its reset value", avec("tir", -1.0f), std::nullopt},
      {"pointe at its reset value", avec("pointe", -1.0f), std::nullopt},
      {"boule at its reset value", avec("boule", std::int32_t{-1}), std::nullopt},
      {"niv at its reset value", avec("niv", std::int32_t{-1}), std::nullopt},
      {"empty name", avec("nom", std::string()), std::nullopt},
      {"mj at -10", avec("mj", std::int32_t{-10}), std::nullopt},
      {"mj at -1 is a value", avec("mj", std::int32_t{-1}), siege([](EquipeSeri& s) { s.NiveauMJ = -1; })},
      {"tir as an integer", avec("tir", std::int32_t{1}), std::nullopt},
      {"boule as a float", avec("boule", 2.0f), std::nullopt},
      {"nom as an integer", avec("nom", std::int32_t{7}), std::nullopt},
      {"mj as text", avec("mj", std::string("300")), std::nullopt},
      {"ball set 5", avec("boule", std::int32_t{5}), std::nullopt},
      {"ball set -3", avec("boule", std::int32_t{-3}), std::nullopt},
      {"ball set 0", avec("boule", std::int32_t{0}), siege([](EquipeSeri& s) { s.Boules = 0; })},
      {"gauge NaN", avec("tir", nan), std::nullopt},
      {"gauge infinite", avec("pointe", inf), std::nullopt},
      {"gauge above 1", avec("tir", 1.7f), siege([](EquipeSeri& s) { s.TireX100 = 100; })},
      {"gauge below 0", avec("pointe", -0.3f), siege([](EquipeSeri& s) { s.PointeX100 = 0; })},
      {"level above the profile's", avec("niv", std::int32_t{40}), siege([](EquipeSeri& s) { s.Niveau = 25; })},
      {"level below 0", avec("niv", std::int32_t{-3}), siege([](EquipeSeri& s) { s.Niveau = 0; })},
      {"bars taken out of the name", avec("nom", std::string("B|o|b")), attendu},
      {"a name of bars only", avec("nom", std::string("|||")), std::nullopt},
      {"a long name cut at 14 code points", avec("nom", std::string("ÉéÉéÉéÉéÉéÉéÉéÉé")),
       siege([](EquipeSeri& s) { s.Nom = "ÉéÉéÉéÉéÉéÉéÉé"; })},
  };
  // The 3 is the owner code, which must come out as the sixth figure of the expected record.
  for (const Case& c : cases) EXPECT_EQ(SiegeDesProprietes(c.proprietes, 3), c.attendu) << c.nom;
}

// 0.125 and 0.375 are exact in binary, so they give true ties: 12.5 goes down to 12 and 37.5 up to
// 38. Rounding halves up would give 13 for the first.
TEST(ProprietesJoueur, GaugesTravelAsHundredthsHalvesToEven) {
  struct Case {
    float jauge;
    std::int32_t x100;
  };
  const Case cases[] = {{0.125f, 12}, {0.375f, 38}, {0.6f, 60}, {0.92f, 92}, {0.0f, 0}, {1.0f, 100}};
  for (const Case& c : cases) {
    Properties p = ProprietesJoueur(kProfil, 0);
    p["tir"] = c.jauge;
    p["pointe"] = c.jauge;
    const auto siege = SiegeDesProprietes(p, 2);
    ASSERT_TRUE(siege.has_value());
    EXPECT_EQ(siege->TireX100, c.x100) << c.jauge;
    EXPECT_EQ(siege->PointeX100, c.x100) << c.jauge;
    const EquipeSeri lu = *EquipeSeri::Deserialie(EquipeSeri::Serialize(*siege));
    // Exact equality holds only if DepuisEntier computes the same float product; multiplying by
    // 0.01f and dividing by 100 can differ in the last bit.
    EXPECT_EQ(DepuisEntier(lu.TireX100, kEchelleJauge), static_cast<float>(c.x100) * 0.01f) << c.jauge;
  }
  // The Part's own figures: 0.125 and 0.375 come back as 0.12 and 0.38.
  EXPECT_FLOAT_EQ(DepuisEntier(12, kEchelleJauge), 0.12f);
  EXPECT_FLOAT_EQ(DepuisEntier(38, kEchelleJauge), 0.38f);
}

}  // namespace
}  // namespace game
