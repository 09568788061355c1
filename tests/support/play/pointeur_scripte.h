// Scripted fingers and mouse for a mode's scene on a screen of a given
// size, and the headless window that a drawing test needs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/test_engine.h"

namespace game_test {

// A headless window, when the test draws; it must outlive the engine's renderer.
struct Fenetre {
  explicit Fenetre(bool dessine, int w, int h) {
    if (!dessine) return;
    window.emplace(engine::WindowOptions::Headless(w, h));
  }
  std::optional<engine::Window> window;
};

class PointeurScripte {
 public:
  PointeurScripte(testing_support::TestEngine& te, Fenetre& fenetre, float w, float h) : te_(te) {
    auto& renderer =
        te->AddSystem<engine::Renderer>(fenetre.window && fenetre.window->Ok() ? &*fenetre.window : nullptr);
    if (!fenetre.window) renderer.SetScreenSize(static_cast<int>(w), static_cast<int>(h));
    // A drawing test draws what it captures, not every scripted frame.
    renderer.SetDrawEveryFrame(false);
    engine::InputOptions options;
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
  }

  // Plays the same input for `frames` frames.
  void Pousse(const engine::InputFrame& f, int frames) {
    for (int i = 0; i < frames; ++i) {
      script->Push(f);
      te_.Step();
    }
  }

  void Souris(engine::Vec2 p, bool bouton, int frames = 1) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = bouton;
    Pousse(f, frames);
  }
  // A mouse drag from a to b over `frames` frames, the button held.
  void Glisse(engine::Vec2 a, engine::Vec2 b, int frames) {
    for (int i = 1; i <= frames; ++i) Souris(a + (b - a) * (static_cast<float>(i) / frames), true);
  }

  // A frame with these fingers down, the mouse on the first.
  static engine::InputFrame AvecDoigts(const std::vector<engine::Vec2>& doigts) {
    engine::InputFrame f;
    for (std::size_t i = 0; i < doigts.size(); ++i) f.fingers.push_back({static_cast<int>(i), doigts[i], false});
    if (!doigts.empty()) f.mousePosition = doigts[0];
    return f;
  }
  void Doigts(const std::vector<engine::Vec2>& doigts, int frames = 1) { Pousse(AvecDoigts(doigts), frames); }

  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();

 private:
  testing_support::TestEngine& te_;
};

}  // namespace game_test
