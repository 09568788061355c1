// Page 6: the game rules, read from the menu's help page, which its back
// button leads to.
#pragma once

#include "menu/page_lecture.h"

namespace game {

class UiMenu6 : public PageLecture {
 protected:
  Lecture Contenu() const override;
};

}  // namespace game
