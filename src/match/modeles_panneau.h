// Templates of the panel's side of the solo match: the coin of the toss
// ("euro2": a bimetal coin whose first child marks the "Pile" face) and the
// hint pop-up (ModeleAlerte) with the solo's aiming view.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesPanneau {
 public:
  ModelesPanneau() = delete;

  static constexpr const char* kPiece = "euro2";

  static void Register(engine::Engine& engine);
};

}  // namespace game
