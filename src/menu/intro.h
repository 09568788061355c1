// The title intro on "Main": the black ball rolls in by its animation and
// each title letter pops up as the ball passes it; on a later visit the
// title scene is put at once into its final pose.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class Intro : public engine::Component {
 public:
  static constexpr float kEchelleBoule = 5.7f;

  engine::Ref<engine::SceneObject> BouleNoire;            // carries IntroBouleNoire and its animator
  engine::Ref<engine::SceneObject> Coch;                  // the jack, with an animator of its own
  engine::Ref<engine::SceneObject> Trace;                 // the ground line
  std::vector<engine::Ref<engine::SceneObject>> lettres;  // each carries ScaleText
  std::vector<bool> departs;                              // per letter: its pop has started
  bool Apparition = false;                                // the letters are being revealed

  void Starter();
  void RegleFin();

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
