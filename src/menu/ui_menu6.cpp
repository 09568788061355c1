#include "menu/ui_menu6.h"

namespace game {

namespace {
// Headings and their texts: presentation, how to play, a dead jack, throws.
constexpr int kSections[] = {4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

PageLecture::Lecture UiMenu6::Contenu() const {
  return {.sections = kSections,
          .lieAuSuivant = 9,
          .titre = 33,
          .retour = 32,
          .hauteur = 1.5f,
          .ajuste = false,
          .police = 0.03f,
          .cadre = true};
}

}  // namespace game
