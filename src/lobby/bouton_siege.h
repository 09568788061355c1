// What a press on a seat's button does, by where the player is (offline,
// the online master, another device), the lobby screen (8: choosing a seat
// to move to), the seat's owner code and reservation and, offline, the
// widget's display state.
#pragma once

#include <optional>
#include <vector>

#include "lobby/affichage_siege.h"
#include "lobby/mui.h"
#include "lobby/regles_sieges.h"

namespace game {

struct ContexteBouton {
  int siege = 0;
  bool horsLigne = false;
  bool maitre = false;
  bool classe = false;      // the lobby shows screen 8
  std::int32_t acteur = 0;  // this device's player number
  CodesSieges owners{};
  Reserves reserves{};
  TypeSiege type = TypeSiege::Vide;  // the pressed widget's display state
};

struct ClicSiege {
  enum class Appel {
    Aucun,
    NouvelleIa,        // the new-player dialog for this seat
    RetrouveIa,        // the dialog of the seat's computer or same-screen player
    RetrouveReserve,   // the reservation dialog for this seat
    Classe,            // the seat choice starts
    Vire,              // the removal confirmation for the seat's player
    SansJoueur,        // another player's seat whose entry has no room player
    OwnerHorsLigne,    // offline: the device owner moves here
    EchangeMaitre,     // the master moves itself from `from`
    EchangeClient,     // this device asks the master to move it from `from`
  } appel = Appel::Aucun;
  std::optional<Mui::Affiche> ecran{};
  int from = -1;
  bool rafraichit = false;  // the room refresh follows
  bool operator==(const ClicSiege&) const = default;
};

// `liste` gives the seats of the room and each entry's owner and room player.
ClicSiege ClicBoutonEquipe(const ContexteBouton& c, const std::vector<Mjoueur>& liste);

}  // namespace game
