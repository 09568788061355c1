#include "lobby/m_lobby.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "lobby/test_connect.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"

namespace game {

void MLobby::Start() {
  Sons = PersistentObjects::FindOrSpawn(engine(), ModeleSons);
  go_Fader = PersistentObjects::FindOrSpawn(engine(), ModeleFade);
  Progression::Load();
  pret_ = true;
}

void MLobby::ReStart() {
  engine::Log::Info("Restart");
  if (tc) tc->Connecte();
}

}  // namespace game
