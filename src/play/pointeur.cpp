/*
 * Reads touch 0 first and the mouse otherwise, and gives a default Vec2 when the engine has no
 * input system.
 */
#include "play/pointeur.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace game {

engine::Vec2 Pointeur::Position(const engine::Engine& engine) {
  const engine::Input* input = engine.GetSystem<engine::Input>();
  if (!input) return {};
  return input->touchCount() > 0 ? input->GetTouch(0).position : input->mousePosition();
}

}  // namespace game
