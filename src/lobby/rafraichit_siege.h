// What the room refresh decides for one seat widget, from the seat's owner
// and team codes, its reservation, its entry of the seat list, whether the
// room holds a complete record for it, the device's role and player, the
// lobby screen and the widget's state. The refresh applies it.
#pragma once

#include <cstdint>
#include <optional>

#include "lobby/affichage_siege.h"

namespace game {

struct SituationSiege {
  std::int32_t code = 0;          // owner code, -5 read as 0
  int equipe = 0;                 // team code
  bool reserve = false;           // an empty seat kept for a user id
  bool maitre = false;            // this device is the room's master
  std::int32_t acteurLocal = 0;   // this device's player number
  std::int32_t acteurMaitre = 0;  // the room's master's
  bool classe = false;            // screen 8: the local player picks a seat to move to
  TypeSiege etat = TypeSiege::Vide;
  // The seat list's entry: a name, a level and a ball set; its owner.
  bool entreeRenseignee = false;
  std::int32_t ownerEntree = 0;
  bool nomDiffere = false;        // the widget shows another name than the entry
  bool recordComplet = false;     // the room holds the seat's record, complete
  bool favori = false;            // the seat's player is one of the favourites
};

struct SiegeRafraichi {
  TypeSiege etat = TypeSiege::Vide;
  std::optional<int> icone{};     // the type icon; none: unchanged
  bool retireEquipe = false;      // master: an empty seat's team is withdrawn and the seat freed
  bool videEntree = false;        // the entry becomes an empty seat's
  bool record = false;            // the entry and the texts from the room's record
  bool incomplet = false;         // a record refresh was due but the record is incomplete
  bool repare = false;            // master: the record built from the player's properties
  enum class Ping { Garde, Eteint, Lu } ping = Ping::Garde;
  bool operator==(const SiegeRafraichi&) const = default;
};

SiegeRafraichi RafraichitSiege(const SituationSiege& s);

}  // namespace game
