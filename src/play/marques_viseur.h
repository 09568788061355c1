// The reticle's ball marks, as every mode shows them: the pointing mark (a
// flat circle at the tip of an arrow starting at the landing mark "vis"), the
// shooting mark (a standing circle and a short arrow). Child 0 of a mark is
// its circle, child 1 its arrow, whose child 0 is the arrow's tip. Each mode
// registers them under its own template names.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class MarquesViseur {
 public:
  MarquesViseur() = delete;

  static engine::SceneObject& Pointe(engine::Engine& e, const char* nom);
  static engine::SceneObject& Tir(engine::Engine& e, const char* nom);
};

}  // namespace game
