// The coin of the coin toss: the player picks a face on the message panel,
// the coin is flipped by physics and read once it rests; the player throws
// the first jack when the face up is the one picked. Its first child marks
// the "Pile" face.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class Piece : public engine::Component {
 public:
  static inline bool ChoixPile = false;
  static inline bool Pile = false;

  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SceneObject> child;
  float Tourne = 0;
  bool Turn = false;

  void Shoot();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine ShootRoutine();
  engine::Routine waitFin();
};

}  // namespace game
