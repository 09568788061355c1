// The training scene with its real screen on a headless UI: clicks go
// through the event system's hit test onto the real buttons, and the
// scripted throws of the training fixture play the series.
#pragma once

#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "entrainement_fixture.h"
#include "play/widgets.h"
#include "training/eui.h"

namespace game_test {

using game::EUI;

class EcranFixture : public EntrainementFixture {
 protected:
  EcranFixture() { eng().AddSystem<engine::UiSystem>(); }

  // The scene on a screen of that size, its menu open.
  void Ouvre(float w = 1280, float h = 720, float timerFin = 0.2f) {
    eng().screen().SetSize({w, h});
    eng().LoadSceneNow(game::SceneEntrainement::kNumero);
    logic().TimerFin = timerFin;
    te.Step(2);
  }

  EUI& ui() { return *eng().FindComponent<EUI>(); }
  engine::SceneObject* Partie(int i) { return ui().Partie(i); }
  engine::SceneObject* DuMenu(int i) { return ui().DuMenu(i); }
  static engine::SceneObject* Sous(engine::SceneObject* o, int i) { return game::Enfant(o, i); }
  static bool Visible(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  static std::string TexteDe(engine::SceneObject* o) {
    const auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static engine::Vec2 Taille(engine::SceneObject* o) { return engine::RectTransform::Of(*o).sizeDelta(); }
  static engine::Vec2 Position(engine::SceneObject* o) { return engine::RectTransform::Of(*o).anchoredPosition(); }

  // A mouse press and release on the middle of what is shown there; false
  // when it is hidden or off the screen.
  bool Clique(engine::SceneObject* o) {
    if (!Visible(o)) return false;
    te.Step();  // laid out as it is now
    const engine::Vec2 at = engine::RectTransform::Of(*o).worldRect().center();
    const engine::Vec2 ecran = eng().screen().size();
    if (at.x < 0 || at.y < 0 || at.x > ecran.x || at.y > ecran.y) return false;
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, at);
    events.PointerUp(engine::EventSystem::kMouse, at);
    te.Step();
    return true;
  }
};

}  // namespace game_test
