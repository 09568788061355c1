/*
 * Computes what a refresh should do to one seat from a snapshot, without touching any widget. The
 * icon and the empty or reserved state are settled first; seat-picking mode then returns early,
 * and otherwise the resulting state selects the remaining requests. Several flags can be set in
 * one pass, and the caller carries them out.
 */
#include "lobby/rafraichit_siege.h"

#include "room/codes_sieges.h"

namespace game {

namespace {

using T = TypeSiege;

bool Machine(std::int32_t c) { return c == kOwnerMemeEcran || c == kOwnerOrdinateur; }

std::optional<int> Icone(const SituationSiege& s) {
  // Being a favourite hides the master's icon: a master who is also a favourite gets kIconeFavori.
  if (s.code >= 1) return s.favori ? kIconeFavori : s.code == s.acteurMaitre ? kIconeMaitre : kIconeJoueur;
  if (s.code == kOwnerMemeEcran) return kIconeMemeEcran;
  if (s.code == kOwnerOrdinateur) return kIconeOrdinateur;
  return std::nullopt;
}

// While a seat to move to is picked; nothing when the state stays.
std::optional<T> EtatClasse(const SituationSiege& s) {
  const std::int32_t c = s.code;
  if (Machine(c)) return T::Info;
  // A reserved empty seat is no move target.
  if (c == 0) return s.reserve ? std::nullopt : std::optional<T>(T::Remplacer);
  if (s.maitre && c >= 1) return c == s.acteurLocal ? T::Retour : T::Info;
  if (!s.maitre && c >= 2) return T::Info;
  return std::nullopt;
}

}  // namespace

SiegeRafraichi RafraichitSiege(const SituationSiege& s) {
  SiegeRafraichi r{.etat = s.etat, .icone = Icone(s)};
  const std::int32_t c = s.code;
  // Set before the seat-picking return, so a leftover team is withdrawn in that mode too.
  if (s.maitre && s.code == 0 && s.equipe != 0) r.retireEquipe = true;
  if (c == 0) r.etat = s.reserve ? T::Reserve : T::Vide;
  if (s.classe) {
    if (auto e = EtatClasse(s)) r.etat = *e;
    return r;
  }
  if (c == 0 && (r.etat == T::Retour || r.etat == T::Remplacer)) r.etat = T::Vide;
  bool nomDiffere = s.nomDiffere;
  // Clearing nomDiffere keeps the Info case below from asking for the record again. An incomplete
  // record leaves the state as it was.
  auto record = [&] {
    if (!s.recordComplet) {
      r.incomplet = true;
      return;
    }
    r.record = true;
    r.etat = T::Info;
    nomDiffere = false;
  };
  if (Machine(c)) {
    if (s.entreeRenseignee) {
      if (nomDiffere) record();
      r.etat = T::Info;
    } else {
      // The switch can still move this to Info in the same pass when the room's record is
      // complete.
      r.etat = T::WaitInfo;
    }
  }
  if (c == 0 && s.ownerEntree != 0) r.videEntree = true;
  switch (r.etat) {
    case T::Info:
      if (c == 0) {
        r.etat = T::Vide;
        break;
      }
      r.ping = c < 0 ? SiegeRafraichi::Ping::Eteint : SiegeRafraichi::Ping::Lu;
      if (nomDiffere) record();
      break;
    case T::WaitInfo:
      if (s.recordComplet) record();
      else if (s.maitre && c >= 1) r.repare = true;
      break;
    case T::Vide:
      // The case is already chosen, so this pass asks for neither ping nor record.
      if (c != 0) r.etat = T::Info;
      break;
    default: break;
  }
  return r;
}

}  // namespace game
