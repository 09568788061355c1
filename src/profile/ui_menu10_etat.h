// What the games-service link shares with the menu's games-service page
// (UiMenu10, which derives from this): the page's state, the state last drawn,
// and the signed-in player's name, picture and online solo level, with the
// state the page derives from them. The link sits below the menu, so these
// statics live here and the page reads them as its own.
#pragma once

#include <optional>
#include <string>

#include "engine/core/image.h"

namespace game {

class UiMenu10Etat {
 public:
  enum Etats {
    Connected = 0,
    Disconnected = 1,
    Synchro = 2,
    CanLoad = 3,
    CanSave = 4,
    ConnexionEnCours = 5,
    PostFailed = 6,
    ConnectFailed = 7,
  };

  static inline Etats etat = Disconnected;
  static inline Etats lastEtats = Disconnected;
  static inline std::string MenuNom;
  static inline std::optional<engine::Image> MenuImage;
  static inline int MenuNiv = -2;  // -2 not read yet, -1 no score

  // The state for the statics and the profile's Niveau; the current etat
  // while no name is known. Stores nothing.
  static Etats UpdateInfos();

  static const char* Nom(Etats e);
};

}  // namespace game
