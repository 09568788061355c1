// The lobby's texts in French, without the lobby scene: for rules whose
// results are texts.
#pragma once

#include "profile/traductions.h"
#include "support/play/scene_fixture.h"

namespace game_test {

class TextesLobby : public SceneFixture {
 protected:
  TextesLobby() {
    eng().scenes().Register(6, "MLobby", [](engine::Engine&) {});
    eng().LoadSceneNow(6);
    game::Traductions::SetTextes(store(), "MLobby");
  }
};

}  // namespace game_test
