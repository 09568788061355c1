#include "field/regles_terrain.h"

#include "field/decors_integres.h"

namespace game {

using R = ReglesTerrain;

const ReglesTerrain& ReglesTerrain::Solo() {
  static const R r{R::Choix::Niveau, false, true, true, false, std::nullopt, std::nullopt, std::nullopt, true,
                   true, R::Graviers::Solo, "===> SetGraviers !! => Grav: ", R::Bande::ParDecor};
  return r;
}

const ReglesTerrain& ReglesTerrain::Tutoriel() {
  static const R r{R::Choix::Tutoriel, false, false, false, true, std::nullopt, std::nullopt, std::nullopt, true,
                   false, R::Graviers::Aucun, "", R::Bande::ParDecor};
  return r;
}

const ReglesTerrain& ReglesTerrain::Entrainement() {
  static const R r{R::Choix::Joueur, true, false, false, true, 0.01f, 0.38f, Octets(155, 161, 153), false,
                   true, R::Graviers::Aucun, "", R::Bande::ParDecor};
  return r;
}

const ReglesTerrain& ReglesTerrain::Multijoueur() {
  static const R r{R::Choix::Joueur, true, true, false, true, 0.01f, 0.38f, Octets(155, 161, 153), false,
                   true, R::Graviers::Multijoueur, "Set graviers ", R::Bande::Patch1};
  return r;
}

}  // namespace game
