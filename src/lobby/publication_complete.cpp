/*
 * Builds a full property map for a room from an empty one, taking each value from the writer's
 * changes first and falling back on the room or on the master's state. Seat records without a
 * change come from a SourceSieges callback, made by SiegesDeListe or SiegesDeSalle. Both callbacks
 * hold a reference to the caller's list or map, which must outlive them.
 */
#include "lobby/publication_complete.h"

#include <algorithm>

#include "engine/core/log.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game {

namespace {

using engine::realtime::Properties;
using engine::realtime::Value;

std::string Cle(char lettre, int siege) { return lettre + std::to_string(siege); }

// A key that is absent or not an int32 stays absent from the result; no default is written.
void Reporte(const Properties& salle, Properties& out, const std::string& cle) {
  if (auto* entier = ValeurPropriete<std::int32_t>(salle, cle)) out[cle] = *entier;
}

}  // namespace

std::string ReserveDeSalle(const Properties& salle, int siege) {
  const std::string cle = Cle('f', siege);
  if (auto* texte = ValeurPropriete<std::string>(salle, cle)) return *texte;
  if (auto* entier = ValeurPropriete<std::int32_t>(salle, cle)) return std::to_string(*entier);
  return "0";
}

SourceSieges SiegesDeListe(const std::vector<Mjoueur>& liste, const std::string& codeOwners) {
  auto owners = LireCodes(codeOwners);
  if (!owners) engine::Log::Error("codeOwners illisible: ", codeOwners);
  // The codes are parsed once and copied into the callback; the list is read at each call.
  // Unreadable codes are logged once and make every seat's record the empty one.
  return [&liste, owners](int siege) {
    if (!owners) return EquipeSeri::Serialize(SiegeVide());
    return EquipeSeri::Serialize(SiegeDeListe(liste, *owners, siege));
  };
}

SourceSieges SiegesDeSalle(const Properties& salle) {
  return [&salle](int siege) {
    if (auto* octets = ValeurPropriete<engine::realtime::Bytes>(salle, Cle('e', siege))) return *octets;
    return EquipeSeri::Serialize(SiegeVide());
  };
}

Properties PublicationComplete(const Properties& salle, int sieges, const EtatMaitre& maitre,
                               const Changements& changements, const SourceSieges& autres) {
  Properties out;
  auto* mode = ValeurPropriete<std::int32_t>(salle, "mode");
  auto* grav = ValeurPropriete<std::int32_t>(salle, "grav");
  // The room's format and gravel win over the master's, while the owner and team codes below are
  // not read from the room.
  out["mode"] = mode ? *mode : std::int32_t{maitre.mode};
  out["grav"] = grav ? *grav : std::int32_t{maitre.grav};
  out["own"] = changements.own.value_or(maitre.codeOwners);
  out["eq"] = changements.eq.value_or(maitre.codeEquipe);
  for (int k = 0; k < kSiegesMax; ++k) out[Cle('f', k)] = changements.reserves[k].value_or(ReserveDeSalle(salle, k));
  Reporte(salle, out, "pl");
  if (changements.pl) out["pl"] = *changements.pl;
  // Reservations above cover all kSiegesMax seats, but records stop at the room's size: with 4
  // seats, a change for seat 5 is ignored.
  const int n = std::clamp(sieges, 0, kSiegesMax);
  for (int k = 0; k < n; ++k) {
    auto change = changements.sieges.find(k);
    out[Cle('e', k)] = change != changements.sieges.end() ? change->second : autres(k);
  }
  // A change to "pret" is dropped when the room lacks the key, since the other branch then finds
  // nothing to carry over.
  if (changements.pret && salle.contains("pret")) {
    out["pret"] = *changements.pret;
  } else {
    Reporte(salle, out, "pret");
  }
  Reporte(salle, out, "ti");
  return out;
}

}  // namespace game
