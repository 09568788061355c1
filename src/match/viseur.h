// The solo match's reticle: the computer's marks stand still, the jack mark
// stays hidden until the match has begun, and the pointing arrow is as long
// as the thrower's ball set rolls.
#pragma once

#include "field/build_scene.h"
#include "match/principal.h"
#include "play/viseur_base.h"

namespace game {

class Viseur final : public ViseurBase<Principal> {
 public:
  // The two ground kinds that aiming rays may hit.
  static constexpr int kCoucheSol = BuildScene::kCoucheTerrain;
  static constexpr int kCoucheSol2 = BuildScene::kCoucheBords;
  static_assert(kCoucheSol == Principal::kRegles.coucheSol && kCoucheSol2 == Principal::kRegles.coucheBords);

 protected:
  bool MarqueCochVisible() const override { return Principal::Commence; }
  bool MarqueAnimee() const override { return Principal::MonTour; }
  float LongueurFleche() const override { return Principal::MonTour ? Principal::longFlecheJ1 : Principal::longFlecheJ2; }
};

}  // namespace game
