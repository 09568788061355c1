// The aiming reticle "Viseur", whatever the mode: it stands on the court
// where the thrower aims and carries the mark of the current throw (the jack
// mark; the pointing mark, a circle at the tip of an arrow as long as the
// ball set rolls; the shooting mark). For the player's throws the mark
// drifts around the aim point and its circle pulses, more gently as the
// highest level reached rises; where the mark stands and how large the
// circle is at the release are where the throw goes and how far it may
// stray. The mode says whose marks stand still and how long the arrow is.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/controleur_partie.h"
#include "play/mouvement_viseur.h"

namespace engine {
class SceneObject;
}

namespace game {

template <ControleurPartie C>
class ViseurBase : public engine::Component, public MouvementViseur {
 public:
  // The mark of the current throw (a child of the reticle) and its arrow,
  // whose first child is the arrow's tip.
  static inline engine::Ref<engine::SceneObject> Cible;
  static inline engine::Ref<engine::SceneObject> fleche;

  float VitesseLerpCible = 13;
  bool PosFixe = false;
  bool ScaleFixe = false;
  engine::Ref<engine::SceneObject> cam;
  std::string PrefabTire = "ViseurTir";
  std::string PrefabPointe = "ViseurPointe";
  std::string PrefabCoch = "ViseurCoch";
  engine::Ref<engine::SceneObject> CercleViseur;
  bool ScaleAllerRetour = true;
  engine::Vec2 DecalagePos;
  int easePos = 0;
  bool raycast = false;

  void Montre();
  void StartGyro();
  void UpdateCible(engine::Vec3 cible, bool gyro);
  void Cache();
  void StopTweens();

 protected:
  void Update() override;

  // Hooks of the mode's reticle.
  virtual bool MarqueCochVisible() const { return true; }  // the jack mark shows
  virtual bool MarqueAnimee() const { return true; }       // this throw's mark drifts
  virtual float LongueurFleche() const = 0;                // the pointing arrow's length
  virtual bool ParInclinaison() const;                     // the player aims by tilting
  virtual bool ChoixPointe() const { return C::LanceurPointe(); }  // the ball's mark is the pointing one
  virtual bool EnPointe() const { return C::LanceurPointe(); }     // the mark drifts and pulses as a pointer's
  // The mark for the jack, or a ball's pointing or shooting mark, under the
  // reticle; the marks shown before are gone.
  virtual engine::SceneObject* PoseMarque(bool coch, bool pointe);
  virtual void RetireMarques();

 private:
  enum class Marque { Aucune, Coch, Pointe, Tir };

  void ViseurPosition();
  void updatePosition(engine::Vec2 value);
  void positionFin();
  void ViseurScale();
  void mvt(float value);
  void Mouvementretour();
  void Regarde(engine::SceneObject& mark, float hauteur);
  static const ReglesMode& R() { return C::kRegles; }

  Marque marque_ = Marque::Aucune;
};

}  // namespace game
