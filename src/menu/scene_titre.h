// The title scene behind the menu's pages, made in code: a court's ground
// under a court's sky and sun, the black steel ball with its rolling
// animation, the wooden jack with its own, the chalk line the ball draws,
// the title's letters and a camera framing them. Hands its objects to the
// intro on "Main".
#pragma once

namespace engine {
class Engine;
}

namespace game {

class Intro;

class SceneTitre {
 public:
  SceneTitre() = delete;

  // The ball's track: it lands at the line's start and rests at its end.
  static constexpr float kDebutTrace = -1.7f, kSolY = 1.01f, kTraceZ = -2.4f;
  static constexpr float kRayonBoule = 0.0426f;  // 0.243 at the intro's scale
  static constexpr float kRayonCoch = 0.12f;

  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine, Intro& intro);
};

}  // namespace game
