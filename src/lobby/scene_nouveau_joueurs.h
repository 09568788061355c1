// The seat dialog's widgets in the lobby scene, bound to their handlers, and
// the template of a reservation list entry.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class FabriqueLobby;
class MLobby;
class Mui;
class NouveauJoueurs;

class SceneNouveauJoueurs {
 public:
  SceneNouveauJoueurs() = delete;

  static void Register(engine::Engine& engine);
  // The dialog built over `calque`, the lobby's place for it.
  static NouveauJoueurs& Build(FabriqueLobby& f, engine::SceneObject& calque, Mui& ui, MLobby& ml);
};

}  // namespace game
