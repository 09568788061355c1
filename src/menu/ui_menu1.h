// Page 1, the solo level board: five boards of five career levels and the
// expert board, each level with its number, stars, gravel dots and a lock
// above the highest level reached; the decor picture, the decor and gravel
// choices, and the play button that starts the solo match on what it stored.
#pragma once

#include <array>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "menu/tableau_niveaux.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu1 : public UiMenu, public TableauNiveaux {
 public:
  using Sprite = std::shared_ptr<const engine::Sprite>;
  using Materiau = std::shared_ptr<engine::Texture>;

  static constexpr int kSlots = 36, kExpert = 5;
  enum Slot {
    kCadre = 0, kRetour = 3, kLibelleRetour = 4, kPseudo = 5, kLigneNiveau = 6, kImage = 7, kDroite = 8,
    kGauche = 9, kNiveau1 = 10, kJouer = 15, kLibelleJouer = 16, kBande = 17, kCadreNoir = 18, kTitreExpert = 19,
    kSelecteur = 20, kDecor1 = 21, kImageExpert = 26, kColonne = 27, kLabelGrav = 28, kCheck = 29,
    kLabelSlider = 30, kSlider = 31, kBarre = 32, kBandeGrav = 33, kImageGrav = 34, kCustom = 35
  };
  // Children of a level button.
  enum { kNumero, kBarreGrav, kPoints, kEtoile1 };

  std::array<Sprite, 6> points{};
  Sprite CheckOn, CheckOff;
  std::array<Materiau, 5> Fonds{};
  int LevelSelect = 0;
  int AfficheTableau = 0;
  engine::Ref<engine::SceneObject> go_Fade;
  bool TerrainTrouve = false;
  bool afficheCustom = false;
  Materiau MatApercu;
  int lastSetDecorSolo = 0;

  // The board of a level or of the highest level reached.
  static int Tableau(int niveau);
  // The built-in decor the solo match builds for a career level.
  static int DecorDuNiveau(int niveau);
  // The gravel a level brings when gravel is on.
  static int GravierDuNiveau(int niveau);
  // Stars of a star code: its "1"s.
  static int Etoiles(const std::string& code);

  void Ouvre(int tableau, int position) override;

  void Construit() override;
  void FindFade();
  void StartFin();
  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Select(int val, bool son);
  // The custom-decor check of the start-up, then StartFin now or after WaitCarre.
  void ChercheTerrain();
  void SwitchTableau(bool plus);
  void Affiche();
  void SetEtoiles();
  void Clic(int val) override;
  void Deselect();
  void ClicSon();

  // The decor and gravel controls.
  void ToggleCustom();
  void SelectDecor(int val);
  void RetrouveProgression();
  void SetGraviers();
  void AfficheUIGrav();
  void ToggleGraviers();
  void SlideGraviers();

 protected:
  void Awake() override { FindFade(); }

 private:
  engine::Routine WaitEtoiles();
  engine::Routine WaitCarre();
  // The square preview as the page's material.
  void PrendApercu();
  engine::SceneObject* Slot(int i) const { return Uis.size() > static_cast<std::size_t>(i) ? Uis[static_cast<std::size_t>(i)].get() : nullptr; }
  engine::SceneObject* Bouton(int position) const { return Slot(kNiveau1 + position - 1); }
  void Montre(int i, bool on) const;
  void Pressable(int i, bool on) const;
  void Echelle(engine::SceneObject* o, float s) const;
  // The five level buttons at 0.8; `bug` is logged for each one missing.
  void Reduit(const char* bug) const;
  void MetImage(int i, const Materiau& m) const;
  void MetSprite(int i, const Sprite& s) const;
  void PlaceSelecteur(int decor) const;
  void Layout(int i, engine::Vec2 taille, engine::Vec2 position) const;
};

}  // namespace game
