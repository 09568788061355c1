#include "play/pointeur.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace game {

engine::Vec2 Pointeur::Position(const engine::Engine& engine) {
  const engine::Input* input = engine.GetSystem<engine::Input>();
  if (!input) return {};
  return input->touchCount() > 0 ? input->GetTouch(0).position : input->mousePosition();
}

engine::Vec2 Pointeur::Ecran(const engine::Engine& engine) {
  const engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
  if (!renderer) return {1280, 720};
  return {static_cast<float>(renderer->screenWidth()), static_cast<float>(renderer->screenHeight())};
}

}  // namespace game
