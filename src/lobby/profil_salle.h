// What the room carries of this device's profile, and how: the ball set is
// counted from 0 in the room, the gauges travel as hundredths.
#pragma once

#include <string>

#include "room/equipe_seri.h"

namespace game {

struct ProfilSalle {
  std::string nom{};  // the nickname
  int niveau = 0;
  int niveauMj = 0;
  int boule = 1;  // the profile's ball set, 1 to 5
  float jaugeTir = 0.5f;
  float jaugePointe = 0.5f;

  // From the profile's statics.
  static ProfilSalle DuProfil();
};

// The profile's ball set minus 1 when it is above 0.
int BouleSalle(int boule);
// The creator's record at creation: owner 0 (no player number yet), place -1.
EquipeSeri SiegeCreateur(const ProfilSalle& profil);

}  // namespace game
