// The training's target camera and its two reticles (scene objects, shown
// and hidden, never spawned): the shared target view with the training's
// ball-set field of view, the reticle that aiming shows for the series'
// kind, its drift around the finger's point and its pulsing circle in
// touch control, and its easing toward the camera's line of sight in tilt
// control. The circle's size at the release sets the throw's error.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/camera_cible_base.h"
#include "play/mouvement_viseur.h"
#include "training/e_jeu.h"

namespace engine {
class SceneObject;
}

namespace game {

class ECamCible final : public CameraCibleBase<EJeu>, public MouvementViseur {
 public:
  engine::Ref<ELogic> elo;
  float VitesseLerpCible = 13;
  engine::Ref<engine::SceneObject> ViseurTir, ViseurPointe, Fleche;
  engine::Ref<engine::SceneObject> CercleViseur;  // the active reticle's circle
  bool PosFixe = false;
  bool ScaleFixe = false;
  bool ScaleAllerRetour = true;
  engine::Vec2 DecalagePos;

  void StartVise();
  void UpdateCible(float x, float y, float z);
  void Ciblee(float x, float y, float z);
  void StopVise();
  void Cache();
  void StopTweens();

 protected:
  int JeuDuLanceur() const override;

 private:
  void Derive();
  void updatePosition(engine::Vec2 value);
  void positionFin();
  void Pulse();
  void mvt(float value);
  void Mouvementretour();
};

}  // namespace game
