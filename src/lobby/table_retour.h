// What the lobby's Back button does on each screen, in a room or out of one,
// connected to the service's lobby or not, online or offline. The screen
// controller carries the gesture out.
#pragma once

#include <optional>

#include "lobby/mui.h"

namespace game {

struct EtatRetour {
  Mui::Affiche ecran = Mui::Affiche::Region;
  bool enSalle = false;
  bool dansLobby = false;
  bool horsLigne = false;
};

struct GesteRetour {
  enum class Geste {
    Rien,
    Montre,                  // only the screen below
    Reconnecte,              // disconnect when connected, then the connection again
    FermeFiltre,             // the filter's label back, the room list rebuilt, then the screen
    QuitteSalle,             // close and hide as master, leave as inactive, disconnect, then the screen
    FermeDialogue,           // the seat dialog of a room closed
    Deconnecte,              // disconnect, then the screen
    FermeDialogueHorsLigne,  // the offline seat dialog closed, then the screen
    Menu,                    // the main menu through the scene changer
    DetruitSieges,           // every offline seat widget destroyed, then the screen
  };
  Geste geste = Geste::Rien;
  std::optional<Mui::Affiche> ecran;
  bool operator==(const GesteRetour&) const = default;
};

GesteRetour TableRetour(const EtatRetour& etat);

}  // namespace game
