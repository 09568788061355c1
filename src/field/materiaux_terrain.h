// The court's surfaces: sand and gravel, wood. Their textures are computed from noise, which takes a while, so an engine that
// draws nothing (a test, a benchmark) gets the flat colours alone.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/physics/physics_material.h"
#include "engine/render/procedural_textures.h"

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace game {

class MateriauxTerrain {
 public:
  MateriauxTerrain() = delete;

  static std::shared_ptr<engine::Material> Bois(const engine::Engine& engine, engine::Vec2 tiling);
  // Sand or gravel of that style; `couleur` alone when nothing is drawn.
  static std::shared_ptr<engine::Material> Sable(const engine::Engine& engine, engine::Color couleur, float smoothness,
                                                 const engine::ProceduralTextures::SandStyle& style, int size,
                                                 engine::Vec2 tiling);

  static engine::ProceduralTextures::SandStyle Style(engine::Color sand, engine::Color dark, engine::Color light,
                                                     float pebbles, std::uint32_t seed);

  // How balls roll and bounce on them.
  static constexpr engine::PhysicsMaterial kSol{0.6f, 0.6f, 0, engine::PhysicsCombine::Average,
                                                engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kGravillons{0.9f, 0.9f, 0, engine::PhysicsCombine::Average,
                                                       engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kPlanche{0.5f, 0.5f, 0.35f, engine::PhysicsCombine::Average,
                                                    engine::PhysicsCombine::Average};
};

}  // namespace game
