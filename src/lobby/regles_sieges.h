// The lobby's seat rules over a small state: the six owner and team codes,
// the reservations, the room's size and who asks. The seat model applies
// what they decide, logs, publishes and redraws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "room/codes_sieges.h"
#include "room/mjoueur.h"

namespace game {

using Reserves = std::array<std::string, kSiegesMax>;

// A seat is reserved when its entry holds a user id (2 characters or more).
bool EstReserve(const std::string& id);
// The seat list's entry of an empty seat.
Mjoueur JoueurVide();

// Each side counts up to 1, 1, 2 or 3 seats by format.
int CapParCote(int mode);
// Seats placed in a team among the first `n` team codes.
int JoueursPrets(const CodesSieges& equipes, int mode, int n = kSiegesMax);
// The seats of an offline set-up: 4 for format 2, 6 for 3, else 2.
int SiegesHorsLigne(int mode);

struct BoutonDepart {
  std::string label;
  bool actif = false;
  bool operator==(const BoutonDepart&) const = default;
};
// "Commencer" once every seat is ready, else the count over the seats
// ("Joueur " online, "Joueurs " offline: two texts of their own).
BoutonDepart DepartEnLigne(int prets, int taille);
BoutonDepart DepartHorsLigne(int prets, int sieges);

// A seat given to an owner code.
struct Attribution {
  enum class Issue { Acceptee, HorsListe, DejaAssis, Occupee } issue = Issue::Acceptee;
  int siege = -1;          // DejaAssis: the seat it holds; Occupee: the holder's code
  bool carillon = false;   // another network player takes a seat
  CodesSieges owners{};    // Acceptee: the codes to write, -5 written as 0
};
Attribution Attribue(const CodesSieges& owners, int place, std::int32_t owner, int tailleListe,
                     std::int32_t acteurMaitre);

// Where a seat request from `acteur` with user id `id` seats it.
struct PlaceTrouvee {
  enum class Issue { Reservee, DejaAssis, Libre, Aucune } issue = Issue::Aucune;
  int siege = -1;
};
PlaceTrouvee TrouvePlace(const CodesSieges& owners, const Reserves& reserves, std::int32_t acteur,
                         const std::string& id);

// A network player's move from one seat to another.
struct Echange {
  enum class Issue {
    Acceptee, HorsListe, SansJoueur, OwnerNul, PasLExpediteur, CibleHorsSalle, CibleOccupee, CibleReservee
  } issue = Issue::Acceptee;
  std::int32_t owner = 0;  // OwnerNul: the from entry's code
  CodesSieges owners{};
  CodesSieges equipes{};
};
Echange VerifieEchange(const CodesSieges& owners, const CodesSieges& equipes, const Reserves& reserves,
                       const std::vector<Mjoueur>& liste, int taille, int from, int to, std::int32_t expediteur);

// A team arrow's call: the seat's own player, or the master for its own
// seat and its computer and same-screen seats; a seat of the room, team 1 or 2.
bool DeplaceAdmis(const CodesSieges& owners, int taille, int siege, int equipe, std::int32_t expediteur,
                  std::int32_t acteurMaitre);
// The seat takes the team, the others keep theirs with -5 written as 0.
CodesSieges AvecEquipe(const CodesSieges& equipes, int siege, int equipe);

// Offline: `owner` put at `place`; with `move`, the device owner (code 1)
// leaves its first seat, which `ancien` names (-1: none held one).
struct OwnersHorsLigne {
  CodesSieges owners{};
  int ancien = -1;
};
std::optional<OwnersHorsLigne> PlaceHorsLigne(const CodesSieges& owners, int place, std::int32_t owner, bool move);

}  // namespace game
