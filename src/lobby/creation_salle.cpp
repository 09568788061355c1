/*
 * Builds the name, options and first properties of a room without contacting the service. Both
 * entry points end in Salle, which takes the seat count from the format, so the format must be
 * known before it is called. CreeSalle checks that, and CreePartieRapide forces format 0.
 */
#include "lobby/creation_salle.h"

#include <iterator>

#include "engine/core/log.h"
#include "lobby/nom_salle.h"
#include "room/codes_sieges.h"
#include "room/placement.h"
#include "room/siege_seri.h"

namespace game {

namespace {

using engine::realtime::Properties;

// Each value is given its exact type because readers look properties up by type: the room list
// reads "pl" as a 32-bit integer and the "f" keys as text.
Properties ProprietesInitiales(const ProfilSalle& profil, const DepartSalle& depart) {
  Properties p{{"mode", std::int32_t{depart.mode}},
               {"grav", std::int32_t{depart.grav}},
               {"own", std::string(Placement::kCodesVides)},
               {"eq", std::string(Placement::kCodesVides)},
               {"f0", depart.guid},
               {"pl", std::int32_t{0}},
               {"pret", std::int32_t{0}},
               {"ti", depart.tempsServeur}};
  for (int k = 1; k < kSiegesMax; ++k) p["f" + std::to_string(k)] = std::string("0");
  p["e0"] = EquipeSeri::Serialize(SiegeCreateur(profil));
  // Seat contents stop at the format's seat count, unlike the "f" keys: format 0 has two seats, so
  // it gets e0 and e1 but still every "f" key.
  for (int k = 1; k < NbSieges(depart.mode); ++k) p["e" + std::to_string(k)] = EquipeSeri::Serialize(SiegeVide());
  return p;
}

SalleCreee Salle(const ProfilSalle& profil, const DepartSalle& depart, const std::string& partie) {
  const NomSalle nom{.partie = partie, .mode = depart.mode, .grav = depart.grav, .niveau = profil.niveau,
                     .niveauMj = profil.niveauMj};
  return {.nom = TexteNomSalle(nom),
          .options = {.maxPlayers = static_cast<std::uint8_t>(NbSieges(depart.mode)),
                      .playerTtlMs = kVieJoueurMs,
                      .publishUserId = true,
                      .broadcastToAll = true,
                      .isOpen = true,
                      .isVisible = true,
                      .lobbyKeys = {std::begin(kClesLobby), std::end(kClesLobby)},
                      .initialProperties = ProprietesInitiales(profil, depart)}};
}

}  // namespace

std::optional<SalleCreee> CreeSalle(const ProfilSalle& profil, const DepartSalle& depart, const std::string& nomPartie) {
  // Zero seats marks an unknown format, which would otherwise give a room with maxPlayers 0.
  if (NbSieges(depart.mode) == 0) {
    engine::Log::Error("Creation de salle: format ", depart.mode, " inconnu");
    return std::nullopt;
  }
  return Salle(profil, depart, nomPartie);
}

SalleCreee CreePartieRapide(const ProfilSalle& profil, DepartSalle depart) {
  depart.mode = 0;
  return Salle(profil, depart, profil.nom);
}

}  // namespace game
