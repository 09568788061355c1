// The reticle, as far as the throws need it until the reticle itself is
// built: it shows the mark of the object in hand (jack mark, pointing mark
// with its arrow, shooting mark), follows the aim point and turns the mark
// and the object in hand toward it. The mark does not drift or pulse yet.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

class Viseur : public engine::Component {
 public:
  // The mark of the current throw (a child of the reticle) and its arrow.
  static inline engine::Ref<engine::SceneObject> Cible;
  static inline engine::Ref<engine::SceneObject> fleche;

  float VitesseLerpCible = 13;
  bool PosFixe = false;
  bool ScaleFixe = false;
  engine::Ref<engine::SceneObject> cam;
  std::string PrefabTire = "ViseurTir";
  std::string PrefabPointe = "ViseurPointe";
  std::string PrefabCoch = "ViseurCoch";
  engine::Ref<engine::SceneObject> CercleViseur;

  void Montre();
  void UpdateCible(engine::Vec3 cible, bool gyro);
  void Cache();
  void StopTweens();
};

}  // namespace game
