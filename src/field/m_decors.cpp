#include "field/m_decors.h"

#include "field/constructeur_terrain.h"

namespace game {

void MDecors::Build() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).Build(); }

void MDecors::SetGraviers() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Multijoueur()).SetGraviers(); }

}  // namespace game
