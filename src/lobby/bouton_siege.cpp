/*
 * Decides what a press on a seat does without doing it: the ClicSiege returned names the call, the
 * screen, the seat to leave and whether a refresh follows, and a default one means nothing
 * happens. Offline presses go to HorsLigne; online, the seat-choice screen comes first, then the
 * device's own seat, then the master's powers, and the first rule that fits wins.
 */
#include "lobby/bouton_siege.h"

#include <algorithm>

namespace game {

namespace {

using A = ClicSiege::Appel;
using E = Mui::Affiche;

ClicSiege HorsLigne(const ContexteBouton& c, std::int32_t code) {
  switch (c.type) {
    case TypeSiege::Vide: return {.appel = A::NouvelleIa, .ecran = E::NouvelleIa};
    case TypeSiege::Retour: return {.ecran = E::RoomHorsLigne};
    case TypeSiege::Remplacer: return {.appel = A::OwnerHorsLigne, .ecran = E::RoomHorsLigne};
    case TypeSiege::Info:
      if (code >= 1) return {.ecran = E::Classe};
      if (code == kOwnerMemeEcran || code == kOwnerOrdinateur) return {.appel = A::RetrouveIa, .ecran = E::RetrouveIA};
      return {};
    default: return {};
  }
}

}  // namespace

ClicSiege ClicBoutonEquipe(const ContexteBouton& c, const std::vector<Mjoueur>& liste) {
  // Bounds the seat by the list as well as by kSiegesMax, before anything is indexed with it.
  const int n = std::min(static_cast<int>(liste.size()), kSiegesMax);
  if (c.siege < 0 || c.siege >= n) return {};
  const std::int32_t code = CodeLu(c.owners[c.siege]);
  if (c.horsLigne) return HorsLigne(c, code);
  const Mjoueur& entree = liste[static_cast<std::size_t>(c.siege)];
  bool videExiste = false;
  int sienne = -1;
  for (int k = 0; k < n; ++k) {
    if (CodeLu(c.owners[k]) == kOwnerVide) videExiste = true;
    // Keeps the first seat held by this device, or -1; player number 0 matches no seat.
    if (sienne < 0 && c.acteur > 0 && c.owners[k] == c.acteur) sienne = k;
  }
  const bool reserve = EstReserve(c.reserves[c.siege]);
  // A move needs an empty, unreserved seat and a seat of one's own to leave. Without them, a press
  // on the choice screen just returns to the room.
  const bool cible = code == kOwnerVide && !reserve && sienne >= 0;
  if (c.classe) {
    ClicSiege out{.ecran = E::Room, .rafraichit = true};
    if (cible) {
      out.appel = c.maitre ? A::EchangeMaitre : A::EchangeClient;
      out.from = sienne;
    }
    return out;
  }
  const bool lui = code >= 1 && entree.owner == c.acteur;
  if (lui) return videExiste ? ClicSiege{.ecran = E::Classe, .rafraichit = true} : ClicSiege{};
  // Past this point the seat is not this device's own, and only the master may act on it.
  if (!c.maitre) return {};
  if (code == kOwnerVide) return reserve ? ClicSiege{.appel = A::RetrouveReserve, .ecran = E::RetrouveReserve}
                                         : ClicSiege{.appel = A::NouvelleIa, .ecran = E::NouvelleIa};
  if (code < 0) return {.appel = A::RetrouveIa, .ecran = E::RetrouveIA};
  if (!entree.Player) return {.appel = A::SansJoueur};
  return {.appel = A::Vire, .ecran = E::DeconnecteClient};
}

}  // namespace game
