// A ball of the multiplayer match: the shared ball thrown for the player to
// throw (`Jec`), measured to the reticle's `vis`, with that player's error,
// landing drag, spin and carreau rebound. The master side applies a throw at
// once, its own or a client's; a client sends its throw and only follows.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/deplacement.h"
#include "play/boule_base.h"

namespace game {

class BoulesManager;
class CadreTour;
class MCoch;
class MViseur;

class MBoules final : public BouleBase<MultiManager> {
 public:
  engine::Ref<MCoch> mCoch;
  engine::Ref<CadreTour> ct;
  engine::Ref<MultiManager> mm;
  engine::Ref<engine::SceneObject> mcp;
  engine::Ref<MViseur> mvis;
  engine::Ref<BoulesManager> bm;
  bool ChoixTire = false;

  // The release of the ball in hand: a shot or a point.
  void Shoot(bool tire);
  // A client's throw, received on the master side: the impulse in the ball's
  // own axes, its error already drawn.
  void ShootClient(engine::Vec3 force, bool tire);

  bool Blanche() const override;

 protected:
  void Prepare() override;
  void RegleCorps() override {}  // the drop tunes the body
  void OnTriggerEnter(engine::Collider& other) override;
  void Surveille(engine::Vec3 p) override;
  bool Eveille() override;
  void Sort() override;
  void AdditionneDetecteur(engine::SceneObject& sphere) override;
  bool Lancable() override;
  void AvantTir() override { ChoixTire = tire_; }
  bool Pointe() const override { return !ChoixTire; }
  engine::SceneObject* Visee() override;
  void FreinAuSol() override;
  Jet Vise(float distance, bool pointe) override;
  void AvantJet(const Jet& jet) override;
  bool JetIci() const override;
  void ApresJet() override;

 private:
  using BouleBase::Shoot;
  // The jack heavy for a shot, with a detector on every ball in play; normal
  // for a point.
  void PrepareCoups(bool tire);
  // What the master side does before the impulse, and after.
  void AvantImpulsion();
  void ApresImpulsion();

  bool tire_ = false;  // the release asked for a shot
  Deplacement suivi_;
};

}  // namespace game
