// What the computer opponent tells apart by object names: the balls by
// colour, any ball, and the jack.
#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace game {

class IANoms {
 public:
  IANoms() = delete;

  static bool Blanche(const engine::SceneObject& o) { return Contient(o, "anc"); }
  static bool Noire(const engine::SceneObject& o) { return Contient(o, "oir"); }
  static bool Boule(const engine::SceneObject& o) { return Contient(o, "oul"); }
  static bool Bouchon(const engine::SceneObject& o) { return Contient(o, "och"); }

 private:
  static bool Contient(const engine::SceneObject& o, const char* part) {
    return o.name().find(part) != std::string::npos;
  }
};

}  // namespace game
