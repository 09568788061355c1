/*
 * Brings the lobby scene to its starting state: the seat list is emptied, the persistent objects
 * are found or spawned, the profile is reloaded and both seat codes go back to empty. The other
 * two methods only pass an order on, to the connection or to the screen, and do nothing but log
 * when that object is absent.
 */
#include "lobby/m_lobby.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/screen_sleep.h"
#include "lobby/mui.h"
#include "lobby/test_connect.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/social_handeler.h"
#include "profile/sons_manageur.h"

namespace game {

void MLobby::Start() {
  Liste.clear();
  engine::ScreenSleep::NeverSleep();
  Sons = PersistentObjects::FindOrSpawn(engine(), ModeleSons);
  go_Fader = PersistentObjects::FindOrSpawn(engine(), ModeleFade);
  if (Progression::NiveauMj < 0) Progression::SetNiveauMj(0);
  if (engine::SceneObject* social = engine().Find("Social")) {
    go_Social = social;
    if (auto* s = social->GetComponent<SocialHandeler>()) s->PostToLeaderboardMulti();
  }
  Progression::Load();
  if (auto* sons = Sons ? Sons->GetComponent<SonsManageur>() : nullptr) {
    sons->StopCigales();
    sons->StopCommentaires();
  }
  codeOwners = kCodesVides;
  codeEquipe = kCodesVides;
  // Raised last, so whoever waits on Pret() finds the profile loaded and the codes reset.
  pret_ = true;
}

void MLobby::ReStart() {
  engine::Log::Info("Restart");
  if (tc) tc->Connecte();
}

void MLobby::Lance() {
  engine::Log::Info("Lance !");
  if (!ui) return;
  ui->Affichage = Mui::Affiche::Depart;
  ui->Afficheur();
}

}  // namespace game
