// The letters of the game's title as lit blocks: each letter an object
// centred on its own origin, built from boxes along the rows of a 5 by 7
// cell glyph (an accent takes two rows above).
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class LettresTitre {
 public:
  LettresTitre() = delete;

  static constexpr const char* kTitre = "PÉTANQUE";
  static constexpr int kLettres = 8;
  static constexpr float kCellule = 0.075f, kProfondeur = 0.12f;

  // Letter i of the title, named by its letter in lower case and its
  // count among the same letters ("e_1" for the second E).
  static engine::SceneObject& Lettre(engine::Engine& engine, int i, const std::shared_ptr<engine::Material>& matiere);
  static std::string Nom(int i);
};

}  // namespace game
