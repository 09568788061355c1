// The control demonstration: looping pictures of the aiming gesture, a
// finger on the screen (touch control) or a tilted phone (gyroscope
// control), and the tutorial's aiming and spin loops. Every loop advances in
// real time, so it plays while the pause menu holds the game still. Clearing
// a loop's flag ends it after one more picture.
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

class PlayMain : public engine::Component {
 public:
  using Images = std::vector<std::shared_ptr<const engine::Sprite>>;

  float ips = 24;
  bool afficheTactile = false;
  bool afficheGyro = false;
  bool afficheTuto1 = false;
  bool afficheTuto2 = false;
  bool tutoTactile = false;
  engine::Ref<engine::SceneObject> Ui_tactile;
  engine::Ref<engine::SceneObject> Ui_Gyro;
  engine::Ref<engine::SceneObject> Ui_Tuto;
  Images imgTactile, imgGyro, imgEffetTactile, imgEffetGyro;
  int indexTactile = 0, indexGyro = 0, indexTuto1 = 0, indexTuto2 = 0;

  // Mode 0 starts the touch loop, mode 1 the gyroscope loop.
  void Affiche(int mode);
  void Cache(bool tactile);
  void SetTuto(bool tac);
  void AfficheTuto(bool premiere);
  void CacheTuto(bool premiere);

 private:
  enum class Boucle { Tactile, Gyro, Tuto1, Tuto2 };
  engine::Routine Pas(Boucle boucle);
};

}  // namespace game
