// The reticle's ball marks, as every mode shows them: the pointing mark (a
// flat circle at the tip of an arrow starting at the landing mark "vis"), the
// shooting mark (a standing circle and a short arrow). Child 0 of a mark is
// its circle, child 1 its arrow, whose child 0 is the arrow's tip. Each mode
// registers them under its own template names; the jack's mark is its
// own circle.
#pragma once

#include <memory>

namespace engine {
class Engine;
class Material;
class Mesh;
class SceneObject;
}  // namespace engine

namespace game {

class MarquesViseur {
 public:
  MarquesViseur() = delete;

  // Marks float just above the ground they are put on.
  static constexpr float kAuDessus = 0.004f;

  static engine::SceneObject& Pointe(engine::Engine& e, const char* nom);
  static engine::SceneObject& Tir(engine::Engine& e, const char* nom);
  // The jack's mark: as small as the jack, with a pin standing on it.
  static engine::SceneObject& Coch(engine::Engine& e, const char* nom);
  // A piece of a mark under `parent`, drawn without a shadow (none when `mesh` is null).
  static engine::SceneObject& Piece(engine::Engine& e, const char* nom, engine::SceneObject& parent,
                                    std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material);
};

}  // namespace game
