// The message panel, as far as the match needs it until the panel itself is
// built: the message states the match shows (coin toss, jack out of
// bounds, victory with its stars, defeat), the OK answer of the
// acknowledged ones and the self-closing of the computer's. Texts and
// widgets come with the panel.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class Message : public engine::Component {
 public:
  static inline bool Pause = false;

  int Affichage = 0;
  bool OneVictoire = false;

  void Affiche(const std::string& type);
  void RetourOk();

  // The star code to save after a win, from the code the level had when the
  // match started: "" when this win adds no star to it.
  static std::string NouveauCode(const std::string& avant, int grav, int ecart);

 private:
  void AfficheEtoiles();
  engine::Routine waitOK();
};

}  // namespace game
