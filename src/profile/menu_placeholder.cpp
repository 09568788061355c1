/*
 * Stands in for the menu's controller: it makes sure the three persistent objects exist, loads the
 * profile and logs a warning.
 */
#include "profile/menu_placeholder.h"

#include "engine/core/log.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"

namespace game {

void MenuPlaceholder::Start() {
  PersistentObjects::FindOrSpawn(engine(), "Sons");
  PersistentObjects::FindOrSpawn(engine(), "Fade");
  PersistentObjects::FindOrSpawn(engine(), "Social");
  Progression::Load();
  engine::Log::Warning("menu: the main menu is not built yet");
}

}  // namespace game
