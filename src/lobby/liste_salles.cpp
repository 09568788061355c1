/*
 * Decides whether one cached room appears in the list, and returns its parsed name with two flags
 * for this player. Reservations are read before the "pl" test because a value of 1 admits only an
 * expected player. The filter and the open check come last.
 */
#include "lobby/liste_salles.h"

#include <algorithm>

#include "engine/core/log.h"
#include "lobby/regles_sieges.h"
#include "room/valeur_propriete.h"

namespace game {

using engine::Log;

std::optional<SalleListee> SalleAffichee(const CacheSalles::Salle& salle, const CodeFiltre::Champs& filtre,
                                         const Spectateur& qui) {
  const auto nom = LireNomSalle(salle.name);
  // A format or gravel out of range would reach the profile at the join.
  if (!nom || nom->mode < 0 || nom->mode > 3 || nom->grav < 0 || nom->grav > qui.gravMax) return std::nullopt;
  SalleListee out{.nomSalle = salle.name, .nom = *nom};
  for (int k = 0; k < kSiegesMax; ++k) {
    const auto* f = ValeurPropriete<std::string>(salle.properties, "f" + std::to_string(k));
    if (!f) continue;
    Log::Info("Recoit f", k, " => ", *f);
    if (!EstReserve(*f)) continue;
    Log::Info("fs[", k, "] ", *f);
    // Flags accumulate over the seats, so one matching reservation is enough.
    out.attendu = out.attendu || *f == qui.id;
    out.favori = out.favori || std::find(qui.favoris.begin(), qui.favoris.end(), *f) != qui.favoris.end();
  }
  Log::Info("ATTENDU => ", out.attendu ? "True" : "False");
  const auto* pl = ValeurPropriete<std::int32_t>(salle.properties, "pl");
  if (!pl || *pl < 0) return std::nullopt;
  if (*pl == 1 && !out.attendu) {
    Log::Info("Remove room => place reservees.count == placelibres.count mais !attendu");
    return std::nullopt;
  }
  if (*pl == 0) Log::Info("Add room => aucune place reservee");
  if (*pl >= 2) Log::Info("Add room => plus de places libres que de places reservees");
  // With the filter "-1|-1|1|0|1|1", format 1 reads index 2 + 1 = 3, finds 0 and is hidden.
  if (filtre[static_cast<std::size_t>(CodeFiltre::kPremierFormat + nom->mode)] != 1) return std::nullopt;
  // Both limits are strict: a level limit of 5 drops 5 and keeps 6.
  if (nom->niveau <= filtre[CodeFiltre::kNiveau] || nom->niveauMj <= filtre[CodeFiltre::kPoints]) return std::nullopt;
  if (!CacheSalles::Ouverte(salle)) return std::nullopt;
  return out;
}

}  // namespace game
