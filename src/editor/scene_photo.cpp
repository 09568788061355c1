/*
 * Registers the editor's scene with a builder that creates the scene first and then the screen
 * that goes over it.
 */
#include "editor/scene_photo.h"

#include "editor/ecran_photo.h"
#include "engine/core/engine.h"
#include "field/scene_editeur.h"

namespace game {

void ScenePhoto::Register(engine::Engine& engine) {
  SceneEditeur::Register(engine);
  engine.scenes().Register(SceneEditeur::kNumero, SceneEditeur::kNom, [](engine::Engine& e) {
    SceneEditeur::Build(e);
    EcranPhoto::Build(e);
  });
}

}  // namespace game
