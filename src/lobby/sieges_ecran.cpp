/*
 * Turns the owner codes into one redraw order per seat, where an unset field leaves that part of
 * the widget alone.
 */
#include "lobby/sieges_ecran.h"

#include <algorithm>

#include "room/codes_sieges.h"

namespace game {

std::vector<RedessinSiege> RedessinHorsLigne(bool classe, const std::string& codeOwners, int sieges) {
  // A negative seat count gives an empty list.
  std::vector<RedessinSiege> out(static_cast<std::size_t>(std::max(sieges, 0)));
  const auto codes = LireCodes(codeOwners);
  if (!codes) return out;
  for (std::size_t k = 0; k < out.size() && k < codes->size(); ++k) {
    const std::int32_t code = (*codes)[k];
    const bool joueur = code == 1 || code == kOwnerMemeEcran || code == kOwnerOrdinateur;
    // On the move screen, codes 1, 0, -1 give Retour, Remplacer and an unclickable seat.
    if (classe) {
      if (code == 1) out[k].vue = VueSiege::Retour;
      else if (code == kOwnerVide) out[k].vue = VueSiege::Remplacer;
      else if (joueur) out[k].cliquable = false;
    } else {
      if (joueur) out[k].vue = VueSiege::Info;
      else if (code == kOwnerVide) out[k].vue = VueSiege::Vide;
      out[k].cliquable = true;
    }
  }
  return out;
}

}  // namespace game
