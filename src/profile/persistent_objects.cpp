/*
 * Looks an object up by name before spawning it, so repeated calls share one object while it can
 * be found.
 */
#include "profile/persistent_objects.h"

#include <string>

#include "engine/core/engine.h"

namespace game {

engine::SceneObject* PersistentObjects::FindOrSpawn(engine::Engine& engine, std::string_view name) {
  if (engine::SceneObject* found = engine.Find(name)) return found;
  engine::SceneObject* spawned = engine.Spawn(name);
  if (spawned) spawned->SetName(std::string(name));
  return spawned;
}

}  // namespace game
