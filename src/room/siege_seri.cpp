/*
 * Converts a seat between the lobby's player record and the integer record, and tests how far such
 * a record is filled in. Gauges are floats in the player and hundredths in the record. SiegeVide
 * supplies the empty values that SiegeRenseigne compares against and that SiegeDeListe falls back
 * on.
 */
#include "room/siege_seri.h"

#include "engine/core/log.h"
#include "room/echelle_seri.h"

namespace game {

// Place, Niveau, Boules and Nom keep the defaults of EquipeSeri. A gauge of -100 reads back as
// -1.0 through JoueurDuSiege.
EquipeSeri SiegeVide() {
  EquipeSeri siege;
  siege.Owner = 0;
  siege.NiveauMJ = -10;
  siege.TireX100 = -100;
  siege.PointeX100 = -100;
  return siege;
}

// Only -1 counts as unset here, so the -100 gauges of SiegeVide pass this test.
bool SiegeComplet(const EquipeSeri& siege) {
  return siege.Place != -1 && siege.Niveau != -1 && siege.Boules != -1 && siege.TireX100 != -1 &&
         siege.PointeX100 != -1 && !siege.Nom.empty();
}

bool SiegeRenseigne(const EquipeSeri& siege) {
  const EquipeSeri vide = SiegeVide();
  return !siege.Nom.empty() && siege.Niveau != vide.Niveau && siege.Boules != vide.Boules &&
         siege.NiveauMJ != vide.NiveauMJ && siege.PointeX100 != vide.PointeX100 && siege.TireX100 != vide.TireX100;
}

// 75 comes back as 0.75. The seat number is not carried over, and the team stays 0.
Mjoueur JoueurDuSiege(const EquipeSeri& siege) {
  Mjoueur joueur;
  joueur.owner = siege.Owner;
  joueur.nom = siege.Nom;
  joueur.niv = siege.Niveau;
  joueur.bou = siege.Boules;
  joueur.j1 = static_cast<float>(siege.TireX100) / 100.0f;
  joueur.j2 = static_cast<float>(siege.PointeX100) / 100.0f;
  joueur.nivMj = siege.NiveauMJ;
  return joueur;
}

EquipeSeri SiegeDuJoueur(const Mjoueur& joueur, std::int32_t place) {
  EquipeSeri siege;
  siege.Place = place;
  siege.Boules = joueur.bou;
  siege.Niveau = joueur.niv;
  siege.TireX100 = VersEntier(joueur.j1, kEchelleJauge);
  siege.PointeX100 = VersEntier(joueur.j2, kEchelleJauge);
  siege.Owner = joueur.owner;
  siege.NiveauMJ = joueur.nivMj;
  siege.Nom = joueur.nom;
  return siege;
}

EquipeSeri SiegeDeListe(const std::vector<Mjoueur>& liste, const CodesSieges& owners, int k) {
  // The index must fit both the list and the owner codes, since k reads from each.
  if (k < 0 || k >= static_cast<int>(liste.size()) || k >= kSiegesMax) {
    engine::Log::Error("Siege ", k, " hors liste (", liste.size(), " sieges)");
    return SiegeVide();
  }
  EquipeSeri siege = SiegeDuJoueur(liste[k], k);
  siege.Owner = owners[k];
  return siege;
}

}  // namespace game
