// The pool's templates, named apart from the other modes' own: the white
// balls "blancheMj", the black balls "noireMj" (the sides are told apart by
// "anc" and "noir"), the jack "CochMj" and the coin "EuroMj". Each carries a
// body and its sphere; the balls lie on the pool's layer, which their
// carreau detectors share, and the jack and the coin lie off it.
#pragma once

#include "engine/physics/physics_material.h"
#include "play/physique_boules.h"

namespace engine {
class Engine;
}

namespace game {

class ModelesMulti {
 public:
  ModelesMulti() = delete;

  static constexpr const char* kBlanche = "blancheMj";
  static constexpr const char* kNoire = "noireMj";
  static constexpr const char* kCoch = "CochMj";
  static constexpr const char* kEuro = "EuroMj";
  // The jack zone's chalk lines, shown while this device's player holds the jack.
  static constexpr const char* kBordure = "bordureMj";
  static constexpr const char* kTagBordure = "bordure";

  static constexpr int kCoucheBoules = 13;
  // The solo's sizes and surfaces until the pool's own throws are tuned.
  static constexpr float kRayonBoule = PhysiqueBoules::kRayonBoule;
  static constexpr float kRayonBouchon = PhysiqueBoules::kRayonBouchon;
  static constexpr float kRayonEuro = 0.0116f, kEpaisseurEuro = 0.0023f;
  // The flip's impulse of 0.5 tosses it at 2 m/s, up and forward; it lands
  // on the court a metre or so ahead and rests flat, its centre below 0.13.
  static constexpr float kMasseEuro = 0.25f;
  static constexpr engine::PhysicsMaterial kMatEuro{0.8f, 0.8f, 0.05f};
  // Dropped balls take `Debut`, ranked ones `Fin`. The drop gives every
  // object mass 1, where the solo's ball (a hollow shell) is 1.0118, so the
  // same impulse flies farther: a firmer grip and no bounce take it
  // back at the landing. Measured with the reticle's error removed, sets 0-4
  // from 2.5 m to the far end, straight or 0.6 m aside
  // (tests/multiplayer_play/lancers_test.cpp): between 15 cm short (set 0,
  // near) and 14 cm long (set 3, far), centred. Every set rests 10-15 cm
  // longer at the far end than at 2.5 m, as the flight at mass 1 lands
  // farther past its mark the longer it is, and the sets spread apart by
  // their arrows and drags: no grip, bounce or shell takes both out (the
  // solo's shell with a grip of 0.557, the best a probe of the throw found
  // for it, rested 16 cm short to 12 cm long). Measure again after changing
  // any of these.
  static constexpr engine::PhysicsMaterial kDebut{0.8f, 0.8f, 0, engine::PhysicsCombine::Average,
                                                  engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kFin = PhysiqueBoules::kMatFinLancer;
  // The jack's normal surface. Thrown at the drop's mass 1, where the solo
  // launches its jack at 0.84, it flew 1.1 m short at 2.5 m and 2.4 m short
  // at 6.5 m on the solo's surface; a livelier bounce carries the far throws
  // most: aimed from 2.5 to 6.5 m it now rests from 0.55 m long to 0.15 m
  // short (tests/multiplayer_play/m_coch_test.cpp).
  static constexpr engine::PhysicsMaterial kMatCoch{0.6f, 0.6f, 0.45f, engine::PhysicsCombine::Average,
                                                    engine::PhysicsCombine::Maximum};

  static void Register(engine::Engine& engine);
};

}  // namespace game
