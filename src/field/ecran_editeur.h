// What the terrain editor's 3D preview asks of the editor screen: its state
// and redraw, the last-photo image and the ground picture's tiling. The
// screen derives from it; without a screen the preview asks nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class EcranEditeur : public engine::Component {
 public:
  // States of afficheMessage the preview sets.
  static constexpr int kCapture = 2;   // the live camera
  static constexpr int kCapture2 = 3;  // the photo taken, to confirm

  int afficheMessage = 0;
  int QuartTours = 0;  // mirrors the record's quarter turns
  engine::Ref<engine::SceneObject> DernierePhoto;  // raw image of the last photo

  // Draws the current state.
  virtual void Afficheur() = 0;
  virtual void UpdateEchelleApercu(float echelle) = 0;
};

}  // namespace game
