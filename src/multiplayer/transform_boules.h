// The observed pose of a pool object or the coin. The room's master, the only
// device that simulates, writes its position and rotation each frame it
// moved, and every second anyway so that a lost sample never leaves a stale
// pose at rest; the other devices move it toward what they read, slower the
// lower it has fallen.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/quat.h"
#include "engine/core/vec.h"
#include "engine/services/realtime/observation.h"

namespace game {

class TransformBoules : public engine::Component, public engine::realtime::ObservedObject {
 public:
  // Every pose is sent at least this often.
  static constexpr double kRappel = 1.0;

  float LerpSpeed = 0;
  // The object's view id, the same on every device.
  std::int32_t vue = 0;

  // The ranking's mark on a ranked ball, as written; the body is not woken.
  void FixeMaster();
  void OnObservation(engine::realtime::ObservationStream& stream) override;
  // The reader's step toward a received pose over a frame of `dt` seconds.
  void Suit(engine::Vec3 position, engine::Quat rotation, float dt);

 protected:
  // The view id is set after the component is added: it registers again at start.
  void OnEnable() override { Enregistre(); }
  void Start() override { Enregistre(); }
  void OnDisable() override;

 private:
  void Enregistre();
  void Ecrit(engine::realtime::ObservationStream& stream);

  std::int32_t inscrite_ = -1;  // the view registered under, -1 none
  bool envoye_ = false;
  engine::Vec3 position_;
  engine::Quat rotation_;
  double envoi_ = 0;
};

}  // namespace game
