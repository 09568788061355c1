// The physical values of the balls and jack the solo match, the tutorial
// and the multiplayer match throw, in one place.
// The throw impulses are the game's fixed formulas, so these are what was
// tuned (see the calibration tests in tests/match): the ball's mass sets how
// far a pointed ball flies for its aim distance and how flat a shot comes
// in; the ground's friction and the side's landing drag set how far it then
// rolls, which the pointing arrow shows at kMetresParFleche per unit of its
// length; the jack's launch mass sets where a thrown jack lands.
#pragma once

#include "engine/physics/physics_material.h"

namespace game {

struct PhysiqueBoules {
  static constexpr float kRayonBoule = 0.0375f;
  // Measured with the reticle's error removed (tests/match/boule_test.cpp,
  // and for the multiplayer sets 0-4 tests/multiplayer_play/lancers_test.cpp):
  // every set of the player, aimed from 2.5 m to the far end (its circle
  // 0.25 m from the court's end), straight or 0.6 m to a side, rests within
  // 5 cm of its circle's centre. The throw formulas land short at long aims
  // and long at short ones unless the mass is near 1.012, where the landing
  // point is nearly the same at every distance; the roll that follows is set
  // by how much speed the landing keeps and by the grip: a boule is a hollow
  // shell (its inertia 1.3 times a solid ball's), so the landing turns more
  // of its speed into spin, and a faint bounce keeps the landing smooth (a
  // livelier one hops the ball by an amount that jumps with the aim
  // distance). The sets' arrows and drags are fixed, and the computer's set
  // 5 (drag 3.5, the shortest arrow) rests 4 to 11 cm past its circle with
  // these values. Rest points move by centimetres with any of them: measure
  // with the table test again, and the computer's pointing lead beside
  // IAPrincipal::AvancePointe.
  static constexpr float kMasseBoule = 1.0118f;
  static constexpr float kInertieBoule = 1.305f;
  static constexpr engine::PhysicsMaterial kMatBoule{0.27f, 0.27f, 0.032f, engine::PhysicsCombine::Average,
                                                     engine::PhysicsCombine::Average};
  // Given to every ranked ball: a ball knocked later rolls less far.
  static constexpr engine::PhysicsMaterial kMatFinLancer{0.6f, 0.6f, 0.05f, engine::PhysicsCombine::Average,
                                                         engine::PhysicsCombine::Average};

  static constexpr float kRayonBouchon = 0.015f;
  // Until its first rest. Aimed from 2.5 to 6.5 m it rests from 16 cm long
  // to 18 cm short (tests/multiplayer_play/m_coch_test.cpp).
  static constexpr float kMasseLancerBouchon = 0.84f;
  static constexpr float kMasseBouchon = 0.5f;        // normal mode
  static constexpr float kMasseLourd = 1.2f;          // while a shot is under way
  static constexpr engine::PhysicsMaterial kMatBouchon{0.9f, 0.9f, 0.05f, engine::PhysicsCombine::Maximum,
                                                       engine::PhysicsCombine::Average};
  // Holds the ground so that a kick does not send it far.
  static constexpr engine::PhysicsMaterial kMatBouchonLourd{0.9f, 0.9f, 0.0f, engine::PhysicsCombine::Maximum,
                                                            engine::PhysicsCombine::Minimum};

  // The length on the court of one unit of the pointing arrow.
  static constexpr float kMetresParFleche = 0.3f;
};

}  // namespace game
