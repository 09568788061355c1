/*
 * Writes the local player's profile as a property map and turns another player's map back into a
 * seat record. ProprietesJoueur and ProprietesRemises fill the same seven keys, and
 * SiegeDesProprietes reads six of them, leaving "ping" aside. The reset gauges, ball set and level
 * are values the reader refuses, so the three functions have to change together.
 */
#include "lobby/proprietes_joueur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "room/echelle_seri.h"
#include "room/valeur_propriete.h"

namespace game {

namespace {

using engine::realtime::Properties;

// Works on code points so that the cut cannot split a UTF-8 sequence. Bars go before the cut: 16
// points with two bars keep the other 14.
std::string NomSalle(const std::string& nom) {
  std::u32string points = engine::Utf8::Decode(nom);
  std::erase(points, U'|');
  if (points.size() > kNomMax) points.resize(kNomMax);
  return engine::Utf8::Encode(points);
}

std::optional<float> Jauge(const Properties& p, const char* cle) {
  auto* jauge = ValeurPropriete<float>(p, cle);
  // The -1 test must precede the clamp, which would turn a reset gauge into a valid 0. NaN would
  // pass through the clamp unchanged.
  if (!jauge || *jauge == -1.0f || !std::isfinite(*jauge)) return std::nullopt;
  return std::clamp(*jauge, 0.0f, 1.0f);
}

}  // namespace

Properties ProprietesJoueur(const ProfilSalle& profil, std::int32_t ping) {
  return {{"pointe", profil.jaugePointe},
          {"tir", profil.jaugeTir},
          {"boule", std::int32_t{BouleSalle(profil.boule)}},
          {"nom", profil.nom},
          {"niv", std::int32_t{profil.niveau}},
          {"ping", ping},
          {"mj", std::int32_t{profil.niveauMj}}};
}

Properties ProprietesRemises() {
  return {{"pointe", -1.0f},        {"tir", -1.0f},          {"boule", std::int32_t{-1}}, {"nom", std::string()},
          {"niv", std::int32_t{-1}}, {"ping", std::int32_t{-1}}, {"mj", std::int32_t{-1}}};
}

std::optional<EquipeSeri> SiegeDesProprietes(const Properties& p, std::int32_t actor) {
  const auto pointe = Jauge(p, "pointe");
  const auto tir = Jauge(p, "tir");
  auto* boule = ValeurPropriete<std::int32_t>(p, "boule");
  auto* niv = ValeurPropriete<std::int32_t>(p, "niv");
  auto* nom = ValeurPropriete<std::string>(p, "nom");
  auto* mj = ValeurPropriete<std::int32_t>(p, "mj");
  if (!pointe || !tir || !boule || !niv || !nom || !mj) return std::nullopt;
  if (*boule < 0 || *boule > 4 || *niv == -1 || *mj == -10) return std::nullopt;
  EquipeSeri siege;
  siege.Nom = NomSalle(*nom);
  if (siege.Nom.empty()) return std::nullopt;
  siege.Boules = *boule;
  // -1 was refused above, so another negative such as -3 becomes 0, and 40 becomes 25.
  siege.Niveau = std::clamp(*niv, 0, kNiveauSalleMax);
  siege.TireX100 = VersEntier(*tir, kEchelleJauge);
  siege.PointeX100 = VersEntier(*pointe, kEchelleJauge);
  siege.Owner = actor;
  siege.NiveauMJ = *mj;
  return siege;
}

}  // namespace game
