/*
 * Copies the profile's statics into a ProfilSalle and converts that into the seat record of a
 * room's creator.
 */
#include "lobby/profil_salle.h"

#include "profile/progression.h"
#include "room/echelle_seri.h"

namespace game {

ProfilSalle ProfilSalle::DuProfil() {
  return {.nom = Progression::PlayerName,
          .niveau = Progression::Niveau,
          .niveauMj = Progression::NiveauMj,
          .boule = Progression::Boule,
          .jaugeTir = Progression::JaugeTir,
          .jaugePointe = Progression::JaugePointe};
}

// Sets 1 to 5 become 0 to 4; 0 and negative values pass unchanged.
int BouleSalle(int boule) { return boule > 0 ? boule - 1 : boule; }

EquipeSeri SiegeCreateur(const ProfilSalle& profil) {
  EquipeSeri siege;
  siege.Boules = BouleSalle(profil.boule);
  siege.Niveau = profil.niveau;
  // Both gauges use the same scale, so readers must divide by kEchelleJauge.
  siege.TireX100 = VersEntier(profil.jaugeTir, kEchelleJauge);
  siege.PointeX100 = VersEntier(profil.jaugePointe, kEchelleJauge);
  siege.Owner = 0;
  siege.NiveauMJ = profil.niveauMj;
  siege.Nom = profil.nom;
  return siege;
}

}  // namespace game
