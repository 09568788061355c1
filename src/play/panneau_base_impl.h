// The bodies of PanneauBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/panneau_base.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

// Runs the panel's messages over a fixed list of widgets addressed by index. A message goes
// through three steps: Vide hides the widgets of the last one, OuvreRangee fills in a table row
// and lists its widgets, and Montre makes the listed ones visible. UiUtilisee links these steps,
// since it holds what Montre shows and what the next Vide hides. Rassemble builds a parallel list
// of rectangles with the same indices, leaving null where a widget is missing.
template <ControleurPartie C>
void PanneauBase<C>::Rassemble() {
  rtUIMessage.assign(UIMessage.size(), nullptr);
  for (std::size_t i = 0; i < UIMessage.size(); ++i)
    if (UIMessage[i]) rtUIMessage[i] = &engine::RectTransform::Of(*UIMessage[i]);
}

template <ControleurPartie C>
void PanneauBase<C>::Vide() {
  for (const auto& w : UiUtilisee)
    if (w) w->SetActive(false);
  UiUtilisee.clear();
}

// Adds to the widgets in use without clearing them, so Vide must come first or the last message's
// widgets are shown again. An unknown type returns before anything changes. Nothing is made
// visible here.
template <ControleurPartie C>
bool PanneauBase<C>::OuvreRangee(const TablePanneau& table, std::string_view type) {
  const RangeePanneau* r = Rangee(table, type);
  if (!r) return false;
  Affichage = r->affichage;
  for (int w : r->widgets) Utilise({w});
  for (const auto& [w, t] : r->textes) SetTexte(w, Traductions::Texte(t));
  for (const auto& [w, t] : r->labels) SetLabel(w, Traductions::Texte(t));
  return true;
}

template <ControleurPartie C>
void PanneauBase<C>::Montre() {
  for (const auto& w : UiUtilisee)
    if (w) w->SetActive(true);
}

// An index out of range and an empty entry both give null, so callers have a single case to test.
template <ControleurPartie C>
engine::SceneObject* PanneauBase<C>::Widget(int index) const {
  return index >= 0 && index < static_cast<int>(UIMessage.size()) ? UIMessage[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

template <ControleurPartie C>
engine::Text* PanneauBase<C>::Texte(int index) const {
  engine::SceneObject* w = Widget(index);
  return w ? w->GetComponent<engine::Text>() : nullptr;
}

template <ControleurPartie C>
engine::Text* PanneauBase<C>::Label(int index) const {
  engine::SceneObject* e = Enfant(Widget(index), 0);
  return e ? e->GetComponent<engine::Text>() : nullptr;
}

// Does nothing when the widget is missing or has no text of its own, so a row may name a widget
// the scene lacks.
template <ControleurPartie C>
void PanneauBase<C>::SetTexte(int index, const std::string& text) {
  if (engine::Text* t = Texte(index)) t->SetText(text);
}

template <ControleurPartie C>
void PanneauBase<C>::SetLabel(int index, const std::string& text) {
  if (engine::Text* t = Label(index)) t->SetText(text);
}

template <ControleurPartie C>
void PanneauBase<C>::Position(int index, engine::Vec2 position) {
  if (engine::SceneObject* w = Widget(index)) engine::RectTransform::Of(*w).SetAnchoredPosition(position);
}

template <ControleurPartie C>
void PanneauBase<C>::Dimensionne(int index, engine::Vec2 taille, engine::Vec2 position) {
  game::Place(Widget(index), taille, position);
}

// Missing widgets are skipped, and one listed twice is kept twice, which only repeats the same
// switch on or off.
template <ControleurPartie C>
void PanneauBase<C>::Utilise(std::initializer_list<int> indices) {
  for (int i : indices)
    if (engine::SceneObject* w = Widget(i)) UiUtilisee.emplace_back(w);
}

// Silent when the mode has no active sound manager.
template <ControleurPartie C>
void PanneauBase<C>::Click() {
  if (SonsManageur* sons = C::SonsActifs()) sons->PlayClick();
}

}  // namespace game
