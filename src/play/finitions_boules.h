// The looks every mode gives its balls and jacks: two steel finishes, the
// boxwood of the jack, and the grooves of each ball set.
#pragma once

#include <array>
#include <memory>

namespace engine {
class Engine;
class Material;
class Texture;
}  // namespace engine

namespace game {

class FinitionsBoules {
 public:
  FinitionsBoules() = delete;

  static std::shared_ptr<engine::Material> AcierClair();
  static std::shared_ptr<engine::Material> AcierSombre();
  // Its grain only when the engine draws.
  static std::shared_ptr<engine::Material> Buis(const engine::Engine& engine);
  // Normal and occlusion maps of the five ball sets; empty when the engine
  // draws nothing.
  static std::array<std::shared_ptr<engine::Texture>, 5> Stries(const engine::Engine& engine, bool occlusion);
};

}  // namespace game
