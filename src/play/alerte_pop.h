// The hint pop-up: plays once a short picture sequence of the aiming
// gesture (a finger on the screen, or a tilt of the device), then removes
// itself. Its four children are the frame, the background, the picture and
// the frame's background. The pictures advance in real time; the delays
// before the sequence and before the removal are in game time, so a paused
// game keeps a pop-up that has not started, or has finished, on screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class AlertePop : public engine::Component {
 public:
  using Images = std::vector<std::shared_ptr<const engine::Sprite>>;

  static constexpr int kDerniereImage = 25;
  static constexpr double kDelai = 0.2;  // game seconds before the sequence and before the removal

  float ips = 24;
  Images imgTactile, imgGyro;
  bool afficheTactile = false;
  bool afficheGyro = false;
  int indexTactile = 0, indexGyro = 0;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::SceneObject> Cadre;
  engine::Ref<engine::SceneObject> Fond;
  engine::Ref<engine::SceneObject> CadreFond;
  // The mode's flag that its aiming view has grown: a touch hint then goes.
  const bool* zoomOK = nullptr;

  // Touch hint when tac is true, tilt hint otherwise.
  void Affiche(bool tac);
  void DestroyDirect();
  void DestroyMe();

 private:
  void Place();
  void Montre(int index);
  engine::Routine Depart();
  engine::Routine Pas();
};

}  // namespace game
