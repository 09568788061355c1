// The dropdowns of the editor's border and light menus: the border type
// (DropBord) and the shadow type (DropOmbres). Each fills its five options
// from the screen's texts when it starts, hides the rest of its menu while
// its list is open, lays the list out once it exists, and on a new choice
// stores it and draws its menu again. Closing the list without a new choice
// shows the menu again too.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class Dropdown;
}

namespace game {

class DecorManager;
class UIPhoto;

class DropDecor : public engine::Component {
 public:
  engine::Ref<DecorManager> dm;
  engine::Ref<engine::SceneObject> Can;  // the editor screen's object
  engine::Ref<engine::SceneObject> DropList;
  engine::Ref<engine::SceneObject> Content;

  // A press on the dropdown.
  void Clic();
  // The dropdown's change of value.
  void ValueChanged();

 protected:
  void Start() override;

  // The texts of options 0 to 4.
  virtual std::array<int, 5> Textes() const = 0;
  virtual void CacheMenu(UIPhoto& ui) const = 0;
  virtual void AfficheMenu(UIPhoto& ui) const = 0;
  // Stores `valeur` and does what follows a new choice.
  virtual void Choisit(int valeur, UIPhoto& ui) const = 0;

 private:
  engine::Dropdown* Liste() const;
  UIPhoto* Ecran() const;
  engine::Routine WaitList();
  void Place();
  void Ferme();

  bool cache_ = false;  // the menu hidden by the list, until a choice shows it
};

class DropBord final : public DropDecor {
 protected:
  std::array<int, 5> Textes() const override { return {32, 33, 34, 35, 36}; }
  void CacheMenu(UIPhoto& ui) const override;
  void AfficheMenu(UIPhoto& ui) const override;
  void Choisit(int valeur, UIPhoto& ui) const override;
};

class DropOmbres final : public DropDecor {
 protected:
  std::array<int, 5> Textes() const override { return {28, 29, 30, 31, 37}; }
  void CacheMenu(UIPhoto& ui) const override;
  void AfficheMenu(UIPhoto& ui) const override;
  void Choisit(int valeur, UIPhoto& ui) const override;
};

}  // namespace game
