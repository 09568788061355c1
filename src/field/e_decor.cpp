#include "field/e_decor.h"

#include "field/constructeur_terrain.h"

namespace game {

void EDecor::Build() { ConstructeurTerrain(engine(), *this, nullptr, ReglesTerrain::Entrainement()).Build(); }

}  // namespace game
