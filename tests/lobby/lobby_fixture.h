// The lobby scene on a headless engine at a given screen size, run until its
// screen controller has drawn its first screen.
#pragma once

#include <string>

#include "engine/ui/ui_system.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/scene_lobby.h"
#include "support/play/scene_fixture.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "engine/ui/text.h"

namespace game_test {

class LobbyFixture : public SceneFixture {
 protected:
  void Ouvre(int w, int h) {
    eng().AddSystem<engine::UiSystem>();
    eng().screen().SetSize({static_cast<float>(w), static_cast<float>(h)});
    game::SceneLobby::Register(eng());
    Charge();
  }

  // The scene loaded again, as from the start.
  void Charge() {
    log.Clear();
    game::Placement::Reset();
    game::Mui::Fixe = game::Mui::cartonEnCours = false;
    eng().LoadSceneNow(game::SceneLobby::kNumero);
    te.RunUntil([&] { return log.Contains("Afficheur ==> "); }, 30);
  }

  game::Mui& ui() { return *eng().FindComponent<game::Mui>(); }
  game::MLobby& ml() { return *eng().FindComponent<game::MLobby>(); }

  void Dessine(game::Mui::Affiche a) {
    ui().Affichage = a;
    ui().Afficheur();
  }

  static std::string Texte(const engine::SceneObject* o) {
    if (!o) return "<absent>";
    if (auto* t = o->GetComponent<engine::Text>()) return t->text();
    const engine::Transform* c = o->transform().GetChild(0);
    const auto* t = c ? c->object().GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
};

}  // namespace game_test
