#include "lobby/m_lobby.h"

#include "engine/core/engine.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"

namespace game {

void MLobby::Start() {
  Sons = PersistentObjects::FindOrSpawn(engine(), ModeleSons);
  go_Fader = PersistentObjects::FindOrSpawn(engine(), ModeleFade);
  Progression::Load();
  pret_ = true;
}

}  // namespace game
