// The aiming reticle "Viseur": it stands on the court where the thrower aims
// and carries the mark of the current throw (the jack mark; the pointing
// mark, a circle at the tip of an arrow as long as the ball set rolls; the
// shooting mark). For the player's throws the mark drifts around the aim
// point and its circle pulses, more gently as the highest level reached
// rises; where the mark stands and how large the circle is at the release
// are where the throw goes and how far it may stray. The computer's marks
// stand still.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "field/build_scene.h"

namespace engine {
class SceneObject;
}

namespace game {

class Viseur : public engine::Component {
 public:
  // The mark of the current throw (a child of the reticle) and its arrow,
  // whose first child is the arrow's tip.
  static inline engine::Ref<engine::SceneObject> Cible;
  static inline engine::Ref<engine::SceneObject> fleche;

  static constexpr float kZMin = 2.5f;
  // The two ground kinds that aiming rays may hit.
  static constexpr int kCoucheSol = BuildScene::kCoucheTerrain;
  static constexpr int kCoucheSol2 = BuildScene::kCoucheBords;

  float VitesseLerpCible = 13;
  bool PosFixe = false;
  bool ScaleFixe = false;
  engine::Ref<engine::SceneObject> cam;
  std::string PrefabTire = "ViseurTir";
  std::string PrefabPointe = "ViseurPointe";
  std::string PrefabCoch = "ViseurCoch";
  engine::Ref<engine::SceneObject> CercleViseur;
  bool ScaleAllerRetour = true;
  engine::Vec2 DecalagePos;
  int easePos = 0;
  bool raycast = false;

  void Montre();
  void StartGyro();
  void UpdateCible(engine::Vec3 cible, bool gyro);
  void Cache();
  void StopTweens();

  // For a highest level reached: the drift's amplitude, which is also the
  // pulse's base size of a ball mark, and the range of a drift leg's time.
  static float Amplitude(int niveau);
  static void DureeDerive(int niveau, float& min, float& max);

 protected:
  void Update() override;

 private:
  enum class Marque { Aucune, Coch, Pointe, Tir };

  void ViseurPosition();
  void updatePosition(engine::Vec2 value);
  void positionFin();
  void ViseurScale();
  void mvt(float value);
  void Mouvementretour();
  // Whoever has the ball in hand points rather than shoots.
  static bool LanceurPointe();
  void Regarde(engine::SceneObject& mark, float hauteur);

  Marque marque_ = Marque::Aucune;
};

}  // namespace game
