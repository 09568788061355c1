/*
 * Derives the page's state by comparing the online solo level with the profile's, once a name is
 * known.
 */
#include "profile/ui_menu10.h"

#include "profile/progression.h"

namespace game {

UiMenu10::Etats UiMenu10::UpdateInfos() {
  if (MenuNom.empty()) return etat;
  if (MenuNiv < -1 && Progression::Niveau < 2) return Connected;
  if (MenuNiv == Progression::Niveau) return Synchro;
  if (MenuNiv > Progression::Niveau) return CanLoad;
  return CanSave;
}

}  // namespace game
