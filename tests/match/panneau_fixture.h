// The solo scene with its message panel laid out, and what the panel shows.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "match/camera_cible.h"
#include "match/message.h"
#include "match/piece.h"
#include "play/gyro.h"
#include "solo_fixture.h"

namespace game_test {

class PanneauFixture : public SoloFixture {
 protected:
  PanneauFixture() {
    game::Message::TestGyro = game::Message::Test = false;
    game::Gyro::Marche = false;
    game::CameraCible::ZoomOK = false;
  }

  // The match started and the panel laid out, the first jack in hand.
  void Ouvre(bool avecIA = false) {
    Demarre(avecIA);
    ASSERT_TRUE(AttendsEnMain("Coch"));
  }

  game::Message& m() { return message(); }
  SceneObject* W(int i) { return m().UIMessage[static_cast<std::size_t>(i)].get(); }
  bool Visible(int i) { return W(i) && W(i)->activeInHierarchy(); }
  std::string Texte(int i) {
    auto* t = W(i) ? W(i)->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "?";
  }
  std::string Label(int i) {
    auto* t = W(i) ? W(i)->transform().GetChild(0)->object().GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "?";
  }
  // The widgets of the message shown, by index.
  std::vector<int> Montres() {
    std::vector<int> out;
    for (int i = 0; i < game::Message::kWidgets; ++i)
      if (W(i) && W(i)->activeSelf() && W(i)->transform().parent() &&
          W(i)->transform().parent()->object().name() == "Message")
        out.push_back(i);
    return out;
  }
  float Echelle(const engine::Ref<SceneObject>& o) { return o ? o->transform().localScale().x : -1; }
};

}  // namespace game_test
