// The multiplayer scoring flight. The master side (offline the only device)
// flies the ranked balls of the mène's points and tells the other devices
// which, by their pool indices; the others replay what they are told. The
// points are already added; an arrival only chimes. `AnimFin` of the match
// controller is cleared when the last ball lands.
#pragma once

#include <span>
#include <string>

#include "engine/core/vec.h"
#include "play/monte_path_base.h"

namespace game {

class PathMonteMulti final : public MontePathBase {
 public:
  // Master side: the balls of a mène score (positive white, never 0).
  void Monte(int scoreMene);
  // Other devices: the balls the master named, by pool index, nearest first.
  void MonteClient(std::span<const int> indexCollec);

  // `UIB` (white) or `UIN` where the screen point `pixel` lies, a little in
  // front of the match camera that carries them.
  void Arrivee(bool blanc, engine::Vec2 pixel);

  // The pool indices as the scoring message carries them: "8 1".
  static std::string Code(std::span<const int> indexCollec);

  static constexpr float kProfondeur = 0.8f;  // metres in front of the camera

 protected:
  const ReglesMode& Regles() const override;
  SonsManageur* Sons() const override;
  bool Arret() const override;
  void Vide() override;
  void Termine() override;
};

}  // namespace game
