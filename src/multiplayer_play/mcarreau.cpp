/*
 * Passes a detected ball and its side to the ball's own Carreau, except on a client, where the
 * touch is only logged.
 */
#include "multiplayer_play/mcarreau.h"

#include "engine/core/log.h"
#include "multiplayer/roles_partie.h"
#include "play/carreau_base_impl.h"

namespace game {

template class CarreauBase<MultiManager>;

void Mcarreau::Touche(BouleBase<MultiManager>& boule, bool droite) {
  if (RolesPartie::Client(engine())) {
    engine::Log::Warning("=====> Annule client");
    return;
  }
  boule.Carreau(droite);
}

}  // namespace game
