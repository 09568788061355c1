// What the terrain editor's 3D preview and record manager ask of the editor
// screen: its state and redraw, the last-photo image, the ground picture's
// tiling and the sliders that follow the record. The
// screen derives from it; without a screen the preview asks nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class EcranEditeur : public engine::Component {
 public:
  // The screen's states, by their stored numbers.
  enum class AfficheMessage { Debut, Bordures, Capture, Capture2, Ajuste, Terrain, Lumiere, Test, Sauve, Pipette };
  // The states the preview sets.
  static constexpr AfficheMessage kCapture = AfficheMessage::Capture;    // the live camera
  static constexpr AfficheMessage kCapture2 = AfficheMessage::Capture2;  // the photo taken, to confirm

  AfficheMessage afficheMessage = AfficheMessage::Debut;
  int QuartTours = 0;  // mirrors the record's quarter turns
  engine::Ref<engine::SceneObject> DernierePhoto;  // raw image of the last photo

  // Draws the current state.
  virtual void Afficheur() = 0;
  virtual void UpdateEchelleApercu(float echelle) = 0;
  // The record's values on the screen's sliders, applied by their handlers.
  virtual void SuitRecord() = 0;
};

}  // namespace game
