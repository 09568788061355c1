/*
 * Decides whether a match may start and turns seat records into its players, with SiegeJouable and
 * CotesEgaux as the tests common to both. RefusDepart checks the format, the held seats, the sides
 * and then the records, and returns the first reason found. JoueursFixes applies similar tests to
 * a seat list and logs its refusal. Neither changes its arguments.
 */
#include "lobby/regles_depart.h"

#include <algorithm>

#include "engine/core/log.h"
#include "lobby/regles_sieges.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game {

namespace {

using engine::realtime::Bytes;

std::string Siege(int k) { return "siege " + std::to_string(k); }

// 92 gives 0.92, and 130 is held at 1.
float Jauge(std::int32_t x100) { return std::clamp(static_cast<float>(x100) * 0.01f, 0.0f, 1.0f); }

// Both sides hold `cap` seats of team 1 or 2 among the first `n`.
bool CotesEgaux(const CodesSieges& equipes, int n, int cap) {
  int blancs = 0, noirs = 0;
  for (int k = 0; k < n; ++k) {
    // Any code but 1 or 2 refuses at once, so the count below can treat "not 1" as team 2.
    if (equipes[k] != 1 && equipes[k] != 2) return false;
    (equipes[k] == 1 ? blancs : noirs) += 1;
  }
  // With 4 seats and a cap of 2, teams 1, 2, 1, 2 pass and 1, 1, 1, 2 fail.
  return blancs == cap && noirs == cap;
}

}  // namespace

bool SiegeJouable(const EquipeSeri& siege) {
  const bool owner = siege.Owner >= 1 || siege.Owner == kOwnerMemeEcran || siege.Owner == kOwnerOrdinateur;
  // Its seat is its index in the list: `Place` is not read.
  return SiegeRenseigne(siege) && siege.Boules >= 0 && siege.Boules <= 4 && owner;
}

std::optional<std::string> RefusDepart(int mode, int sieges, const CodesSieges& owners, const CodesSieges& equipes,
                                       const engine::realtime::Properties& salle, const std::vector<Mjoueur>& liste) {
  const int n = NbSieges(mode);
  // A format with no seats is refused even if the room also reports 0.
  if (n == 0 || n != sieges) return "format " + std::to_string(mode) + " pour " + std::to_string(sieges) + " places";
  for (int k = 0; k < n; ++k)
    if (CodeLu(owners[k]) == kOwnerVide) return Siege(k) + " vide";
  if (!CotesEgaux(equipes, n, CapParCote(mode))) return "cotes inegaux ou sieges sans equipe";
  for (int k = 0; k < n; ++k) {
    // Stays empty when the key is missing, the list is too short or the owner code is of no known
    // kind; all of these end as "incomplet".
    std::optional<EquipeSeri> record;
    if (owners[k] > 0) {
      if (const auto* octets = ValeurPropriete<Bytes>(salle, "e" + std::to_string(k)))
        record = EquipeSeri::Deserialie(*octets);
    } else if (owners[k] == kOwnerMemeEcran || owners[k] == kOwnerOrdinateur) {
      if (k < static_cast<int>(liste.size())) record = SiegeDeListe(liste, owners, k);
    }
    // The owner comparison catches a record that belongs to someone else: code 3 with a record
    // owned by 2 is refused.
    if (!record || !SiegeJouable(*record) || record->Owner != owners[k]) return Siege(k) + " incomplet";
  }
  return std::nullopt;
}

bool MaitreSeul(const CodesSieges& owners, int sieges, std::int32_t acteurMaitre) {
  // Empty, same-screen and computer seats do not count, and the clamp keeps the index inside the
  // six codes.
  for (int k = 0; k < std::clamp(sieges, 0, kSiegesMax); ++k)
    if (owners[k] >= 1 && owners[k] != acteurMaitre) return false;
  return true;
}

std::optional<std::vector<Mjoueur>> JoueursFixes(const std::vector<EquipeSeri>& sieges, const std::string& codeEquipe,
                                                 int siegesSalle, std::size_t tailleListe) {
  const int n = static_cast<int>(sieges.size());
  const auto refuse = [](const std::string& pourquoi) {
    engine::Log::Error("Fixe equipes refuse: ", pourquoi);
    return std::nullopt;
  };
  // Only 2, 4 or 6 seats pass, which also keeps the index into the team codes within bounds.
  if (n != siegesSalle || n < 2 || n > kSiegesMax || n % 2 != 0)
    return refuse(std::to_string(n) + " sieges pour " + std::to_string(siegesSalle) + " places");
  if (sieges.size() > tailleListe)
    return refuse(std::to_string(n) + " sieges pour une liste de " + std::to_string(tailleListe));
  const std::optional<CodesSieges> equipes = LireCodes(codeEquipe);
  // The cap comes from the list itself, as no format is passed: six seats need three on each side.
  if (!equipes || !CotesEgaux(*equipes, n, n / 2)) return refuse("equipes " + codeEquipe);
  std::vector<Mjoueur> joueurs;
  for (int i = 0; i < n; ++i) {
    const EquipeSeri& s = sieges[static_cast<std::size_t>(i)];
    // One unplayable record discards the players already built, so callers never get a partial
    // list.
    if (!SiegeJouable(s)) return refuse(Siege(i) + " injouable");
    // The team comes from the codes, not from the record. The owner code also serves as actor
    // number, so same-screen and computer players carry a negative one.
    joueurs.push_back(Mjoueur{.nom = s.Nom, .niv = s.Niveau, .bou = s.Boules, .equ = (*equipes)[i], .owner = s.Owner,
                              .actorNb = s.Owner, .Ping = -1, .nivMj = s.NiveauMJ, .j1 = Jauge(s.TireX100),
                              .j2 = Jauge(s.PointeX100)});
  }
  return joueurs;
}

}  // namespace game
