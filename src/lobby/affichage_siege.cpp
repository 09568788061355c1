/*
 * Turns a seat's state into what its display shows, with no effect outside the returned value.
 * VueDuSiege starts from the defaults of VueSiegeUi and each seat type changes only what differs,
 * so a change to those defaults reaches every type that leaves the field alone. Info and Reserve
 * hold the longer cases.
 */
#include "lobby/affichage_siege.h"

#include "lobby/regles_sieges.h"
#include "profile/traductions.h"

namespace game {

namespace {

using T = TypeSiege;

void Info(const ContexteSiege& c, VueSiegeUi& v) {
  // A seat number outside the table reads as an empty seat.
  const std::int32_t code = c.siege >= 0 && c.siege < kSiegesMax ? c.owners[c.siege] : kOwnerVide;
  v.nom = v.niv = v.detail = true;
  if (c.horsLigne) {
    v.efface = code == kOwnerVide;
    v.fleches = true;
    v.ping = false;
    v.mise = MiseSiege::HorsLigne;
    return;
  }
  const bool machine = code == kOwnerMemeEcran || code == kOwnerOrdinateur;
  // The actor number must be positive, so a player without one owns no seat.
  const bool sien = c.acteur > 0 && code == c.acteur;
  v.bouton = c.maitre || sien;
  // The master gets the button on any seat but the arrows only on his own and the machine ones:
  // actor 1 as master cannot use the arrows on actor 3's seat.
  v.fleches = sien || (c.maitre && machine);
  v.icone = true;
  if (machine) {
    v.mise = MiseSiege::Machine;
    v.ping = false;
  } else {
    v.mise = MiseSiege::Connecte;
    v.coupe = true;
  }
}

void Reserve(const ContexteSiege& c, VueSiegeUi& v, bool bouton) {
  v.bouton = bouton;
  v.ping = false;
  v.statut = Traductions::Texte(101) + (c.favori.empty() ? "" : "\n" + c.favori);
}

}  // namespace

VueSiegeUi VueDuSiege(const ContexteSiege& c) {
  VueSiegeUi v;
  switch (c.type) {
    case T::Vide:
      v.statut = c.maitre || c.horsLigne ? Traductions::Texte(24) : std::string();
      v.bouton = c.maitre || c.horsLigne;
      v.ping = false;
      v.centre = true;
      break;
    case T::Info: Info(c, v); break;
    case T::Classe: v.ping = false; break;
    case T::Pret:
      v.statut = Traductions::Texte(23);
      v.ping = false;
      break;
    case T::WaitInfo:
      v.attente = true;
      v.ping = false;
      v.bouton = false;
      break;
    case T::Retour:
      v.statut = Traductions::Texte(46);
      v.ping = false;
      break;
    case T::Remplacer:
      // A reservation comes first: its text replaces the usual one and the button is off for
      // everybody, the master included.
      if (EstReserve(c.reserve)) {
        Reserve(c, v, false);
      } else {
        v.statut = Traductions::Texte(45);
        v.ping = false;
        if (!c.maitre) v.bouton = true;
      }
      break;
    case T::Verif:
      v.statut = Traductions::Texte(53);
      v.ping = false;
      break;
    case T::Fixe:
      v.bouton = false;
      v.nom = v.niv = v.detail = v.icone = true;
      v.coupe = c.icone != kIconeOrdinateur && c.icone != kIconeMemeEcran;
      break;
    case T::Reserve: Reserve(c, v, true); break;
  }
  return v;
}

// 0 to 4 map to texts 18 to 22; other values give an empty name.
std::string NomBoules(int boules) { return boules >= 0 && boules <= 4 ? Traductions::Texte(18 + boules) : ""; }

int PingToLevel(int ms) {
  // Tested first, otherwise 0 or a negative time would get the best level. 89 gives 3, 90 gives 2,
  // 270 gives 0.
  if (ms < 1) return 0;
  if (ms < 90) return 3;
  if (ms < 180) return 2;
  if (ms < 270) return 1;
  return 0;
}

}  // namespace game
