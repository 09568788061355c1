// The tutorial panel's pictures, drawn in code: the dialog frame and its
// backdrop (sliced, shaded), the chapter buttons' plate, and the spin
// demonstration of the step dialogs (a ball in flight, and the swipe that
// bends it).
#pragma once

#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

class DessinsTuto {
 public:
  DessinsTuto() = delete;

  using Sprite = std::shared_ptr<const engine::Sprite>;

  // A wooden rim, lit from above, hollow.
  static Sprite Cadre();
  // A cream plate with a soft shadow under it.
  static Sprite Fond();
  // A raised terracotta plate, white so that a tint colours it.
  static Sprite Bouton();
  // `count` pictures of the spin gesture: by touch a finger swipes across
  // while the ball flies; by tilt the phone turns while it flies.
  static std::vector<Sprite> Effet(bool tactile, int count);
};

}  // namespace game
