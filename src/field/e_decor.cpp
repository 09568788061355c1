/*
 * Forwards each call to a temporary ConstructeurTerrain under the training rules, with this
 * component as the decor fields and null in place of gravel fields.
 */
#include "field/e_decor.h"

#include "field/constructeur_terrain.h"

namespace game {

void EDecor::Build() { ConstructeurTerrain(engine(), *this, nullptr, ReglesTerrain::Entrainement()).Build(); }

void EDecor::BuildCustom() {
  ConstructeurTerrain(engine(), *this, nullptr, ReglesTerrain::Entrainement()).BuildCustom();
}

std::shared_ptr<engine::Texture> EDecor::LoadPhoto() {
  return ConstructeurTerrain(engine(), *this, nullptr, ReglesTerrain::Entrainement()).LoadPhoto();
}

}  // namespace game
