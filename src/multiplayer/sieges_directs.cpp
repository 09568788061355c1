/*
 * Turns a comma-separated list of owner codes into the seating of an offline match. Lit parses and
 * checks the text without touching shared state; Remplit then overwrites Placement's player list,
 * joined codes and offline flag, taking names and levels from the freshly loaded profile. Remplit
 * does not check its codes again, so it relies on a list that Lit accepted.
 */
#include "multiplayer/sieges_directs.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/log.h"
#include "multiplayer/format_partie.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/placement.h"

namespace game {

namespace {
// The new-player dialog's first ball set and its gauges.
constexpr int kJeuDepart = 0;
constexpr float kTirDepart = 0.2f, kPointeDepart = 0.92f;
}  // namespace

std::optional<std::vector<int>> SiegesDirects::Lit(std::string_view codes) {
  std::vector<int> owners;
  while (true) {
    const std::size_t virgule = codes.find(',');
    // With no comma left, virgule is npos and the field is the whole remainder. A trailing comma,
    // as in "1,-1,", leaves an empty last field, which refuses the list.
    const std::string_view champ = codes.substr(0, virgule);
    int v = 0;
    const auto [fin, err] = std::from_chars(champ.data(), champ.data() + champ.size(), v);
    // The number must fill its field: "1x" stops early and " 1" does not parse, so either one
    // rejects the whole list.
    if (err != std::errc() || fin != champ.data() + champ.size() || champ.empty()) return std::nullopt;
    if (v != 1 && v != kOwnerMemeEcran && v != kOwnerOrdinateur) return std::nullopt;
    owners.push_back(v);
    if (virgule == std::string_view::npos) break;
    codes.remove_prefix(virgule + 1);
  }
  if (FormatPartie::DesSieges(static_cast<int>(owners.size())) < 0) return std::nullopt;
  if (std::count(owners.begin(), owners.end(), 1) > 1) return std::nullopt;
  return owners;
}

void SiegesDirects::Remplit(const std::vector<int>& owners) {
  Progression::Load();
  CodesSieges codesOwners{}, codesEquipe{};
  Placement::ListeJeu.clear();
  int ia = 0, memeEcran = 0;
  for (std::size_t i = 0; i < owners.size() && i < codesOwners.size(); ++i) {
    const int owner = owners[i];
    // Seats 0, 1, 2, 3 get teams 1, 2, 1, 2.
    const int equipe = i % 2 == 0 ? 1 : 2;
    codesOwners[i] = owner;
    codesEquipe[i] = equipe;
    Mjoueur j;
    // The stored ball set counts from 1 and the player's from 0: a stored 3 gives 2, and both 0
    // and 1 give 0.
    if (owner == 1) {
      j = Mjoueur::Cree(owner, owner, Progression::PlayerName, Progression::Niveau, std::max(Progression::Boule, 1) - 1,
                        equipe, Progression::JaugeTir, Progression::JaugePointe, nullptr, std::nullopt, -1, -1);
    } else if (owner == kOwnerMemeEcran) {
      j = Mjoueur::Cree(owner, owner, "Joueur " + std::to_string(memeEcran++), Progression::Niveau, kJeuDepart, equipe,
                        kTirDepart, kPointeDepart, nullptr, std::nullopt, -1, -1);
    } else {
      j = Mjoueur::Cree(owner, owner, "IA " + std::to_string(ia++), std::max(Progression::Niveau, 1), kJeuDepart,
                        equipe, kTirDepart, kPointeDepart, nullptr, std::nullopt, -1, -1);
    }
    // Logged before the push, which moves j and its name away.
    engine::Log::Info("Ajoute liste, index ", i, " nom ", j.nom, " niv ", j.niv, " boules ", j.bou, " Equipe ", j.equ,
                      " j1 ", j.j1, " j2 ", j.j2);
    Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(std::move(j)));
  }
  Placement::codeOwners = JoindreCodes(codesOwners);
  Placement::codeEquipe = JoindreCodes(codesEquipe);
  Placement::ModeHorsLigne = true;
}

}  // namespace game
