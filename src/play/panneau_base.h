// The message panel of any match mode: one typed message at a time over the
// scene's widgets, a row of the mode's table per message type (see
// TablePanneau), and the gyroscope test its pause offers. A mode's panel
// derives from it, gives its widget count, its table and the messages whose
// content is decided at the time; its buttons play the mode's click.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/controleur_partie.h"
#include "play/machine_test_gyro.h"
#include "play/table_panneau.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class PanneauBase : public MachineTestGyro {
 public:
  // Scene values: the widgets by fixed index, empty entries allowed.
  std::vector<engine::Ref<engine::SceneObject>> UIMessage;

  // Run-time state.
  int Affichage = 0;  // the message shown, 0 for none
  std::vector<engine::Ref<engine::SceneObject>> UiUtilisee;
  std::vector<engine::Ref<engine::RectTransform>> rtUIMessage;

 protected:
  explicit PanneauBase(std::size_t widgets) : UIMessage(widgets) {}

  // Gathers the widgets' rectangles; the panel's start does it first.
  void Rassemble();

  // Hides what the last message showed and forgets it.
  void Vide();
  // Takes the row of `type` from the table: its display number, widgets,
  // texts and labels. Returns whether the table has a row for it.
  bool OuvreRangee(const TablePanneau& table, std::string_view type);
  // Shows what the message uses.
  void Montre();

  engine::SceneObject* Widget(int index) const;
  engine::Text* Texte(int index) const;  // the widget's own text
  engine::Text* Label(int index) const;  // the text of its child 0
  void SetTexte(int index, const std::string& text);
  void SetLabel(int index, const std::string& text);
  void Position(int index, engine::Vec2 position);
  void Dimensionne(int index, engine::Vec2 taille, engine::Vec2 position);
  void Utilise(std::initializer_list<int> indices);
  // The click every button plays first.
  void Click();
};

}  // namespace game
