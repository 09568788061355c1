// The jack of the solo match. It starts the computer's turn when the
// computer is to throw it, puts up the jack-throw borders, refuses a throw
// that leaves the jack zone (twice; a third is placed), reports when it
// leaves play, and switches between its normal mode and the heavy mode it
// takes while a shot is under way.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "match/principal.h"
#include "play/bouchon_base.h"

namespace game {

class Message;

class Bouchon final : public BouchonBase<Principal> {
 public:
  // The jack zone, in the throwing frame: no near limit.
  static constexpr float kZoneXMin = -1.018f;
  static constexpr float kZoneXMax = 1.11f;
  static constexpr float kZoneZMax = 6.89f;
  static constexpr float kHorsJeuZ = 7.9f;
  static constexpr engine::Vec3 kPlaceImposee{0, 0.15f, 5.72f};

  engine::Ref<Message> message;
  engine::Ref<engine::SceneObject> IA;
  engine::Ref<engine::SceneObject> bordures;
  std::string PrefabBordures = "Bordures";

  static bool HorsZone(engine::Vec3 p) { return p.z > kZoneZMax || p.x > kZoneXMax || p.x < kZoneXMin; }

  // The jack has left play: off the court at once, then reported.
  void Sortie();

 protected:
  void Awake() override;
  void Prepare() override;
  void Pret() override;
  void Update() override;
  void ApresJet() override;

 private:
  void DetruitBordures();
};

}  // namespace game
