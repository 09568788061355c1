/*
 * Answers seat questions on copies of the owner and team codes and returns a decision, with the
 * new codes where there are any to write. Nothing is kept between calls and no argument is
 * modified, so a result has no effect until the caller applies it. TrouvePlace only names a seat,
 * while Attribue, VerifieEchange and PlaceHorsLigne also produce the updated codes.
 */
#include "lobby/regles_sieges.h"

#include <algorithm>

#include "profile/traductions.h"

namespace game {

namespace {

// The size is capped at the array's length, so a true result makes the seat usable as an index
// into the codes.
bool DansSalle(int siege, int taille) { return siege >= 0 && siege < std::min(taille, kSiegesMax); }

// Passing every code through CodeLu lets the rules compare with kOwnerVide alone.
CodesSieges Lus(const CodesSieges& codes) {
  CodesSieges out{};
  std::transform(codes.begin(), codes.end(), out.begin(), CodeLu);
  return out;
}

BoutonDepart Depart(int prets, int sieges, int texte) {
  // Only equality enables the button; 3 ready of 4 shows the count "3 / 4" and leaves it inactive.
  if (prets == sieges) return {Traductions::Texte(15), true};
  return {Traductions::Texte(texte) + std::to_string(prets) + " / " + std::to_string(sieges), false};
}

}  // namespace

bool EstReserve(const std::string& id) { return id.size() >= 2; }

Mjoueur JoueurVide() {
  // -1 rather than 0 marks the unset values, since 0 is a valid ball set.
  return {.nom = "", .niv = -1, .bou = -1, .equ = -1, .owner = kOwnerVide, .actorNb = 0, .Ping = -1, .nivMj = -1,
          .j1 = -1, .j2 = -1};
}

int CapParCote(int mode) { return mode >= 2 ? mode : 1; }

int JoueursPrets(const CodesSieges& equipes, int mode, int n) {
  const int cap = CapParCote(mode);
  int blancs = 0, noirs = 0;
  for (int k = 0; k < std::clamp(n, 0, kSiegesMax); ++k) {
    // Players beyond a side's cap are not counted: in format 2, teams 1, 1, 1, 2 give 3 and not 4,
    // so an unbalanced room does not look ready.
    if (equipes[k] == 1 && blancs < cap) ++blancs;
    if (equipes[k] == 2 && noirs < cap) ++noirs;
  }
  return blancs + noirs;
}

int SiegesHorsLigne(int mode) { return mode == 2 ? 4 : mode == 3 ? 6 : 2; }

BoutonDepart DepartEnLigne(int prets, int taille) { return Depart(prets, taille, 38); }
BoutonDepart DepartHorsLigne(int prets, int sieges) { return Depart(prets, sieges, 40); }

Attribution Attribue(const CodesSieges& owners, int place, std::int32_t owner, int tailleListe,
                     std::int32_t acteurMaitre) {
  using I = Attribution::Issue;
  // Must come first, as the place indexes the codes below.
  if (place < 0 || place >= std::min(tailleListe, kSiegesMax)) return {.issue = I::HorsListe};
  CodesSieges codes = Lus(owners);
  // Only network players are limited to one seat; the same-screen and computer codes may appear
  // several times.
  if (owner > 0) {
    const auto* tenu = std::find(codes.begin(), codes.end(), owner);
    if (tenu != codes.end()) return {.issue = I::DejaAssis, .siege = static_cast<int>(tenu - codes.begin())};
  }
  // Only freeing a seat may take it from another network player.
  if (owner != kOwnerVide && codes[place] > 0) return {.issue = I::Occupee, .siege = codes[place]};
  // Reached for an empty seat, one held by a same-screen or computer player, or any seat being
  // freed; the former code is overwritten.
  codes[place] = owner;
  return {.issue = I::Acceptee, .carillon = owner > 0 && owner != acteurMaitre, .owners = codes};
}

PlaceTrouvee TrouvePlace(const CodesSieges& owners, const Reserves& reserves, std::int32_t acteur,
                         const std::string& id) {
  using I = PlaceTrouvee::Issue;
  const CodesSieges codes = Lus(owners);
  // A reservation holds its seat only while nobody sits there.
  if (EstReserve(id)) {
    const auto* reserve = std::find(reserves.begin(), reserves.end(), id);
    const int k = static_cast<int>(reserve - reserves.begin());
    // The search result is tested before codes[k] is read, because k equals the array's length
    // when nothing matched.
    if (reserve != reserves.end() && codes[k] == kOwnerVide) return {I::Reservee, k};
  }
  // Comes after the reservation, so a player already seated is still sent to the free seat
  // reserved for them.
  if (std::find(codes.begin(), codes.end(), acteur) != codes.end()) return {I::DejaAssis, -1};
  const auto* libre = std::find(codes.begin(), codes.end(), kOwnerVide);
  if (libre == codes.end()) return {I::Aucune, -1};
  return {I::Libre, static_cast<int>(libre - codes.begin())};
}

Echange VerifieEchange(const CodesSieges& owners, const CodesSieges& equipes, const Reserves& reserves,
                       const std::vector<Mjoueur>& liste, int taille, int from, int to, std::int32_t expediteur) {
  using I = Echange::Issue;
  // The seat indexes both the list and the fixed arrays, so both lengths bound it.
  if (from < 0 || from >= static_cast<int>(liste.size()) || from >= kSiegesMax) return {.issue = I::HorsListe};
  const Mjoueur& depuis = liste[static_cast<std::size_t>(from)];
  if (!depuis.Player) return {.issue = I::SansJoueur};
  if (depuis.owner <= 0) return {.issue = I::OwnerNul, .owner = depuis.owner};
  // The list entry only shows that a network player sits there; the owner code must prove that it
  // is the sender.
  if (owners[from] != expediteur) return {.issue = I::PasLExpediteur};
  // The target must lie within the room, the list and the six codes at once, and differ from the
  // start.
  if (!DansSalle(to, std::min(taille, static_cast<int>(liste.size()))) || to == from) return {.issue = I::CibleHorsSalle};
  if (CodeLu(owners[to]) != kOwnerVide) return {.issue = I::CibleOccupee};
  if (EstReserve(reserves[to])) return {.issue = I::CibleReservee};
  Echange out{.issue = I::Acceptee, .owners = owners, .equipes = equipes};
  // The owner moves but the team does not: owners 1, 3, 0 with a move from seat 1 to 2 become 1,
  // 0, 3. The seat left gets team 0, and the target keeps the team code it had.
  out.owners[to] = owners[from];
  out.owners[from] = kOwnerVide;
  out.equipes[from] = 0;
  return out;
}

bool DeplaceAdmis(const CodesSieges& owners, int taille, int siege, int equipe, std::int32_t expediteur,
                  std::int32_t acteurMaitre) {
  // Refusing senders of 0 or less keeps the equality below from matching an empty, same-screen or
  // computer seat.
  if (!DansSalle(siege, taille) || (equipe != 1 && equipe != 2) || expediteur <= 0) return false;
  const std::int32_t code = owners[siege];
  if (code == expediteur) return true;
  // The master's extra right stops at these two codes; it cannot change another network player's
  // team.
  return expediteur == acteurMaitre && (code == kOwnerMemeEcran || code == kOwnerOrdinateur);
}

CodesSieges AvecEquipe(const CodesSieges& equipes, int siege, int equipe) {
  CodesSieges out = Lus(equipes);
  // A seat out of range changes no team, yet the codes still come back normalised.
  if (siege >= 0 && siege < kSiegesMax) out[siege] = equipe;
  return out;
}

std::optional<OwnersHorsLigne> PlaceHorsLigne(const CodesSieges& owners, int place, std::int32_t owner, bool move) {
  if (place < 0 || place >= kSiegesMax) return std::nullopt;
  OwnersHorsLigne out{.owners = Lus(owners)};
  if (move) {
    const auto* tenu = std::find(owners.begin(), owners.end(), 1);
    if (tenu != owners.end()) {
      out.ancien = static_cast<int>(tenu - owners.begin());
      // Freed before the new owner is written, so moving code 1 onto its own seat leaves it seated
      // there, with ancien naming that same seat.
      out.owners[out.ancien] = kOwnerVide;
    }
  }
  // The place is overwritten whoever held it; offline there is no occupancy refusal.
  out.owners[place] = owner;
  return out;
}

}  // namespace game
