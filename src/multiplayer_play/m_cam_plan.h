// The multiplayer match's overhead camera: the minimap at the bottom left,
// enlarged by the screen's button over most of the screen and back. It
// reframes itself only when told (after a ranking, a turn message or the
// toss), toward the jack at a size that follows the closest ball's spread,
// frames the coin during the toss and, on the player's marker option, marks
// the jack and lines the closest ball up with it.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "multiplayer/multi_manager.h"
#include "play/cam_plan_base.h"

namespace game {

class MuiJeu;

class MCamPlan final : public CamPlanBase<MultiManager> {
 public:
  // The coin framing has not been reached yet.
  static inline bool RecadrEuro = true;

  static constexpr float kTailleEuro = 0.05f;
  static constexpr engine::Vec3 kCadreDefaut{0, 2, 5};

  // Scene values: the match screen and the marker option's widgets (their
  // group, its background, check box and marker picture).
  engine::Ref<MuiJeu> mui;
  Objet can, ImageUI;
  engine::Vec3 TargetPos = kCadreDefaut;
  engine::Vec3 pos1{};

  // The camera on a link to its object, if any.
  static MCamPlan* De(const Objet& objet) { return objet ? objet->GetComponent<MCamPlan>() : nullptr; }

  void Recadre(float dis);
  void RecadreEuro();
  void RecadreEuroFin();
  void SetFleche(int index);
  void CacheFleche();
  void PlaceCible(engine::Vec3 pos);
  void RetourBoutonCible();
  engine::Routine WaitFinUpdte();

  void Zoom() override;
  void myUpdateRect(engine::Rect val) override;
  void finZoom() override;

 protected:
  void Awake() override;
  void Update() override;
  engine::SceneObject* Jack() const override;
  engine::SceneObject* Meilleure() const override { return nullptr; }
  engine::SceneObject* Piece() const override;

 private:
  BoulesManager* Pool() const;
  void MontreCible(bool montre);
  bool JackEnJeu() const;

  bool agrandit_ = false;
};

}  // namespace game
