// The games-service page of the menu. For now only what the games-service
// link shares with it: the page's state and the signed-in player's name,
// picture and online solo level, and the state the page derives from them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/image.h"

namespace game {

class UiMenu10 {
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
  static inline std::string MenuNom;
  static inline std::optional<engine::Image> MenuImage;
  static inline int MenuNiv = -2;  // -2 not read yet, -1 no score

  // The state for the statics and the profile's Niveau; the current etat
  // while no name is known. Stores nothing.
  static Etats UpdateInfos();
};

}  // namespace game
