/*
 * Spawns a scrolling text page and fills it from the Lecture its subclass returns from Contenu.
 * Generate fills the slots, parents before the children looked up in them, and ends in Place;
 * Place sets the sizes from the screen and ends in SetTextes. The text comes last because its
 * measured height can stretch the viewport and content beyond the size Place gave them.
 */
#include "menu/page_lecture.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

// Sections 10, 11 and 12 with 11 as the joined one give a line break, text 10, a blank line, text
// 11, one line break and text 12. With no sections the result is the leading line break alone.
std::string PageLecture::Assemble(std::span<const int> sections, int lieAuSuivant) {
  std::string texte = "\n";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (i > 0) texte += sections[i - 1] == lieAuSuivant ? "\n" : "\n\n";
    texte += Traductions::Texte(sections[i]);
  }
  return texte;
}

void PageLecture::Generate() {
  Uis.assign(kSlots, {});
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  Spawn(kTitre, ModelesMenu::kFondEtText);
  if (Spawn(kVue, ModelesMenu::kScrollTexte)) {
    Garde(kViewport, kVue, 0);
    Garde(kContenu, kViewport, 0);
    // The text opens at its top.
    if (auto* barre = Enfant(Uis[kVue], kScrollbar)->GetComponent<engine::Scrollbar>()) barre->SetValue(1);
  }
  if (Spawn(kRetour, ModelesMenu::kButtonRetour)) {
    if (auto* b = Composant<engine::Button>(kRetour)) b->onClick().AddListener([this] { Clic(1); });
    Garde(kLibelleRetour, kRetour, 0);
  }
  Place();
}

void PageLecture::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y, d = W - 0.11f * H;
  PlaceCadre(false);
  game::Place(Uis[kTitre], {d, 0.05f * H}, {0, 0.42f * H});
  if (engine::SceneObject* titre = Enfant(Uis[kTitre], 0))
    engine::RectTransform::Of(*titre).SetSizeDelta({d, 0.05f * H});
  game::Place(Uis[kVue], {d, 0.74f * H}, {0, 0.015f * H});
  const float hauteur = Contenu().hauteur * H;
  Taille(kViewport, {W - 0.16f * H, hauteur});
  game::Place(Uis[kContenu], {W - 0.16f * H, hauteur}, {0.02f * W, 0});
  if (engine::SceneObject* barre = Enfant(Uis[kVue], kScrollbar)) {
    engine::RectTransform& r = engine::RectTransform::Of(*barre);
    r.SetSizeDelta({0.01f * H, r.sizeDelta().y});
  }
  game::Place(Uis[kRetour], {0.5f * W, 0.06f * H}, {0, -0.4f * H});
  // The label reads across the whole button.
  Taille(kLibelleRetour, {0.5f * W, 0.06f * H});
  SetTextes();
}

void PageLecture::SetTextes() {
  const Lecture l = Contenu();
  if (auto* cadre = Composant<engine::UiImage>(kCadre)) cadre->SetEnabled(l.cadre);
  if (engine::SceneObject* titre = Enfant(Uis[kTitre], 0)) {
    if (auto* t = titre->GetComponent<engine::Text>()) t->SetText(Traductions::Texte(l.titre));
    Police(titre, TailleTitre(TaillePolice(0.042f), 0.05f * Ecran().y), false);
  }
  if (auto* t = Composant<engine::Text>(kLibelleRetour)) t->SetText(Traductions::Texte(l.retour));
  Police(Uis[kLibelleRetour].get(), TaillePolice(0.035f), false);
  if (auto* t = Composant<engine::Text>(kContenu)) {
    t->SetText(Assemble(l.sections, l.lieAuSuivant));
    t->SetAlignment(engine::TextAnchor::UpperCenter);
    t->SetLineSpacing(1.2f);
    Police(&t->object(), TaillePolice(l.police), l.ajuste);
    // Measured after the text, spacing and font are set, since the block depends on them. On a
    // screen 1000 high with hauteur 1.2, a block of 1350 raises the height from 1200 to 1350; in
    // best fit the measure counts as 0 and 1200 stays.
    Hauteur(std::max(l.hauteur * Ecran().y, l.ajuste ? 0.0f : t->blockRect().height));
  }
}

void PageLecture::Hauteur(float hauteur) {
  for (const int i : {kViewport, kContenu})
    if (engine::SceneObject* o = Uis[static_cast<std::size_t>(i)].get()) {
      engine::RectTransform& r = engine::RectTransform::Of(*o);
      // The width set by Place is kept, and a height already right is not written again.
      if (r.sizeDelta().y != hauteur) r.SetSizeDelta({r.sizeDelta().x, hauteur});
    }
}

}  // namespace game
