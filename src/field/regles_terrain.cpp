/*
 * Holds one constant rule set per mode, each built on the first call and shared by reference
 * afterwards. The values are positional: a field added or moved in the struct means changing all
 * four lists together.
 */
#include "field/regles_terrain.h"

#include "field/decors_integres.h"

namespace game {

using R = ReglesTerrain;

const ReglesTerrain& ReglesTerrain::Solo() {
  static const R r{R::Choix::Niveau, false, true, true, false, std::nullopt, std::nullopt, std::nullopt, true,
                   true, R::Graviers::Solo, "===> SetGraviers !! => Grav: ", R::Bande::ParDecor,
                   true, "typeBordures ", std::nullopt, false, false, true};
  return r;
}

const ReglesTerrain& ReglesTerrain::Tutoriel() {
  static const R r{R::Choix::Tutoriel, false, false, false, true, std::nullopt, std::nullopt, std::nullopt, true,
                   false, R::Graviers::Aucun, "", R::Bande::ParDecor,
                   false, "", std::nullopt, false, false, false};
  return r;
}

// The only set with a soleilPerso pose, given as position, then rotation.
const ReglesTerrain& ReglesTerrain::Entrainement() {
  static const R r{R::Choix::Joueur, true, false, false, true, 0.01f, 0.38f, Octets(155, 161, 153), false,
                   true, R::Graviers::Aucun, "", R::Bande::ParDecor,
                   false, "tb ", R::Pose{{2.25f, 3.05f, 0.34f}, {125.067f, 97.142f, -81.966f}}, true, true, false};
  return r;
}

// Matches Entrainement except that it uses the per-decor trace and patch tables, has its own
// gravel ending and strip colouring, and leaves soleilPerso empty.
const ReglesTerrain& ReglesTerrain::Multijoueur() {
  static const R r{R::Choix::Joueur, true, true, false, true, 0.01f, 0.38f, Octets(155, 161, 153), false,
                   true, R::Graviers::Multijoueur, "Set graviers ", R::Bande::Patch1,
                   false, "tb ", std::nullopt, true, true, false};
  return r;
}

}  // namespace game
