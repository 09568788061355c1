// The widget templates only the games-service page spawns: the achievements
// and leaderboards buttons (icon child 0, label child 1), the sign-in button
// and the framed load-or-post button (label child 0).
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesSocial {
 public:
  ModelesSocial() = delete;

  static constexpr const char* kBoutonReussites = "BoutonReussites";
  static constexpr const char* kBoutonClassements = "BoutonClassements";
  static constexpr const char* kButtonSeConnecter = "ButtonSeConnecter";
  static constexpr const char* kBoutonCadre = "BoutonCadre";

  static void Register(engine::Engine& engine);
};

}  // namespace game
