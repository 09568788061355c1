/*
 * Forwards each call to a temporary ConstructeurTerrain under the multiplayer rules. The component
 * is passed twice, as decor fields and as gravel fields, because it derives from both structures.
 */
#include "field/m_decors.h"

#include "field/constructeur_terrain.h"

namespace game {

void MDecors::Build() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).Build(); }

void MDecors::BuildCustom() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).BuildCustom(); }

std::shared_ptr<engine::Texture> MDecors::LoadPhoto() {
  return ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).LoadPhoto();
}

void MDecors::SetGraviers() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).SetGraviers(); }

}  // namespace game
