// The court's surfaces: gravel, fine gravel patches, wood, grass. Their
// textures are computed from noise, which takes a while, so an engine that
// draws nothing (a test, a benchmark) gets the flat colours alone.
#pragma once

#include <memory>

#include "engine/core/vec.h"

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace game {

class MateriauxTerrain {
 public:
  MateriauxTerrain() = delete;

  static std::shared_ptr<engine::Material> Gravier(const engine::Engine& engine, engine::Vec2 tiling);
  static std::shared_ptr<engine::Material> Gravillons(const engine::Engine& engine);
  static std::shared_ptr<engine::Material> Bois(const engine::Engine& engine, engine::Vec2 tiling);
  static std::shared_ptr<engine::Material> Herbe(const engine::Engine& engine);
};

}  // namespace game
