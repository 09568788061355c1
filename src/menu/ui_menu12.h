// Page 12: the multiplayer help. In the menu its back button leads to the
// carousel; the lobby carries the same page on a panel of its own, where it
// reads the lobby's texts and its "Ok" only hides the panel.
#pragma once

#include "engine/core/scenes.h"
#include "menu/page_lecture.h"

namespace game {

class UiMenu12 : public PageLecture {
 public:
  engine::SceneInfo scene;  // the scene active when the page started
  bool sceneMenu = false;   // that scene is the menu

  void Construit() override;
  void Clic(int val) override;

 protected:
  Lecture Contenu() const override;
};

}  // namespace game
