// One seat of the room panel: who sits there, the seat's button and the two
// team arrows. It draws itself from its display state; offline it also keeps
// the data of the player placed on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"
#include "lobby/affichage_siege.h"
#include "lobby/sieges_ecran.h"

namespace game {

class MLobby;

class PlayerUIRoom : public engine::Component, public SiegeEcran {
 public:
  using Type = TypeSiege;
  using Sprite = std::shared_ptr<const engine::Sprite>;

  Type Affichage = Type::Vide;
  int choixEquipe = 0;
  int indexBouton = 0;
  std::string _nom{};
  int _niv = 0, _boules = 0, _nivMJ = 0, _type = 0, _ping = 0;
  float _tir = 0, _pointe = 0;
  float sh = 0, sw = 0;  // the screen's, when the widget is laid out
  engine::Ref<engine::SceneObject> flDroite, flGauche, textPret, imageCoupe, Bouton, pivot, textNom, textNiv, textBou,
      imagePing, imageMaster, imageWait;
  engine::Ref<MLobby> ml;
  std::vector<Sprite> pings, master;

  void Afficheur();
  void Place(int mode, int siege);
  void SetTextes(const std::string& nom, int niv, int nivMj, int bou, float tir, float pointe);
  void SetType(int type);
  void SetPing(bool visible, int barres);
  void Decale(int equipe);
  void OnClick_button();
  void OnClick_fleche(bool droite);

  // As the screen and the seat model drive a seat.
  void SetVue(VueSiege vue) override;
  void SetCliquable(bool on) override;
  void Redessine() override { Afficheur(); }
  TextesSiege Textes() const override { return {_nom, _niv, _boules, _tir, _pointe}; }
  void SetTextesHorsligne(const TextesSiege& t) override;
  void SetEquipe(int equipe) override { Decale(equipe); }
  int Equipe() const override { return choixEquipe; }

 protected:
  void Start() override { Afficheur(); }

 private:
  MLobby* Lobby();
  ContexteSiege Contexte();
  void Applique(const VueSiegeUi& vue);
  float Unite() const;

  int mode_ = 0;
};

}  // namespace game
