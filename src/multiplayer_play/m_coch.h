// The multiplayer match's jack: the shared jack thrown for whoever holds it,
// once per drop, or dropped inside its zone at the third failure. On the
// master side it watches itself while it moves: beyond its zone during its
// own throw it is off side at once; out of play at any time it is dead. A
// shot makes it heavy (the shared heavy mode) until another ball moves.
#pragma once

#include "engine/core/vec.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/deplacement.h"
#include "play/bouchon_base.h"

namespace game {

class MViseur;

class MCoch final : public BouchonBase<MultiManager> {
 public:
  // The zone, in the throwing frame, during the jack's own throw.
  static constexpr float kZoneZMax = 6.89f, kZoneXMax = 1.11f, kZoneXMin = -1.018f;
  static constexpr float kHorsJeuZ = 7.9f;

  engine::Ref<MultiManager> mm;
  bool DebutMene = false;
  bool OneShot = false;

  static bool HorsZone(engine::Vec3 p) { return p.z > kZoneZMax || p.x > kZoneXMax || p.x < kZoneXMin; }
  static bool HorsJeu(engine::Vec3 p) { return p.y < 0 || p.z > kHorsJeuZ; }

  void ShootClient(engine::Vec3 force);
  // The third failure: dropped from 1 m inside the zone, with no impulse.
  void LanceAuto();

 protected:
  void Pret() override;
  void Update() override;
  bool AvantJet(engine::Vec3 impulsion) override;
  void ApresJet() override;

 private:
  // Whoever throws the jack throws the mène's first ball.
  void Lanceur();
  MViseur* Reticule() const;

  Deplacement suivi_;
};

}  // namespace game
