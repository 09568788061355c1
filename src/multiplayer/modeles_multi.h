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
  static constexpr float kRayonBoule = PhysiqueBoules::kRayonBoule;
  static constexpr float kRayonBouchon = PhysiqueBoules::kRayonBouchon;
  static constexpr float kRayonEuro = 0.0116f, kEpaisseurEuro = 0.0023f;
  // The flip's impulse of 0.5 tosses it at 2 m/s, up and forward; it lands
  // on the court a metre or so ahead and rests flat, its centre below 0.13.
  static constexpr float kMasseEuro = 0.25f;
  static constexpr engine::PhysicsMaterial kMatEuro{0.8f, 0.8f, 0.05f};
  // The solo's ball and jack, so that a zero-error throw rests where the
  // reticle shows: dropped balls take `Debut`, ranked ones `Fin`, and each
  // drop gives back PhysiqueBoules' mass (its note says how they were
  // measured).
  static constexpr engine::PhysicsMaterial kDebut = PhysiqueBoules::kMatBoule;
  static constexpr engine::PhysicsMaterial kFin = PhysiqueBoules::kMatFinLancer;

  static void Register(engine::Engine& engine);
};

}  // namespace game
