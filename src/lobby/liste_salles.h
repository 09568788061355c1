// Which cached rooms the join screen lists, for this player and filter: a
// name of five fields with a format, gravel, level and points that read; the
// reserved-seat code; the filter's format flag and minimums; an open room
// with a seat free. A listed room says whether it expects the player (one of
// its reservations is the player's id) and whether it holds a favourite.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/cache_salles.h"
#include "lobby/code_filtre.h"
#include "lobby/nom_salle.h"

namespace game {

struct Spectateur {
  std::string id;
  std::vector<std::string> favoris;
  int gravMax = 0;
};

struct SalleListee {
  std::string nomSalle;
  NomSalle nom;
  bool attendu = false, favori = false;
};

std::optional<SalleListee> SalleAffichee(const CacheSalles::Salle& salle, const CodeFiltre::Champs& filtre,
                                         const Spectateur& qui);

}  // namespace game
