#include "field/apercu_decor.h"

#include "field/creation_terrain.h"
#include "field/decor_manager.h"

namespace game {

void ApercuDecor::Start() {
  if (CreationTerrain* ct = GetComponent<CreationTerrain>()) Applique(*ct);
}

void ApercuDecor::Applique(CreationTerrain& ct) {
  // Fitting the background may turn a photo decor without a photo into a classic one.
  ct.PhotoSurFond();
  ct.AppliquePhoto();
  if (!DecorManager::Nouveau) return;
  const DecorManager::Boulodrome n = *DecorManager::Nouveau;
  ct.RegleTaille(n.taille);
  ct.RegleRotation(n.rotation);
  ct.RegleX(n.horizontal);
  ct.RegleY(n.vertical);
  ct.ColorFond(n.CouleurFond);
  ct.SetGOSol();
  ct.SetSol(n.texSol);
  ct.SetTypeBordures(n.typeBordures);
  ct.ColorSoleil(n.CouleurLumiere);
  ct.SetSoleil(n.soleil);
  ct.SetRef(n.reflets);
  ct.SetOmbre(n.typeOmbres);
  ct.SetCut(n.cutOmbres);
  ct.SetGraviers(n.graviers);
  ct.ColorGraviers(n.CouleurGraviers);
}

}  // namespace game
