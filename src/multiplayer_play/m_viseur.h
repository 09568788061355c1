// The multiplayer match's reticle: the shared one over three marks that
// stay in the scene, one shown at a time (children 0 jack, 1 shooting, 2
// pointing, told apart by their names). The pointing arrow is as long as
// the thrower's set rolls; `vis` is the object a ball's throw is measured
// to. A computer seat's marks drift and pulse as a person's do.
#pragma once

#include "engine/core/ref.h"
#include "multiplayer/multi_manager.h"
#include "play/viseur_base.h"

namespace engine {
class SceneObject;
}

namespace game {

class MViseur final : public ViseurBase<MultiManager> {
 public:
  enum typeViseur : int { Bouchon = 0, Tire = 1, Pointe = 2 };

  static inline typeViseur Type = Bouchon;
  static inline engine::Ref<engine::SceneObject> vis;

  engine::Ref<engine::SceneObject> FormeBouchon, FormeTire, FormePointe;

  // "Viseur" with its three marks, hidden until an aim shows one, facing `camera`.
  static MViseur& Cree(engine::Engine& e, engine::SceneObject& camera);

  // Hides the three marks and shows the one of `newType` (none for another value).
  void ChangeType(int newType);
  void AfficheViseur(bool affiche);
  // The mark for the object in hand: a ball's is the shooting one when `tire`.
  void Montre(bool tire);
  // Aiming by tilt: the mark of `type`, a ball's also placed and animated,
  // the jack's made the mark in use.
  void StartGyro(typeViseur type);
  void Cache();

 protected:
  void Awake() override;
  float LongueurFleche() const override;
  bool ChoixPointe() const override { return !tire_; }
  bool EnPointe() const override { return Type == Pointe; }
  engine::SceneObject* PoseMarque(bool coch, bool pointe) override;
  void RetireMarques() override { AfficheViseur(false); }

 private:
  engine::SceneObject* Forme(int type) const;

  bool tire_ = false;
};

}  // namespace game
