// The object templates the solo match spawns: the white ball "bouleBlanche",
// the black ball "bouleNoire", the jack "Coch", and the reticle's three marks
// "ViseurPointe", "ViseurTir" and "ViseurCoch"; and the looks the scene
// gives the balls (the two steel finishes and the grooves of each ball set).
#pragma once

#include <array>
#include <memory>

namespace engine {
class Engine;
class Material;
class Texture;
}  // namespace engine

namespace game {

class ModelesSolo {
 public:
  ModelesSolo() = delete;

  // Balls and the jack are on this layer, which aiming rays pass through.
  static constexpr int kCoucheBoules = 13;

  static void Register(engine::Engine& engine);

  static std::shared_ptr<engine::Material> AcierClair();
  static std::shared_ptr<engine::Material> AcierSombre();
  // Normal and occlusion maps of the five ball sets; empty when the engine
  // draws nothing.
  static std::array<std::shared_ptr<engine::Texture>, 5> Stries(const engine::Engine& engine, bool occlusion);
};

}  // namespace game
