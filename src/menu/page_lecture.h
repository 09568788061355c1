// A reading page of the menu (the rules, the multiplayer help): a title
// banner over a scrolling text and a back button. The pages differ only by
// what they read: their sections, title, back label, text height and font.
#pragma once

#include <span>
#include <string>

#include "menu/ui_menu.h"

namespace game {

class PageLecture : public UiMenu {
 public:
  enum Slots { kCadre, kMilieu, kInterieur, kTitre, kVue, kViewport, kContenu, kRetour, kLibelleRetour, kSlots };
  static constexpr int kScrollbar = 2;  // child of the scroll view

  struct Lecture {
    std::span<const int> sections;  // text numbers, in order
    int lieAuSuivant;               // the section joined to the next by one line break, or -1
    int titre, retour;
    float hauteur;  // of the text, in screen heights
    bool ajuste;    // best fit under the size of `police`, else that fixed size
    float police;
    bool cadre;  // the outer frame image is shown
  };

  // "\n", then the sections joined by a blank line (one line break after
  // `lieAuSuivant`).
  static std::string Assemble(std::span<const int> sections, int lieAuSuivant);

  void Generate() override;
  void Place() override;
  void SetTextes() override;

 protected:
  virtual Lecture Contenu() const = 0;

 private:
  // A text of a fixed size may need more than its height: the scroll then
  // reaches its last line.
  void Hauteur(float hauteur);
};

}  // namespace game
