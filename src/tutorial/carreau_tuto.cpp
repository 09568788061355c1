/*
 * Hands a carreau to the ball that made it and, while the practice is armed, marks it passed.
 */
#include "tutorial/carreau_tuto.h"

#include "play/carreau_base_impl.h"

namespace game {

template class CarreauBase<PrincipalTuto>;

void CarreauTuto::Touche(BouleBase<PrincipalTuto>& boule, bool droite) {
  boule.Carreau(droite);
  if (PrincipalTuto::TireCarreau) PrincipalTuto::Valid = true;
}

}  // namespace game
