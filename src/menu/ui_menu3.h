// Page 3, help: a column of five large buttons (the tutorial, the game
// rules, the multiplayer help, the privacy policy, back), each with its icon
// and label, sized by the screen's height alone.
#pragma once

#include <array>
#include <memory>

#include "engine/ui/sprite.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu3 : public UiMenu {
 public:
  static constexpr int kBoutons = 5, kSlots = 20, kConfidentialite = 3;
  // Button k: its root, the button, its label and its icon.
  static constexpr int Racine(int k) { return 3 * k; }
  static constexpr int Bouton(int k) { return 3 * k + 1; }
  static constexpr int Libelle(int k) { return 3 * k + 2; }
  static constexpr int Icone(int k) { return 15 + k; }

  // From top to bottom; set by the page's template.
  std::array<std::shared_ptr<const engine::Sprite>, kBoutons> Icones{};

  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;
};

}  // namespace game
