// The lobby scene loaded in a drawing player's engine, run until its screen
// controller has settled after the fade.
#pragma once

#include "joueur_solo.h"
#include "lobby/mui.h"
#include "lobby/scene_lobby.h"
#include "profile/fader.h"

namespace app {

// None when the screen never settled.
inline game::Mui* OuvreLobby(JoueurSolo& j) {
  j.eng().LoadSceneNow(game::SceneLobby::kNumero);
  game::Mui* ui = nullptr;
  const bool pret = j.te.RunUntil([&] {
    ui = j.eng().FindComponent<game::Mui>();
    return ui && !game::Fader::Fading && j.eng().time().timeSinceLevelLoad > 0.5;
  }, 120);
  return pret ? ui : nullptr;
}

}  // namespace app
