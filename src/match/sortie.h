// The ball-out label: the word for "out" in the player's language, on a 3D
// text where the scene puts it; it grows and rises for 0.5 s, stays 0.7 s,
// then removes its object.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace game {

class Police3D;

class Sortie : public engine::Component {
 public:
  float Yposition = 0;  // world height at the start

  // The label's word in a language (0 French, 1 English, 2 Thai,
  // 3 Spanish); null for any other number.
  static const char* Mot(int langue);

  // Tween callbacks.
  void Retour(float v);
  void finRetour();

 protected:
  void Start() override;

 private:
  engine::Routine AttendEtDetruit();

  std::shared_ptr<Police3D> police_;
};

}  // namespace game
