// The physical values of the balls and jack the solo match and the tutorial
// throw, in one place.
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
  // Pointed with the reticle's error removed, the ball rests on its circle
  // (within 8 cm of its centre, mostly 4) up to 5.5 m, every set and
  // direction alike. The throw formulas fly short at long aims (2 cm at
  // 2.5 m, 20 cm at 7 m at the former mass of 1.03) and a steeper landing
  // loses more speed to friction; this mass, the grip and a little bounce
  // balance the two. Rest points move by centimetres with any of these:
  // measure with the table test again.
  static constexpr float kMasseBoule = 1.0235f;
  static constexpr engine::PhysicsMaterial kMatBoule{0.3f, 0.3f, 0.15f, engine::PhysicsCombine::Average,
                                                     engine::PhysicsCombine::Average};
  // Given to every ranked ball: a ball knocked later rolls less far.
  static constexpr engine::PhysicsMaterial kMatFinLancer{0.6f, 0.6f, 0.05f, engine::PhysicsCombine::Average,
                                                         engine::PhysicsCombine::Average};

  static constexpr float kRayonBouchon = 0.015f;
  static constexpr float kMasseLancerBouchon = 0.84f;  // until its first rest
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
