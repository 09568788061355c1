// Shows the decor being edited on the editor's preview when the editor
// starts, as the editor screen's states apply it: the background fitted and
// placed, the ground, borders, light, reflections, shadow overlay and gravel.
#pragma once

#include "engine/core/component.h"

namespace game {

class CreationTerrain;

class ApercuDecor : public engine::Component {
 public:
  // Applies Nouveau through the preview's operations.
  static void Applique(CreationTerrain& ct);

 protected:
  void Start() override;
};

}  // namespace game
