// The solo scene with scripted fingers and mouse on a 1920 x 1080 screen,
// and helpers that aim at a point of the court.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "match/cam_plan.h"
#include "match/camera_cible.h"
#include "match/viseur.h"
#include "play/swooo.h"
#include "solo_fixture.h"

namespace game_test {

using engine::Vec2;
using game::CameraCible;

// A headless window, when the test draws; it must outlive the engine's renderer.
struct Fenetre {
  explicit Fenetre(bool dessine, int w, int h) {
    if (!dessine) return;
    window.emplace(engine::WindowOptions::Headless(w, h));
  }
  std::optional<engine::Window> window;
};

class ControlesFixture : protected Fenetre, public SoloFixture {
 protected:
  static constexpr float kW = 1920, kH = 1080;

  explicit ControlesFixture(bool dessine = false) : Fenetre(dessine, static_cast<int>(kW), static_cast<int>(kH)) {
    auto& renderer = te->AddSystem<engine::Renderer>(window && window->Ok() ? &*window : nullptr);
    if (!window) renderer.SetScreenSize(static_cast<int>(kW), static_cast<int>(kH));
    engine::InputOptions options;
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
    CameraCible::Vise = CameraCible::ZoomOK = false;
    game::CamPlan::CamPlanOn = game::CamPlan::CamPlanZoom = false;
    game::Progression::UseGyro = false;
  }

  void Telephone() { device.identity().Set(engine::Platform::Android); }

  // The match with the player's jack in hand, ready to be aimed.
  void JackEnMain() {
    Demarre();
    ASSERT_TRUE(AttendsEnMain("Coch"));
  }

  // Where a point of the court is on the screen.
  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }

  // Plays the same input for `frames` frames.
  void Pousse(const engine::InputFrame& f, int frames) {
    for (int i = 0; i < frames; ++i) {
      script->Push(f);
      te.Step();
    }
  }

  void Souris(Vec2 p, bool bouton, int frames = 1) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = bouton;
    Pousse(f, frames);
  }
  // A mouse drag from a to b over `frames` frames, the button held.
  void Glisse(Vec2 a, Vec2 b, int frames) {
    for (int i = 1; i <= frames; ++i) Souris(a + (b - a) * (static_cast<float>(i) / frames), true);
  }

  // A frame with these fingers down, the mouse on the first.
  static engine::InputFrame AvecDoigts(const std::vector<Vec2>& doigts) {
    engine::InputFrame f;
    for (std::size_t i = 0; i < doigts.size(); ++i) f.fingers.push_back({static_cast<int>(i), doigts[i], false});
    if (!doigts.empty()) f.mousePosition = doigts[0];
    return f;
  }
  void Doigts(const std::vector<Vec2>& doigts, int frames = 1) { Pousse(AvecDoigts(doigts), frames); }

  engine::Camera& CamCible() { return *eng().Find("CameraCible")->GetComponent<engine::Camera>(); }
  game::Viseur& Reticule() { return *eng().Find("Viseur")->GetComponent<game::Viseur>(); }
  bool EnMain(const char* part) {
    return Principal::bec && Principal::bec->name().find(part) != std::string::npos && !Principal::Lancer;
  }

  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
};

}  // namespace game_test
