/*
 * Writes a room name as five fields joined by "|" and reads it back strictly, for instance
 * "Boules|2|1|15|300" as mode 2, grav 1, niveau 15 and niveauMj 300.
 */
#include "lobby/nom_salle.h"

#include <array>

#include "engine/core/random.h"
#include "room/codes_sieges.h"

namespace game {

std::string TexteNomSalle(const NomSalle& nom) {
  return nom.partie + "|" + std::to_string(nom.mode) + "|" + std::to_string(nom.grav) + "|" +
         std::to_string(nom.niveau) + "|" + std::to_string(nom.niveauMj);
}

std::string NomPartieCreee(const std::string& nomPartie, const std::string& texte44, int numero) {
  return nomPartie.empty() ? texte44 + std::to_string(numero) : nomPartie;
}

// The upper bound of Range is exclusive, hence the + 1 that keeps kNumeroPartieMax drawable.
int TireNumeroPartie() { return engine::Random::Range(kNumeroPartieMin, kNumeroPartieMax + 1); }

std::optional<NomSalle> LireNomSalle(std::string_view texte) {
  std::array<std::string_view, 5> champs;
  if (!DecoupeChamps(texte, champs)) return std::nullopt;
  NomSalle nom{.partie = std::string(champs[0])};
  std::int32_t* entiers[] = {&nom.mode, &nom.grav, &nom.niveau, &nom.niveauMj};
  for (std::size_t i = 0; i < 4; ++i) {
    // One unreadable integer rejects the whole name, so callers never get a half-filled NomSalle.
    auto valeur = LireEntierDecimal(champs[i + 1]);
    if (!valeur) return std::nullopt;
    *entiers[i] = *valeur;
  }
  return nom;
}

}  // namespace game
