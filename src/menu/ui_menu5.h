// Page 5, the settings: player 1's ball set with its two gauges and the
// white-or-black switch, the language flags, the performance panel with the
// render scale, the cicada and voice volumes, the vibrations and the
// control mode. Every change is stored in the profile at once; the page is
// built anew at every visit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"
#include "engine/ui/sprite.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu5 : public UiMenu {
 public:
  using Sprite = std::shared_ptr<const engine::Sprite>;

  static constexpr int kSlots = 34;
  enum Slot {
    kCadre = 0, kMilieu, kInterieur, kRetour, kLibelleRetour, kBandeTitre, kTitre, kPanneauBoules, kAnneau,
    kApercu1, kNomJeu = 14, kLangues, kPerf, kBoutonPerf, kCigalesTitre = 19, kVoixTitre, kVibrationsTitre,
    kCigales, kVoix, kVibrations, kTirTitre, kPointeTitre, kTir, kPointe, kMode, kTactile = 31, kGyro, kCouleur
  };
  static constexpr float kDureeTween = 0.3f;

  // Template values.
  std::array<Sprite, 4> drap{};
  std::vector<Sprite> Apercus;
  float decalageBoules = 0, decalageLangues = 0, decalageOptions = 0;
  Sprite CheckOn, CheckOff, Cible, Point;

  int boules = 1;
  bool ModeLangue = false;
  bool ModePerf = false;

  void Construit() override;
  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;

  void MAJReglages();
  void SelectBoules(int jeu);
  void AfficheSliders(bool special);
  void TweenMenu(float tir, float pointe);
  void myUpdate(engine::Vec2 valeur);
  void ChangeTir();
  void ChangePointe();
  void ChangeCigales();
  void ChangeVoix();
  void ClicSetReglages(int quoi);
  void FirstSliderCouleurBoules();
  void RetourCouleurBoules();
  void RetourLangues();
  void ChangeLangue(engine::SceneObject* drapeau);
  void SetDrapeau(int langue);
  void UpdateTexDrap(int langue);
  void RetourPerformances();
  void CachePerf(bool montre);
  void Cache(bool masque);
  void ClicSon();

  void SetMode();
  void RetourMode(bool ouvre);
  void SelectTactile();
  void SelectGyro();

  engine::SceneObject* Slot(int i) const;

 protected:
  // Leaving the page ends its gauge animation on the set's values.
  void OnDisable() override { FinTween(); }

 private:
  void FinTween();
  void Montre(int i, bool on) const;
  void Contour(int i);
  int Cap(int k) const;

  std::uint64_t tween_ = 0;
  engine::Vec2 cibleTween_;
};

}  // namespace game
